#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// A real SMTP server process (aiosmtpd) on 127.0.0.1 for one test.
class SmtpTestServer {
public:
    struct Options {
        QString user = QStringLiteral("reporter@corvel.test");
        QString password = QStringLiteral("s3cret pa55");
        QString certificate; // offer STARTTLS with it (and its key beside it)
        QString rejectRecipient;
        bool rejectMessage = false;
    };

    explicit SmtpTestServer(const Options& options);
    ~SmtpTestServer();

    bool isRunning() const { return listenPort != 0; }
    quint16 port() const { return listenPort; }
    // The accepted messages so far, as received, and their envelopes.
    QList<QByteArray> messages() const;
    QJsonObject envelope(int index) const;
    // One line per login attempt: "<mechanism> tls=<True|False> <ok|fail>".
    QStringList logins() const;

    // A self-signed certificate for the name, written as <dir>/<file>.pem with its key
    // in <dir>/<file>.key; returns the certificate's path or an empty text.
    static QString makeCertificate(const QString& dir, const QString& file, const QString& commonName);

private:
    QTemporaryDir workDir;
    QProcess process;
    quint16 listenPort = 0;
};
