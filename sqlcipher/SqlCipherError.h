#pragma once

#include <QSqlError>

struct sqlite3;

// Every error of the driver is made here: a short text of ours, SQLite's message and
// code, and the kind. Nothing the caller passed in (such as a password) goes into it.
QSqlError makeSqlCipherError(const QString& driverText, sqlite3* db, QSqlError::ErrorType type,
                             int code = -1);
