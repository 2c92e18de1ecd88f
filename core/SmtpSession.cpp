/*
 * Runs an SMTP dialogue as a state machine on socket signals and one timer. open() connects and
 * reads the greeting; deliver() then needs the idle, still connected session and walks from EHLO
 * to QUIT. send() sets the step and starts a wait, onReadyRead() gathers the reply, and onReply()
 * picks the next step or fails. Timeouts and closed connections feed into the same path, and
 * finish() reports the result after returning to Idle.
 */
#include "SmtpSession.h"

#include "AppConfig.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <algorithm>

namespace {

// SMTP's limit for a line of the message, without its CR LF.
const int MaxMessageLine = 998;
// These bound what a server can make the session hold: a longer line or a further line makes the
// whole reply count as incomplete.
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
    // Going backwards keeps the indexes still to visit valid after a removal.
    for (int i = text.size() - 1; i >= 0; --i)
        if (text.at(i).unicode() < 0x20 || text.at(i).unicode() == 0x7f)
            text.remove(i, 1);
    return text;
}

bool isAddress(const QString& address) {
    // The address goes into a command line, where a CR or LF would end the command and start
    // another.
    return !address.trimmed().isEmpty() && !hasControl(address);
}

// One line of the message as it goes out: broken where it is too long for SMTP (never
// inside a UTF-8 sequence), each piece with a second dot in front of a leading dot.
QByteArray outgoingLine(const QByteArray& line) {
    QByteArray out;
    int start = 0;
    do {
        int end = qMin(line.size(), start + MaxMessageLine);
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to the
        // character's first byte. With 997 ASCII bytes followed by a two-byte character, the cut
        // moves from 998 to 997. The `start + 1` bound makes each pass advance even on malformed
        // bytes.
        while (end < line.size() && end > start + 1 && (uchar(line.at(end)) & 0xC0) == 0x80)
            --end;
        const QByteArray piece = line.mid(start, end - start);
        if (start > 0)
            out += "\r\n";
        // A line holding a single dot ends the message in SMTP, and the receiver strips one
        // leading dot. Later pieces need this too, because each starts a line of its own.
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
    // Text that isn't a number, 0, or a value above 65535 leaves the account's default port in
    // place.
    if (ok && port > 0 && port <= 65535)
        account.port = quint16(port);
    account.user = AppConfig::value(QStringLiteral("reportSmtpUser"));
    account.password = AppConfig::value(QStringLiteral("reportSmtpPassword"));
    account.allowPlainAuth = AppConfig::flag(QStringLiteral("reportSmtpAllowPlainAuth"));
    account.caFile = AppConfig::value(QStringLiteral("reportSmtpCaFile"));
    return account;
}

SmtpSession::SmtpSession(SmtpAccount account, QObject* parent)
    : QObject(parent), mailAccount(std::move(account)), timer(new QTimer(this)) {
    if (mailAccount.host.isEmpty())
        mailAccount.host = QStringLiteral("localhost");
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &SmtpSession::onTimeout);
}

SmtpSession::~SmtpSession() {
    // Said in passing: nothing may wait here.
    if (serverSocket && serverSocket->state() == QAbstractSocket::ConnectedState) {
        serverSocket->write("QUIT\r\n");
        serverSocket->flush();
    }
    if (serverSocket) {
        // abort() can emit disconnected(), which would otherwise call back into this
        // half-destroyed object.
        serverSocket->disconnect(this);
        serverSocket->abort();
        serverSocket.reset();
    }
}

