#include "SoftwareInfoStore.h"

#include "BoundQuery.h"

#include <QSqlQuery>
#include <QVariant>
#include <QtDebug>

namespace SoftwareInfoStore {

Versions versions() {
    QSqlQuery query;
    QString error;
    if (!execBound(query, QStringLiteral("SELECT currentVersion, passVersion FROM SoftwareInfo"), {},
                   &error)) {
        qWarning() << "bank: the stored versions could not be read:" << error;
        return {};
    }
    if (!query.next())
        return {};
    return {query.value(QStringLiteral("currentVersion")).toString(),
            query.value(QStringLiteral("passVersion")).toString()};
}

bool skip(const QString& version) {
    QSqlQuery query;
    if (!query.prepare(QStringLiteral("UPDATE SoftwareInfo SET passVersion = ?")))
        return false;
    query.addBindValue(version);
    return query.exec();
}

} // namespace SoftwareInfoStore
