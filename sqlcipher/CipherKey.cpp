#include "CipherKey.h"

#include <sqlite3.h>

int keySqlCipherDatabase(sqlite3* db, const QByteArray& password) {
    int rc = sqlite3_key(db, password.constData(), password.size());
    if (rc != SQLITE_OK)
        return rc;
    // The bank's key is an installation setting, not a user secret, so a lighter key
    // derivation keeps every start fast.
    return sqlite3_exec(db, "PRAGMA kdf_iter = 4000;", nullptr, nullptr, nullptr);
}

QByteArray sqlCipherVersion(sqlite3* db) {
    QByteArray version;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA cipher_version;", -1, &stmt, nullptr) == SQLITE_OK) {
        if (sqlite3_step(stmt) == SQLITE_ROW)
            version = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
    return version;
}