void SmtpSession::open() {
    release();
    // Set once per connection and shared by all its waits: with a timeoutMs of 30000, the whole
    // dialogue gets 300000 ms, however many replies arrive just in time.
    deadline = QDeadlineTimer(qint64(mailAccount.timeoutMs) * WaitsPerMail);
    reply = Reply();
    gone = false;
    serverSocket.reset(new QSslSocket);
    QSslSocket* socket = serverSocket.get();
    connect(socket, &QSslSocket::connected, this, [this] {
        if (currentStep == Step::Connecting) {
            currentStep = Step::Greeting;
            awaitReply();
        }
    });
    connect(socket, &QSslSocket::readyRead, this, &SmtpSession::onReadyRead);
    connect(socket, &QSslSocket::bytesWritten, this, [this] {
        // This is the farewell to a server that gave no usable reply: once QUIT has left the
        // buffer, the timeout path ends the session without further waiting.
        if (currentStep == Step::Leaving && reply.code == 0 && keptReply.code == 0 &&
            serverSocket->bytesToWrite() == 0)
            onTimeout();
    });
    connect(socket, &QSslSocket::encrypted, this, [this] {
        if (currentStep == Step::Handshake)
            send(Step::EhloAfterTls, "ehlo localhost");
    });
    connect(socket, &QSslSocket::disconnected, this, &SmtpSession::onSocketGone);
    connect(socket, &QSslSocket::errorOccurred, this, &SmtpSession::onSocketGone);
    currentStep = Step::Connecting;
    timer->start(nextWait());
    socket->connectToHost(mailAccount.host, mailAccount.port);
}

void SmtpSession::deliver(const QString& recipient, const QByteArray& message) {
    if (!serverSocket || currentStep != Step::Idle) {
        // Emitted from the event loop, so the caller hears of it after deliver() has returned; the
        // step and socket stay as they are.
        QTimer::singleShot(0, this, [this] { emit finished(SmtpResult::NotConnected); });
        return;
    }
    // Checked before any command goes out. fail() still says QUIT, because the greeting left a
    // live connection.
    if (!isAddress(recipient) || !isAddress(mailAccount.user)) {
        fail(SmtpResult::InvalidAddress);
        return;
    }
    recipientAddress = recipient;
    outgoingMessage = message;
    send(Step::Ehlo, "ehlo localhost");
}

void SmtpSession::send(Step step, const QByteArray& line) {
    currentStep = step;
    serverSocket->write(line + "\r\n");
    awaitReply();
}

void SmtpSession::awaitReply() {
    reply = Reply();
    replyLines.clear();
    replyCode = -1;
    timer->start(nextWait());
    // Bytes already buffered bring no new readyRead(), so the check is queued. Queuing also lets
    // the read loop that led here unwind first.
    if (serverSocket->bytesAvailable() > 0)
        QTimer::singleShot(0, this, &SmtpSession::onReadyRead);
}

// A reply is complete at the line whose code is followed by a space (or by nothing).
void SmtpSession::onReadyRead() {
    // No reply is due in these steps, and a stopped timer means the current wait is already
    // settled.
    if (!serverSocket || currentStep == Step::Idle || currentStep == Step::Connecting ||
        currentStep == Step::Handshake || !timer->isActive())
        return;
    while (serverSocket->canReadLine()) {
        QByteArray raw = serverSocket->readLine();
        if (raw.size() > MaxReplyLine || replyLines.size() >= MaxReplyLines)
            return onReply(false);
        while (raw.endsWith('\n') || raw.endsWith('\r'))
            raw.chop(1);
        if (raw.size() < 3 ||
            !std::all_of(raw.begin(), raw.begin() + 3, [](char c) { return c >= '0' && c <= '9'; }))
            return onReply(false);
        const int lineCode = raw.left(3).toInt();
        const char separator = raw.size() > 3 ? raw.at(3) : ' ';
        // Lines of one reply must share a code: "250-SIZE" then "250 HELP" is one reply of two
        // lines, while "250-SIZE" then "220 HELP" is rejected.
        if ((replyCode >= 0 && lineCode != replyCode) || (separator != ' ' && separator != '-'))
            return onReply(false);
        replyCode = lineCode;
        replyLines << QString::fromUtf8(raw.mid(4));
        if (separator == ' ') {
            reply.code = replyCode;
            reply.lines = replyLines;
            return onReply(true);
        }
    }
    // A line without its end doesn't satisfy canReadLine(), so an endless one has to be caught by
    // the bytes waiting.
    if (serverSocket->bytesAvailable() > MaxReplyLine)
        onReply(false);
}

