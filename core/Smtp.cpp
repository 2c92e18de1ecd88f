#include "Smtp.h"

#include <QDebug>

static SmtpAccount withLogin(const QString& host, const QString& user, const QString& password) {
    SmtpAccount account = SmtpAccount::fromConfig();
    account.host = host;
    account.user = user;
    account.password = password;
    return account;
}

Smtp::Smtp(const QString& host, const QString& user, const QString& password)
    : Smtp(withLogin(host, user, password)) {}

Smtp::Smtp(const SmtpAccount& a) : account(a) {}

Smtp::~Smtp() = default;

bool Smtp::Send(const QString& to, const QString& subject, const QString& body) {
    rcpt = to;
    message = SmtpSession::composeMessage(account.user, to, subject, body);
    session.reset(new SmtpSession(account));
    m_result = session->open();
    m_lastReply = session->lastReply();
    if (m_result != SmtpResult::Greeted) {
        qDebug() << "error report: no mail dialogue, result" << int(m_result) << "reply" << m_lastReply.code;
        session.reset();
        return false;
    }
    return true;
}

bool Smtp::PutSendLine() {
    if (!session)
        return false;
    m_result = session->deliver(rcpt, message);
    m_lastReply = session->lastReply();
    session.reset();
    if (m_result != SmtpResult::Sent)
        qDebug() << "error report: not sent, result" << int(m_result) << "reply" << m_lastReply.code;
    return m_result == SmtpResult::Sent;
}
