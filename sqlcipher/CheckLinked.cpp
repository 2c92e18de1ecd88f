/*
 * Exits with 1 if the linked library reports no cipher version, and with 0 otherwise.
 */
#include "CipherKey.h"

#include <cstdio>
#include <sqlite3.h>

int main() {
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    const QByteArray version = sqlCipherVersion(db);
    sqlite3_close(db);
    if (version.isEmpty()) {
        std::fprintf(stderr, "plain SQLite was linked instead of SQLCipher\n");
        return 1;
    }
    return 0;
}
