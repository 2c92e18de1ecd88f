#pragma once

#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>

struct sqlite3;
class SqlCipherResult;

// A Qt SQL driver over SQLCipher: an SQLite file encrypted with the connection's password.
class SqlCipherDriver : public QSqlDriver {
    Q_OBJECT
public:
    explicit SqlCipherDriver(QObject* parent = nullptr);
    ~SqlCipherDriver() override;

    bool hasFeature(DriverFeature feature) const override;
    // Opens an existing bank only; the password is the key and is proven by a read.
    bool open(const QString& db, const QString& user, const QString& password, const QString& host, int port,
              const QString& options) override;
    void close() override;
    QSqlResult* createResult() const override;
    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;
    QStringList tables(QSql::TableType type) const override;
    QSqlRecord record(const QString& tableName) const override;
    QSqlIndex primaryIndex(const QString& tableName) const override;
    QString escapeIdentifier(const QString& identifier, IdentifierType type) const override;
    QVariant handle() const override;

    sqlite3* connection() const { return sqliteDb; }
    void attach(SqlCipherResult* result) const { results.insert(result); }
    void detach(SqlCipherResult* result) const { results.remove(result); }

private:
    struct ColumnInfo {
        QSqlField field;
        int keyPosition = 0; // 0: not part of the primary key
    };
    QList<ColumnInfo> columnsOf(const QString& tableName) const;
    bool run(const char* sql, const QString& what, QSqlError::ErrorType type);

    sqlite3* sqliteDb = nullptr;
    mutable QSet<SqlCipherResult*> results;
};

// Registers the driver in this process under the given name.
void registerSqlCipherDriver(const QString& name);
