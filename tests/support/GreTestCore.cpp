#include "GreTestCore.h"

#include "Database.h"

#include <QSqlQuery>

static void initGreResources() {
    Q_INIT_RESOURCE(gre);
}

namespace GreTest {

void initStorage() {
    initGreResources();
    Database::registerDriver();
}

QString sourceDir() {
    return qEnvironmentVariable("GRE_SOURCE_DIR");
}

QString buildDir() {
    return qEnvironmentVariable("GRE_BUILD_DIR");
}

QVariant bankValue(const QString& sql, const QVariantList& binds) {
    QSqlQuery query;
    query.prepare(sql);
    for (const QVariant& b : binds)
        query.addBindValue(b);
    if (!query.exec() || !query.next())
        return QVariant();
    return query.value(0);
}

} // namespace GreTest