void SmtpSession::onReply(bool complete) {
    timer->stop();
    // Code 0 tells fail() that the server gave no usable answer.
    if (!complete)
        reply = Reply();
    auto accepted = [this, complete](std::initializer_list<int> codes) {
        return complete && std::find(codes.begin(), codes.end(), reply.code) != codes.end();
    };
    switch (currentStep) {
    case Step::Greeting:
        if (!accepted({220}))
            return fail(SmtpResult::GreetingRejected);
        return finish(SmtpResult::Greeted);
    case Step::Ehlo:
        if (!accepted({250}))
            return fail(SmtpResult::EhloRejected);
        // An offer of STARTTLS is taken even when plain login is allowed; without the offer, the
        // login goes on unencrypted only if the account permits it.
        if (offers("STARTTLS"))
            return send(Step::StartTls, "STARTTLS");
        if (!mailAccount.allowPlainAuth)
            return fail(SmtpResult::PlainAuthRefused);
        return send(Step::Auth, "AUTH LOGIN");
    case Step::StartTls:
        if (!accepted({220}))
            return fail(SmtpResult::StartTlsRejected);
        return startTls();
    case Step::EhloAfterTls:
        // The capabilities read before encryption don't carry over, so EHLO is repeated, and this
        // time the login follows directly.
        if (!accepted({250}))
            return fail(SmtpResult::EhloRejected);
        return send(Step::Auth, "AUTH LOGIN");
    case Step::Auth:
        if (!accepted({334}))
            return fail(SmtpResult::AuthRejected);
        return send(Step::User, mailAccount.user.toUtf8().toBase64());
    case Step::User:
        if (!accepted({334}))
            return fail(SmtpResult::UserRejected);
        return send(Step::Password, mailAccount.password.toUtf8().toBase64());
    case Step::Password:
        if (!accepted({235}))
            return fail(SmtpResult::PasswordRejected);
        return send(Step::Sender, QStringLiteral("MAIL FROM: %1").arg(mailAccount.user).toUtf8());
    case Step::Sender:
        if (!accepted({250}))
            return fail(SmtpResult::SenderRejected);
        return send(Step::Recipient, "RCPT TO: " + recipientAddress.toUtf8());
    case Step::Recipient:
        if (!accepted({250, 251}))
            return fail(SmtpResult::RecipientRejected);
        return send(Step::Data, "DATA");
    case Step::Data:
        if (!accepted({354}))
            return fail(SmtpResult::DataRejected);
        // send() adds the final CR LF, so the message ends with a line holding just a dot.
        return send(Step::Message, outgoingMessage + "\r\n.");
    case Step::Message:
        if (!accepted({250}))
            return fail(SmtpResult::MessageRejected);
        // The mail is accepted; the farewell only ends the conversation.
        keptReply = reply;
        // Fixed before QUIT goes out: Farewell doesn't look at whether its reply was complete, so
        // a timeout or close there still reports Sent.
        pending = SmtpResult::Sent;
        return send(Step::Farewell, "QUIT");
    case Step::Farewell:
    case Step::Leaving:
        // The wait after QUIT overwrote `reply`; this puts back the one that decided the result.
        reply = keptReply;
        return finish(pending);
    case Step::Idle:
    case Step::Connecting:
    case Step::Handshake:
        return;
    }
}

void SmtpSession::onSocketGone() {
    // Keeps fail() from writing QUIT to a closed connection and makes it report at once.
    gone = true;
    switch (currentStep) {
    case Step::Idle:
        return;
    case Step::Connecting:
        return fail(SmtpResult::NotConnected);
    case Step::Handshake:
        // Goes to finish() directly, since a plain QUIT can't be sent in the middle of a TLS
        // handshake.
        return finish(SmtpResult::TlsFailed);
    default: {
        // What came before the close still counts.
        const Step before = currentStep;
        onReadyRead();
        // If the buffered bytes completed a reply, the step has moved on or the timer has stopped;
        // otherwise the wait ends here as an incomplete reply.
        if (currentStep == before && timer->isActive())
            onReply(false);
    }
    }
}

void SmtpSession::onTimeout() {
    switch (currentStep) {
    case Step::Connecting:
        return fail(SmtpResult::NotConnected);
    case Step::Handshake:
        return finish(SmtpResult::TlsFailed);
    case Step::Idle:
        return;
    default:
        return onReply(false);
    }
}

