/*
 * Runs a Python mail server as a child process and reads back what it stored. The constructor
 * passes the options as arguments and waits for the line with the port. The server's files in the
 * work folder are then read by messages(), envelope() and logins(). makeCertificate() creates the
 * certificate and key for a server with TLS, and has to run before the constructor that uses them.
 */
#include "SmtpTestServer.h"

#include "GreTestCore.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>

// A file that can't be opened reads as empty, so callers get an empty result and no error.
static QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

SmtpTestServer::SmtpTestServer(const Options& options) {
    QStringList arguments{GreTest::sourceDir() + QStringLiteral("/tests/tools/smtp_server.py"),
                          QStringLiteral("--out"),
                          workDir.path(),
                          QStringLiteral("--user"),
                          options.user,
                          QStringLiteral("--password"),
                          options.password};
    if (!options.certificate.isEmpty()) {
        QString key = options.certificate;
        // Relies on the naming in makeCertificate(), where the key lies beside the certificate:
        // a.pem goes with a.key.
        key.replace(QStringLiteral(".pem"), QStringLiteral(".key"));
        arguments << QStringLiteral("--cert") << options.certificate << QStringLiteral("--key") << key;
    }
    if (!options.rejectRecipient.isEmpty())
        arguments << QStringLiteral("--reject-rcpt") << options.rejectRecipient;
    if (options.rejectMessage)
        arguments << QStringLiteral("--reject-data");
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!process.waitForStarted(10000))
        return;
    // Waits for a whole line, since the port could arrive in pieces; the loop also ends when the
    // process exits early.
    while (process.state() == QProcess::Running && !process.canReadLine())
        process.waitForReadyRead(10000);
    const QByteArray line = process.readLine().trimmed();
    // Without a PORT line listenPort is left unchanged.
    if (line.startsWith("PORT "))
        listenPort = quint16(line.mid(5).toUInt());
}

SmtpTestServer::~SmtpTestServer() {
    // Closing its input comes first and gives the process ten seconds to end by itself before it
    // is killed. The last wait collects the killed process.
    process.closeWriteChannel();
    if (!process.waitForFinished(10000))
        process.kill();
    process.waitForFinished(10000);
}

QList<QByteArray> SmtpTestServer::messages() const {
    QList<QByteArray> found;
    // Files are numbered from 1 without gaps, so the first missing number ends the list: with
    // 1.eml and 2.eml present it stops at 3.
    for (int i = 1; QFile::exists(workDir.filePath(QStringLiteral("%1.eml").arg(i))); ++i)
        found << readFile(workDir.filePath(QStringLiteral("%1.eml").arg(i)));
    return found;
}

QJsonObject SmtpTestServer::envelope(int index) const {
    // The index counts from 0 like the list of messages(), the files from 1: index 0 reads 1.json.
    // A missing or invalid file gives an empty object.
    return QJsonDocument::fromJson(readFile(workDir.filePath(QStringLiteral("%1.json").arg(index + 1))))
        .object();
}

QStringList SmtpTestServer::logins() const {
    return QString::fromUtf8(readFile(workDir.filePath(QStringLiteral("auth.log"))))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString SmtpTestServer::makeCertificate(const QString& dir, const QString& file, const QString& commonName) {
    const QString cert = QDir(dir).filePath(file + QStringLiteral(".pem"));
    const QString key = QDir(dir).filePath(file + QStringLiteral(".key"));
    // TLS clients compare an IP address with IP entries and a host name with DNS entries, so the
    // prefix must fit the kind of name given.
    const QString altName =
        QHostAddress(commonName).isNull() ? QStringLiteral("DNS:") : QStringLiteral("IP:");
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::ForwardedChannels);
    // The key is written without a passphrase (-nodes), so the server can load it unattended. The
    // certificate lasts two days, so it has to be made for the run and not kept.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                   QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert, QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=") + commonName,
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=") + altName + commonName});
    // Also catches an openssl that could not be started; the caller sees an empty path.
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        return QString();
    return cert;
}
