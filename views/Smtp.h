/*
 * Declares a QObject that keeps its own copies of a mail host, user and password, set at
 * construction.
 */
#pragma once

#include <QObject>

// Sends one error-report mail.
class Smtp : public QObject
{
    Q_OBJECT
public:
    Smtp(const QString& host, const QString& user, const QString& password);

    bool Send(const QString& to, const QString& subject, const QString& body);
    bool PutSendLine();

private:
    QString host;
    QString user;
    QString password;
};
