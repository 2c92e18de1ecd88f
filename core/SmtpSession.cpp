#include "SmtpSession.h"

#include "AppConfig.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <algorithm>

namespace {

// SMTP's limit for a line of the message, without its CR LF.
const int MaxMessageLine = 998;
const int MaxReplyLine = 2048;
const int MaxReplyLines = 100;
// The whole dialogue may take as long as ten single waits.
const int WaitsPerMail = 10;

bool hasControl(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

QString withoutControls(QString text) {
    for (int i = text.size() - 1; i >= 0; --i)
        if (text.at(i).unicode() < 0x20 || text.at(i).unicode() == 0x7f)
            text.remove(i, 1);
    return text;
}

bool isAddress(const QString& address) {
    return !address.trimmed().isEmpty() && !hasControl(address);
}

// One line of the message as it goes out: broken where it is too long for SMTP (never
// inside a UTF-8 sequence), each piece with a second dot in front of a leading dot.
QByteArray outgoingLine(const QByteArray& line) {
    QByteArray out;
    int start = 0;
    do {
        int end = qMin(line.size(), start + MaxMessageLine);
        while (end < line.size() && end > start + 1 && (uchar(line.at(end)) & 0xC0) == 0x80)
            --end;
        const QByteArray piece = line.mid(start, end - start);
        if (start > 0)
            out += "\r\n";
        if (piece.startsWith('.'))
            out += '.';
        out += piece;
        start = end;
    } while (start < line.size());
    return out;
}

} // namespace

SmtpAccount SmtpAccount::fromConfig() {
    SmtpAccount account;
    account.host = AppConfig::value(QStringLiteral("reportSmtpHost")).trimmed();
    bool ok = false;
    const uint port = AppConfig::value(QStringLiteral("reportSmtpPort")).toUInt(&ok);
    if (ok && port > 0 && port <= 65535)
        account.port = quint16(port);
    account.user = AppConfig::value(QStringLiteral("reportSmtpUser"));
    account.password = AppConfig::value(QStringLiteral("reportSmtpPassword"));
    account.allowPlainAuth = AppConfig::flag(QStringLiteral("reportSmtpAllowPlainAuth"));
    account.caFile = AppConfig::value(QStringLiteral("reportSmtpCaFile"));
    return account;
}

SmtpSession::SmtpSession(SmtpAccount account) : m_account(std::move(account)) {
    if (m_account.host.isEmpty())
        m_account.host = QStringLiteral("localhost");
}

SmtpSession::~SmtpSession() {
    release();
}

SmtpResult SmtpSession::open() {
    release();
    m_deadline = QDeadlineTimer(qint64(m_account.timeoutMs) * WaitsPerMail);
    m_reply = Reply();
    m_socket.reset(new QSslSocket);
    m_socket->connectToHost(m_account.host, m_account.port);
    if (!m_socket->waitForConnected(nextWait()))
        return fail(SmtpResult::NotConnected);
    if (!readReply() || m_reply.code != 220)
        return fail(SmtpResult::GreetingRejected);
    return SmtpResult::Greeted;
}

SmtpResult SmtpSession::deliver(const QString& recipient, const QByteArray& message) {
    if (!m_socket)
        return SmtpResult::NotConnected;
    if (!isAddress(recipient) || !isAddress(m_account.user))
        return fail(SmtpResult::InvalidAddress);

    if (!command("ehlo localhost", {250}))
        return fail(SmtpResult::EhloRejected);
    if (offers("STARTTLS")) {
        if (!command("STARTTLS", {220}))
            return fail(SmtpResult::StartTlsRejected);
        if (!startTls()) {
            // No conversation is left to end politely.
            m_socket->abort();
            return fail(SmtpResult::TlsFailed);
        }
        if (!command("ehlo localhost", {250}))
            return fail(SmtpResult::EhloRejected);
    } else if (!m_account.allowPlainAuth) {
        return fail(SmtpResult::PlainAuthRefused);
    }

    if (!command("AUTH LOGIN", {334}))
        return fail(SmtpResult::AuthRejected);
    if (!command(m_account.user.toUtf8().toBase64(), {334}))
        return fail(SmtpResult::UserRejected);
    if (!command(m_account.password.toUtf8().toBase64(), {235}))
        return fail(SmtpResult::PasswordRejected);
    if (!command(QStringLiteral("MAIL FROM: %1").arg(m_account.user).toUtf8(), {250}))
        return fail(SmtpResult::SenderRejected);
    if (!command("RCPT TO: " + recipient.toUtf8(), {250, 251}))
        return fail(SmtpResult::RecipientRejected);
    if (!command("DATA", {354}))
        return fail(SmtpResult::DataRejected);
    if (!command(message + "\r\n.", {250}))
        return fail(SmtpResult::MessageRejected);

    // The mail is accepted; the farewell only ends the conversation.
    const Reply accepted = m_reply;
    command("QUIT", {221});
    m_reply = accepted;
    m_socket->abort();
    m_socket.reset();
    return SmtpResult::Sent;
}

QByteArray SmtpSession::composeMessage(const QString& from, const QString& to, const QString& subject,
                                       const QString& body) {
    const QString sender = withoutControls(from);
    QString text = QStringLiteral("Subject:=?utf-8?B?") + QString::fromLatin1(subject.toUtf8().toBase64()) +
                   QStringLiteral("?=\n");
    text += QStringLiteral("To: ") + withoutControls(to) + QLatin1Char('\n');
    text += QStringLiteral("From: ") + sender + QStringLiteral(" <") + sender + QStringLiteral(">\n");
    text += QStringLiteral("MIME-Version: 1.0\n");
    text += QStringLiteral("Content-Type: text/plain; charset=UTF-8\n");
    text += QStringLiteral("Content-Transfer-Encoding: 8bit\n\n\n\n");
    QString content = body;
    content.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    content.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    content.remove(QChar(0));
    text += content;

    QByteArrayList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines << outgoingLine(line.toUtf8());
    return lines.join("\r\n");
}

SmtpResult SmtpSession::fail(SmtpResult result) {
    release();
    return result;
}

bool SmtpSession::command(const QByteArray& line, std::initializer_list<int> accepted) {
    m_socket->write(line + "\r\n");
    if (!readReply())
        return false;
    for (const int code : accepted)
        if (m_reply.code == code)
            return true;
    return false;
}

// A reply is complete at the line whose code is followed by a space (or by nothing).
bool SmtpSession::readReply() {
    m_reply = Reply();
    QStringList lines;
    int code = -1;
    QDeadlineTimer wait(nextWait());
    for (;;) {
        while (m_socket->canReadLine()) {
            QByteArray raw = m_socket->readLine();
            if (raw.size() > MaxReplyLine || lines.size() >= MaxReplyLines)
                return false;
            while (raw.endsWith('\n') || raw.endsWith('\r'))
                raw.chop(1);
            if (raw.size() < 3 ||
                !std::all_of(raw.begin(), raw.begin() + 3, [](char c) { return c >= '0' && c <= '9'; }))
                return false;
            const int lineCode = raw.left(3).toInt();
            const char separator = raw.size() > 3 ? raw.at(3) : ' ';
            if ((code >= 0 && lineCode != code) || (separator != ' ' && separator != '-'))
                return false;
            code = lineCode;
            lines << QString::fromUtf8(raw.mid(4));
            if (separator == ' ') {
                m_reply.code = code;
                m_reply.lines = lines;
                return true;
            }
        }
        if (m_socket->bytesAvailable() > MaxReplyLine || wait.hasExpired() ||
            !m_socket->waitForReadyRead(int(wait.remainingTime())))
            return false;
    }
}

// Whether the EHLO reply just read names the extension.
bool SmtpSession::offers(const char* extension) const {
    for (int i = 1; i < m_reply.lines.size(); ++i)
        if (m_reply.lines.at(i)
                .section(QLatin1Char(' '), 0, 0)
                .compare(QLatin1String(extension), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool SmtpSession::startTls() {
    // Bytes after the go-ahead would be read as if they had come over TLS.
    if (m_socket->bytesAvailable() > 0)
        return false;
    QSslConfiguration config = m_socket->sslConfiguration();
    if (!m_account.caFile.isEmpty()) {
        const QList<QSslCertificate> extra = QSslCertificate::fromPath(m_account.caFile, QSsl::Pem);
        if (extra.isEmpty())
            return false;
        config.setCaCertificates(QSslConfiguration::systemCaCertificates() + extra);
    }
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    m_socket->setSslConfiguration(config);
    m_socket->setPeerVerifyName(m_account.host);
    m_socket->startClientEncryption();
    return m_socket->waitForEncrypted(nextWait());
}

int SmtpSession::nextWait() const {
    const qint64 left = qMax<qint64>(0, m_deadline.remainingTime());
    return int(qMin<qint64>(m_account.timeoutMs, left));
}

// Ends the conversation with QUIT while the server still listens, and lets the
// socket go.
void SmtpSession::release() {
    if (!m_socket)
        return;
    if (m_socket->state() == QAbstractSocket::ConnectedState) {
        const bool answering = m_reply.code != 0;
        const Reply last = m_reply;
        m_socket->write("QUIT\r\n");
        if (answering)
            readReply();
        else
            m_socket->waitForBytesWritten(nextWait());
        m_reply = last;
    }
    m_socket->abort();
    m_socket.reset();
}
