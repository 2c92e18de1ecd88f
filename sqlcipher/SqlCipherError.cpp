/*
 * Builds a QSqlError from the handle's latest error or, without a handle, from the code alone. A
 * negative code means that the handle's extended code is used.
 */
#include "SqlCipherError.h"

#include <sqlite3.h>

QSqlError makeSqlCipherError(const QString& driverText, sqlite3* db, QSqlError::ErrorType type, int code) {
    QString message;
    if (db) {
        message = QString::fromUtf8(sqlite3_errmsg(db));
        if (code < 0)
            code = sqlite3_extended_errcode(db);
    } else if (code >= 0) {
        message = QString::fromUtf8(sqlite3_errstr(code));
    }
    return QSqlError(driverText, message, type, code >= 0 ? QString::number(code) : QString());
}
