/*
 * Drives one SmtpSession through connecting and delivering a message composed beforehand. In the
 * asynchronous path the greeting result triggers delivery; in the two-step path each call waits in
 * a local event loop. Both record the outcome in onSessionFinished().
 */
#include "Smtp.h"

#include <QEventLoop>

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

void Smtp::start(const QString& to, const QString& subject, const QString& body) {
    rcpt = to;
    message = SmtpSession::composeMessage(account.user, to, subject, body);
    session.reset(new SmtpSession(account));
    connect(session.get(), &SmtpSession::finished, this, &Smtp::onSessionFinished);
}

void Smtp::sendAsync(const QString& to, const QString& subject, const QString& body) {
    whole = true;
    start(to, subject, body);
    session->open();
}

void Smtp::onSessionFinished(SmtpResult result) {
    outcome = result;
    lastReplyKept = session->lastReply();
    if (result == SmtpResult::Greeted) {
        // The greeting is an intermediate result, so finished() isn't emitted for it.
        if (whole)
            session->deliver(rcpt, message);
        return;
    }
    if (whole)
        emit finished(result);
}

SmtpResult Smtp::waitFor(const std::function<void()>& step) {
    QEventLoop loop;
    bool done = false;
    // start() connected onSessionFinished() earlier, and Qt calls slots in connection order, so
    // `outcome` is set before this one ends the wait.
    const QMetaObject::Connection c = connect(session.get(), &SmtpSession::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    step();
    // If the step finished at once, quit() came before exec() and had no effect; entering the loop
    // now would wait for a signal already gone.
    if (!done)
        loop.exec();
    disconnect(c);
    return outcome;
}

bool Smtp::Send(const QString& to, const QString& subject, const QString& body) {
    whole = false;
    start(to, subject, body);
    return waitFor([this] { session->open(); }) == SmtpResult::Greeted;
}

bool Smtp::PutSendLine() {
    if (!session || outcome != SmtpResult::Greeted)
        return false;
    return waitFor([this] { session->deliver(rcpt, message); }) == SmtpResult::Sent;
}
