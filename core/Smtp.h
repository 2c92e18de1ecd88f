#pragma once

#include "SmtpSession.h"

#include <QObject>
#include <functional>
#include <memory>

// Sends one error-report mail. sendAsync() runs the whole dialogue without blocking and
// reports through finished() (the error-report dialog sends so); Send() (compose, connect,
// greeting) and PutSendLine() (the rest) are the same in two steps that wait, the event
// loop running meanwhile, for the tests that check each step.
// One client serves one message.
class Smtp : public QObject {
    Q_OBJECT
public:
    // Port, plain-login permission and extra CA from the installation configuration.
    Smtp(const QString& host, const QString& user, const QString& password);
    explicit Smtp(const SmtpAccount& account);
    ~Smtp() override;

    void sendAsync(const QString& to, const QString& subject, const QString& body);
    bool Send(const QString& to, const QString& subject, const QString& body);
    bool PutSendLine();

    // Sent, or where the mail stopped.
    SmtpResult result() const { return outcome; }
    const SmtpSession::Reply& lastReply() const { return lastReplyKept; }

signals:
    void finished(SmtpResult result);

private:
    void start(const QString& to, const QString& subject, const QString& body);
    void onSessionFinished(SmtpResult result);
    // Runs the event loop until the session has finished what `step` began.
    SmtpResult waitFor(const std::function<void()>& step);

    SmtpAccount account;
    std::unique_ptr<SmtpSession> session;
    QString rcpt;
    QByteArray message;
    bool whole = false; // sendAsync: go on from the greeting to the end
    SmtpResult outcome = SmtpResult::NotConnected;
    SmtpSession::Reply lastReplyKept;
};
