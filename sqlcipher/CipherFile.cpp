/*
 * Opens an encrypted SQLite file and runs single statements on it. open() must succeed before
 * exec(); both put the reason for a failure into error, which close() leaves in place. The object
 * owns its one handle, and close() resets it to null, so closing twice or destroying a closed
 * object does nothing.
 */
#include "CipherFile.h"

#include "CipherKey.h"

#include <QFile>
#include <sqlite3.h>

CipherFile::~CipherFile() {
    close();
}

bool CipherFile::open(const QString& path, const QByteArray& password, bool create) {
    close();
    if (!create && !QFile::exists(path)) {
        error = QStringLiteral("no such file: %1").arg(path);
        return false;
    }
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    // The order matters: the key must be set before the first read, and it is that read which
    // shows whether the key fits.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr) != SQLITE_OK ||
        keySqlCipherDatabase(db, password) != SQLITE_OK ||
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // The message is copied before close() releases the handle it belongs to.
        error = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        close();
        return false;
    }
    return true;
}

void CipherFile::close() {
    if (db)
        sqlite3_close_v2(db);
    db = nullptr;
}

// Rows are appended to what the caller's list already holds. Without a list the statement is still
// stepped to its end, so its effect is complete.
bool CipherFile::exec(const QString& sql, const QVariantList& binds, QList<QVariantList>* rows) {
    if (!db) {
        error = QStringLiteral("not open");
        return false;
    }
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), text.size(), &stmt, nullptr) != SQLITE_OK) {
        error = QString::fromUtf8(sqlite3_errmsg(db));
        return false;
    }
    for (int i = 0; i < binds.size(); ++i) {
        const QVariant& v = binds.at(i);
        if (v.isNull())
            sqlite3_bind_null(stmt, i + 1);
        else if (v.type() == QVariant::Int || v.type() == QVariant::LongLong || v.type() == QVariant::Bool)
            sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
        else {
            // Other types go in as text, so a double 1.5 is bound as "1.5". SQLITE_TRANSIENT makes
            // SQLite copy the bytes, because s is gone after this block.
            const QByteArray s = v.toString().toUtf8();
            sqlite3_bind_text(stmt, i + 1, s.constData(), s.size(), SQLITE_TRANSIENT);
        }
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (!rows)
            continue;
        QVariantList row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_NULL:
                row << QVariant();
                break;
            case SQLITE_INTEGER:
                row << QVariant(qint64(sqlite3_column_int64(stmt, c)));
                break;
            default:
                row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                                         sqlite3_column_bytes(stmt, c));
            }
        }
        rows->append(row);
    }
    const bool ok = rc == SQLITE_DONE;
    if (!ok)
        error = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    return ok;
}
