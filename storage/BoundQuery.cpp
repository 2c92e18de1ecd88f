/*
 * Runs one statement with positional values; a failed prepare skips binding and execution, so the
 * error reported is the prepare's own.
 */
#include "BoundQuery.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

bool execBound(QSqlQuery& query, const QString& sql, const QVariantList& binds, QString* error) {
    if (query.prepare(sql)) {
        for (const QVariant& value : binds)
            query.addBindValue(value);
        if (query.exec())
            return true;
    }
    if (error)
        *error = query.lastError().text();
    return false;
}
