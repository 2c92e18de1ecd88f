#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;

// Direct access to an encrypted bank file without Qt's SQL layer: used by the bank
// build tool and by test fixtures to write banks.
class CipherFile {
public:
    CipherFile() = default;
    ~CipherFile();
    CipherFile(const CipherFile&) = delete;
    CipherFile& operator=(const CipherFile&) = delete;

    // Opens (and with create, makes) the file and keys it; fails on a wrong key.
    bool open(const QString& path, const QByteArray& password, bool create);
    void close();
    // Runs one statement with positional bindings; returns the rows it produced.
    bool exec(const QString& sql, const QVariantList& binds = {}, QList<QVariantList>* rows = nullptr);
    QString lastError() const { return error; }

private:
    sqlite3* db = nullptr;
    QString error;
};
