/*
 * Reads the version pair and stores the skipped version; neither statement has a WHERE, so
 * versions() takes the first row returned and skip() updates every row.
 */
#include "SoftwareInfoStore.h"

#include "Statement.h"

namespace SoftwareInfoStore {

Versions versions() {
    Statement query = Statement::read(QStringLiteral("SELECT currentVersion, passVersion FROM SoftwareInfo"));
    // A failed read gives the same empty pair as a missing row.
    if (!query.next())
        return {};
    return {query.value(QStringLiteral("currentVersion")).toString(),
            query.value(QStringLiteral("passVersion")).toString()};
}

bool skip(const QString& version) {
    return Statement::write(QStringLiteral("UPDATE SoftwareInfo SET passVersion = ?"), {version}).ok();
}

} // namespace SoftwareInfoStore
