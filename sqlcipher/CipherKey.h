#pragma once

#include <QByteArray>

struct sqlite3;

// Keys a freshly opened handle. The bank tool and the driver both call this, so the
// shipped bank and the program always agree on the cipher settings.
int keySqlCipherDatabase(sqlite3* db, const QByteArray& password);

// SQLCipher's version text; empty when the linked SQLite has no codec.
QByteArray sqlCipherVersion(sqlite3* db);