void SmtpSession::startTls() {
    // Bytes after the go-ahead would be read as if they had come over TLS.
    if (serverSocket->bytesAvailable() > 0)
        return finish(SmtpResult::TlsFailed);
    QSslConfiguration config = serverSocket->sslConfiguration();
    if (!mailAccount.caFile.isEmpty()) {
        const QList<QSslCertificate> extra = QSslCertificate::fromPath(mailAccount.caFile, QSsl::Pem);
        // An unreadable or empty file stops the mail instead of going on without the certificates
        // that were asked for.
        if (extra.isEmpty())
            return finish(SmtpResult::TlsFailed);
        // The extra certificates join the system's own, so servers with publicly issued
        // certificates still verify.
        config.setCaCertificates(QSslConfiguration::systemCaCertificates() + extra);
    }
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    serverSocket->setSslConfiguration(config);
    // The certificate must match the configured host name, also when that name resolves to a
    // differently named machine.
    serverSocket->setPeerVerifyName(mailAccount.host);
    currentStep = Step::Handshake;
    timer->start(nextWait());
    serverSocket->startClientEncryption();
}

// Ends the conversation with QUIT while the server still listens, then reports.
void SmtpSession::fail(SmtpResult result) {
    timer->stop();
    // Without a live connection, or when QUIT is already out, the result is reported right away.
    if (serverSocket && !gone && serverSocket->state() == QAbstractSocket::ConnectedState &&
        currentStep != Step::Leaving) {
        keptReply = reply;
        pending = result;
        currentStep = Step::Leaving;
        serverSocket->write("QUIT\r\n");
        // A non-zero code means the server is answering, so its reply to QUIT gets a normal wait.
        if (keptReply.code != 0) {
            awaitReply();
        } else {
            // A server that gave no answer is not waited for again, only until QUIT is out.
            reply = Reply();
            timer->start(nextWait());
        }
        return;
    }
    finish(result);
}

void SmtpSession::finish(SmtpResult result) {
    timer->stop();
    // Idle comes before the signal because a slot may call deliver() straight from it, as Smtp
    // does on Greeted. That result keeps the socket open; the others release it first.
    currentStep = Step::Idle;
    if (result != SmtpResult::Greeted)
        release();
    emit finished(result);
}

// Whether the EHLO reply just read names the extension.
bool SmtpSession::offers(const char* extension) const {
    for (int i = 1; i < reply.lines.size(); ++i)
        if (reply.lines.at(i)
                .section(QLatin1Char(' '), 0, 0)
                .compare(QLatin1String(extension), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

int SmtpSession::nextWait() const {
    // Past the deadline this gives 0, and the timer fires on the next pass of the event loop. With
    // 12000 ms left and a timeoutMs of 30000, the wait is 12000.
    const qint64 left = qMax<qint64>(0, deadline.remainingTime());
    return int(qMin<qint64>(mailAccount.timeoutMs, left));
}

// Lets the socket go; it may be the sender of the signal being handled.
void SmtpSession::release() {
    if (!serverSocket)
        return;
    // Disconnected before abort(), so that dropping the socket isn't taken for a lost connection
    // by onSocketGone().
    serverSocket->disconnect(this);
    serverSocket->abort();
    serverSocket.release()->deleteLater();
}

QByteArray SmtpSession::composeMessage(const QString& from, const QString& to, const QString& subject,
                                       const QString& body) {
    const QString sender = withoutControls(from);
    // Base64 also keeps line breaks in the subject from starting a new header; the addresses have
    // their control characters removed for the same reason.
    QString text = QStringLiteral("Subject:=?utf-8?B?") + QString::fromLatin1(subject.toUtf8().toBase64()) +
                   QStringLiteral("?=\n");
    text += QStringLiteral("To: ") + withoutControls(to) + QLatin1Char('\n');
    text += QStringLiteral("From: ") + sender + QStringLiteral(" <") + sender + QStringLiteral(">\n");
    text += QStringLiteral("MIME-Version: 1.0\n");
    text += QStringLiteral("Content-Type: text/plain; charset=UTF-8\n");
    // The first empty line ends the headers; the other two open the body.
    text += QStringLiteral("Content-Transfer-Encoding: 8bit\n\n\n\n");
    QString content = body;
    // CR LF is handled before the lone CR, or each such pair would become two line breaks.
    content.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    content.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    content.remove(QChar(0));
    text += content;

    QByteArrayList lines;
    // Splitting at LF lets every line be cut and dot-doubled by itself; the join then supplies the
    // CR LF that SMTP expects.
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines << outgoingLine(line.toUtf8());
    return lines.join("\r\n");
}
