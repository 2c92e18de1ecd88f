#pragma once

#include "SmtpSession.h"

#include <QObject>
#include <memory>

// Sends one error-report mail: Send() composes it, connects and reads the greeting;
// PutSendLine() runs the rest of the dialogue. One client serves one message.
class Smtp : public QObject {
    Q_OBJECT
public:
    // Port, plain-login permission and extra CA from the installation configuration.
    Smtp(const QString& host, const QString& user, const QString& password);
    explicit Smtp(const SmtpAccount& account);
    ~Smtp() override;

    bool Send(const QString& to, const QString& subject, const QString& body);
    bool PutSendLine();

    // Sent, or where the mail stopped.
    SmtpResult result() const { return m_result; }
    const SmtpSession::Reply& lastReply() const { return m_lastReply; }

private:
    SmtpAccount account;
    std::unique_ptr<SmtpSession> session;
    QString rcpt;
    QByteArray message;
    SmtpResult m_result = SmtpResult::NotConnected;
    SmtpSession::Reply m_lastReply;
};
