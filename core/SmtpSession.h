#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <QStringList>
#include <memory>

class QSslSocket;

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

// One SMTP dialogue, blocking: every wait is at most the account's timeout, and the
// whole dialogue at most ten of them. The socket is released whichever way it ends.
class SmtpSession {
public:
    struct Reply {
        int code = 0; // 0: no complete reply within the wait, or not one of SMTP
        QStringList lines;
    };

    explicit SmtpSession(SmtpAccount account);
    ~SmtpSession();

    // Connects and reads the greeting: Greeted, or why not.
    SmtpResult open();
    // The rest of the dialogue after open(), ending with QUIT.
    SmtpResult deliver(const QString& recipient, const QByteArray& message);

    // The last reply read, to tell a refusal from a silence.
    const Reply& lastReply() const { return m_reply; }

    // The message as it goes out after DATA: CR LF line ends, lines of at most 998
    // octets, dot-stuffed, without the terminating dot line. The body is plain text.
    static QByteArray composeMessage(const QString& from, const QString& to, const QString& subject,
                                     const QString& body);

private:
    SmtpResult fail(SmtpResult result);
    bool command(const QByteArray& line, std::initializer_list<int> accepted);
    bool readReply();
    bool offers(const char* extension) const;
    bool startTls();
    int nextWait() const;
    void release();

    SmtpAccount m_account;
    std::unique_ptr<QSslSocket> m_socket;
    QDeadlineTimer m_deadline;
    Reply m_reply;
};
