/*
 * Logs each failed read but shows a box for the first alone, while failed saves go straight to
 * Database for reporting.
 */
#include "StoreFailure.h"

#include "Common.h"
#include "Database.h"
#include "MessageBox.h"

#include <QtDebug>

namespace StoreFailure {

namespace {

// told is set before the box opens, so a failure while it is up is just logged.
void tellOnce(bool& told, const QString& text) {
    qWarning().noquote() << text;
    if (told)
        return;
    told = true;
    MessageBox::critical(nullptr, QStringLiteral(DB_ERROR_TITLE), text);
}

} // namespace

void readFailed(const QString& error) {
    static bool told = false;
    tellOnce(
        told,
        QStringLiteral("The question bank could not be read, so this page may be incomplete: %1").arg(error));
}

void saveFailed(const QString& error) {
    Database::reportWriteFailure(error);
}

} // namespace StoreFailure
