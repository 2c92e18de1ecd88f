#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QSslSocket;
class QTimer;

// The mail account error reports are sent from.
struct SmtpAccount {
    QString host; // empty: "localhost"
    quint16 port = 25;
    QString user; // login name, envelope sender and From address
    QString password;
    // Log in over a connection without TLS when the server offers none.
    bool allowPlainAuth = false;
    // A further CA certificate (PEM) trusted for the server's certificate.
    QString caFile;
    int timeoutMs = 5000;

    // reportSmtpHost, reportSmtpPort, reportSmtpUser, reportSmtpPassword,
    // reportSmtpAllowPlainAuth and reportSmtpCaFile of the installation.
    static SmtpAccount fromConfig();
};

// Where a mail went: sent, or the point at which it failed.
enum class SmtpResult {
    Sent,
    Greeted, // connected and greeted; nothing sent yet
    InvalidAddress,
    NotConnected,
    GreetingRejected,
    EhloRejected,
    StartTlsRejected,
    TlsFailed,
    PlainAuthRefused, // no TLS on offer and plain login not allowed: no credentials sent
    AuthRejected,
    UserRejected,
    PasswordRejected,
    SenderRejected,
    RecipientRejected,
    DataRejected,
    MessageRejected,
};

// One SMTP dialogue, driven by the socket's signals: nothing waits in the caller's
// thread. Every reply is awaited at most the account's timeout, and the whole dialogue
// at most ten of them. The socket is released whichever way it ends.
class SmtpSession : public QObject {
    Q_OBJECT
public:
    struct Reply {
        int code = 0; // 0: no complete reply within the wait, or not one of SMTP
        QStringList lines;
    };

    explicit SmtpSession(SmtpAccount account, QObject* parent = nullptr);
    ~SmtpSession() override;

    // Connects and reads the greeting; finished() brings Greeted, or why not.
    void open();
    // The rest of the dialogue after Greeted, ending with QUIT; finished() brings Sent,
    // or where it stopped.
    void deliver(const QString& recipient, const QByteArray& message);
    bool isBusy() const { return currentStep != Step::Idle; }

    // The last reply read, to tell a refusal from a silence.
    const Reply& lastReply() const { return reply; }

    // The message as it goes out after DATA: CR LF line ends, lines of at most 998
    // octets, dot-stuffed, without the terminating dot line. The body is plain text.
    static QByteArray composeMessage(const QString& from, const QString& to, const QString& subject,
                                     const QString& body);

signals:
    void finished(SmtpResult result);

private:
    enum class Step {
        Idle,
        Connecting,
        Greeting,
        Ehlo,
        StartTls,
        Handshake,
        EhloAfterTls,
        Auth,
        User,
        Password,
        Sender,
        Recipient,
        Data,
        Message,
        Farewell,
        Leaving, // QUIT after a failure, its answer or its sending awaited
    };

    void send(Step step, const QByteArray& line);
    void onReadyRead();
    void onReply(bool complete);
    void onSocketGone();
    void onTimeout();
    void startTls();
    void fail(SmtpResult result);
    void finish(SmtpResult result);
    bool offers(const char* extension) const;
    void awaitReply();
    int nextWait() const;
    void release();

    SmtpAccount mailAccount;
    std::unique_ptr<QSslSocket> serverSocket;
    QTimer* timer;
    QDeadlineTimer deadline;
    Step currentStep = Step::Idle;
    SmtpResult pending = SmtpResult::NotConnected; // the outcome a QUIT after a failure reports
    Reply reply;
    Reply keptReply; // the reply that stands while the farewell is read
    QStringList replyLines;
    int replyCode = -1;
    bool gone = false; // the server closed the connection or it broke
    QString recipientAddress;
    QByteArray outgoingMessage;
};
