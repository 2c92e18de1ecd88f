#pragma once

#include <QString>
#include <QVariantList>
#include <functional>

class QSqlQuery;

// Running the stores' statements with every prepare and exec checked.
namespace StoreQuery {

// Prepares, binds and runs one statement; false with the bank's message in `error`.
bool run(QSqlQuery& query, const QString& sql, const QVariantList& binds, QString& error);
// Runs `statements` as one transaction, committed only when they all succeeded; a
// failure is told to the student (Database::reportWriteFailure) and changes nothing.
bool write(const std::function<bool(QSqlQuery& query, QString& error)>& statements);

} // namespace StoreQuery
