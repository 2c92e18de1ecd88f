/*
 * Keeps the connection details; both calls return false whatever their arguments.
 */
#include "Smtp.h"

Smtp::Smtp(const QString& h, const QString& u, const QString& p) : host(h), user(u), password(p) {}

bool Smtp::Send(const QString&, const QString&, const QString&)
{
    return false;
}

bool Smtp::PutSendLine()
{
    return false;
}
