#pragma once

#include <QString>
#include <QVariantList>

class QSqlQuery;

// Prepares `sql` on `query`, binds the values in order and runs it; false, with the
// error's text in `error`, when either step fails.
bool execBound(QSqlQuery& query, const QString& sql, const QVariantList& binds, QString* error);
