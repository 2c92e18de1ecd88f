/*
 * Takes SQL from prepare to exec with each failure turned into text: run() does this for one
 * statement, and write() puts a caller's statements in a transaction and reports the first error
 * text it is left with.
 */
#include "StoreQuery.h"

#include "Database.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace StoreQuery {

bool run(QSqlQuery& query, const QString& sql, const QVariantList& binds, QString& error) {
    if (!query.prepare(sql)) {
        error = query.lastError().text();
        return false;
    }
    // Values fill the placeholders by position, so their order is the statement's.
    for (const QVariant& value : binds)
        query.addBindValue(value);
    if (!query.exec()) {
        error = query.lastError().text();
        return false;
    }
    return true;
}

bool write(const std::function<bool(QSqlQuery& query, QString& error)>& statements) {
    QSqlDatabase db = QSqlDatabase::database();
    QString error;
    const bool started = db.transaction();
    bool ok;
    {
        // The query is destroyed before the commit or rollback, so none of its statements is still
        // active then.
        QSqlQuery query;
        ok = statements(query, error);
    }
    if (started) {
        if (ok && !db.commit()) {
            ok = false;
            error = db.lastError().text();
        }
        if (!ok)
            db.rollback();
    }
    if (!ok)
        Database::reportWriteFailure(error.isEmpty() ? QStringLiteral("unknown error") : error);
    return ok;
}

} // namespace StoreQuery
