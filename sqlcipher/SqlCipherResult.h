#pragma once

#include <QSqlError>
#include <QSqlRecord>
#include <QSqlResult>
#include <QVector>

struct sqlite3_stmt;
class SqlCipherDriver;

// The field type of a column from its declared SQL type, by SQLite's affinity words.
QVariant::Type sqlCipherFieldType(const QByteArray& declared);

// One statement. A select is stepped to its end at exec() and its rows kept, so the
// cursor moves freely and no read lock outlives the call.
class SqlCipherResult : public QSqlResult {
public:
    explicit SqlCipherResult(const SqlCipherDriver* driver);
    ~SqlCipherResult() override;

    void finalize();

protected:
    bool reset(const QString& query) override;
    bool prepare(const QString& query) override;
    bool exec() override;
    QVariant data(int field) override;
    bool isNull(int field) override;
    bool fetch(int index) override;
    bool fetchFirst() override;
    bool fetchLast() override;
    int size() override;
    int numRowsAffected() override;
    QSqlRecord record() const override;
    QVariant lastInsertId() const override;
    QVariant handle() const override;
    void detachFromResultSet() override;

private:
    const SqlCipherDriver* cipherDriver() const;
    bool fail(const QString& text, QSqlError::ErrorType type, int code = -1);

    sqlite3_stmt* statement = nullptr;
    QVector<QVector<QVariant>> rows;
    QSqlRecord columnRecord;
    int affected = -1;
    qint64 lastId = 0;
};
