#include "SoftwareInfoStore.h"

#include <QSqlQuery>
#include <QVariant>

namespace SoftwareInfoStore {

Versions versions() {
    QSqlQuery query(QStringLiteral("SELECT * FROM SoftwareInfo"));
    if (!query.next())
        return {};
    return {query.value(0).toString(), query.value(1).toString()};
}

bool skip(const QString& version) {
    QSqlQuery query;
    if (!query.prepare(QStringLiteral("UPDATE SoftwareInfo SET passVersion = ?")))
        return false;
    query.addBindValue(version);
    return query.exec();
}

} // namespace SoftwareInfoStore
