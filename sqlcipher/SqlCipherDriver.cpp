/*
 * Connects Qt's SQL classes to an encrypted SQLite file. open() keys the handle and proves the key
 * with a read before it reports the connection as open; createResult() then hands out statements
 * that share this handle. Each statement enters itself in the driver's set when it is created,
 * which lets close() finalize what is still prepared. The schema methods run their own queries
 * through the same kind of statement.
 */
#include "SqlCipherDriver.h"

#include "CipherKey.h"
#include "SqlCipherError.h"
#include "SqlCipherResult.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <sqlite3.h>

SqlCipherDriver::SqlCipherDriver(QObject* parent) : QSqlDriver(parent) {}

SqlCipherDriver::~SqlCipherDriver() {
    close();
}

// QuerySize can be claimed because a result holds its rows in memory after exec(), and
// LowPrecisionNumbers because exec() applies the precision policy when it reads numbers.
bool SqlCipherDriver::hasFeature(DriverFeature feature) const {
    switch (feature) {
    case Transactions:
    case QuerySize:
    case BLOB:
    case Unicode:
    case PreparedQueries:
    case PositionalPlaceholders:
    case LastInsertId:
    case SimpleLocking:
    case FinishQuery:
    case LowPrecisionNumbers:
        return true;
    // Named placeholders are turned into positional ones by Qt before they reach us,
    // which also handles a name used twice.
    case NamedPlaceholders:
    case BatchOperations:
    case EventNotifications:
    case MultipleResultSets:
    case CancelQuery:
        return false;
    }
    return false;
}

bool SqlCipherDriver::open(const QString& db, const QString&, const QString& password, const QString&, int,
                           const QString&) {
    if (isOpen())
        close();
    // Never create: a missing bank must not silently become an empty one.
    if (db.isEmpty() || !QFileInfo(db).isFile()) {
        // There is no handle yet, so the explicit code supplies the error's text.
        setLastError(makeSqlCipherError(QStringLiteral("Error opening database"), nullptr,
                                        QSqlError::ConnectionError, SQLITE_CANTOPEN));
        setOpenError(true);
        return false;
    }
    const int rc =
        sqlite3_open_v2(QFile::encodeName(db).constData(), &sqliteDb, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite can leave a handle behind even when opening fails. The error is read from it
        // first, then it is closed.
        setLastError(makeSqlCipherError(QStringLiteral("Error opening database"), sqliteDb,
                                        QSqlError::ConnectionError, rc));
        sqlite3_close_v2(sqliteDb);
        sqliteDb = nullptr;
        setOpenError(true);
        return false;
    }
    // Another connection's lock is waited for up to 5000 ms before a call gives up as busy. It is
    // set before the first read, so that read waits too.
    sqlite3_busy_timeout(sqliteDb, 5000);
    // A wrong key or a file that is no bank shows only at the first read.
    if (keySqlCipherDatabase(sqliteDb, password.toUtf8()) != SQLITE_OK ||
        sqlite3_exec(sqliteDb, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr) !=
            SQLITE_OK) {
        setLastError(makeSqlCipherError(QStringLiteral("Error opening database"), sqliteDb,
                                        QSqlError::ConnectionError));
        sqlite3_close_v2(sqliteDb);
        sqliteDb = nullptr;
        setOpenError(true);
        return false;
    }
    setOpen(true);
    setOpenError(false);
    return true;
}

// Statements are finalized first, because sqlite3_close_v2() keeps a connection alive for as long
// as one remains. The results themselves stay in the set: they belong to their queries and leave
// it in their destructors. Their statement is null by then, so nothing is finalized twice.
void SqlCipherDriver::close() {
    for (SqlCipherResult* result : qAsConst(results))
        result->finalize();
    if (sqliteDb)
        sqlite3_close_v2(sqliteDb);
    sqliteDb = nullptr;
    if (isOpen()) {
        setOpen(false);
        setOpenError(false);
    }
}

QSqlResult* SqlCipherDriver::createResult() const {
    return new SqlCipherResult(this);
}

// On a closed connection this returns false and leaves the last error as it was; only a failing
// statement sets a new one.
bool SqlCipherDriver::run(const char* sql, const QString& what, QSqlError::ErrorType type) {
    if (!isOpen() || !sqliteDb)
        return false;
    if (sqlite3_exec(sqliteDb, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        setLastError(makeSqlCipherError(what, sqliteDb, type));
        return false;
    }
    return true;
}

bool SqlCipherDriver::beginTransaction() {
    return run("BEGIN", QStringLiteral("Unable to begin transaction"), QSqlError::TransactionError);
}

bool SqlCipherDriver::commitTransaction() {
    return run("COMMIT", QStringLiteral("Unable to commit transaction"), QSqlError::TransactionError);
}

bool SqlCipherDriver::rollbackTransaction() {
    return run("ROLLBACK", QStringLiteral("Unable to rollback transaction"), QSqlError::TransactionError);
}

// The type is a set of flags, and each flag adds one SELECT. Tables and Views together give two of
// them joined by UNION ALL, so one query returns all names. A type with no known flag gives an
// empty list without a query.
QStringList SqlCipherDriver::tables(QSql::TableType type) const {
    QStringList names;
    if (!isOpen())
        return names;
    QString sql;
    if (type & QSql::Tables)
        sql = QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
    if (type & QSql::Views)
        sql += QString(sql.isEmpty() ? "" : " UNION ALL ") +
               QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'view'");
    // sqlite_master does not list itself, so its name is added as a constant.
    if (type & QSql::SystemTables)
        sql += QString(sql.isEmpty() ? "" : " UNION ALL ") + QStringLiteral("SELECT 'sqlite_master'");
    if (sql.isEmpty())
        return names;
    // The query takes ownership of the result and deletes it, which also removes it from the
    // driver's set.
    QSqlQuery query(createResult());
    query.setForwardOnly(true);
    if (query.exec(sql))
        while (query.next())
            names << query.value(0).toString();
    return names;
}

QSqlRecord SqlCipherDriver::record(const QString& tableName) const {
    QSqlRecord record;
    for (const ColumnInfo& column : columnsOf(tableName))
        record.append(column.field);
    return record;
}

QSqlIndex SqlCipherDriver::primaryIndex(const QString& tableName) const {
    QSqlIndex index(tableName);
    QList<ColumnInfo> key;
    for (const ColumnInfo& column : columnsOf(tableName))
        if (column.keyPosition > 0)
            key << column;
    std::sort(key.begin(), key.end(),
              [](const ColumnInfo& a, const ColumnInfo& b) { return a.keyPosition < b.keyPosition; });
    for (const ColumnInfo& column : qAsConst(key))
        index.append(column.field);
    return index;
}

QList<SqlCipherDriver::ColumnInfo> SqlCipherDriver::columnsOf(const QString& tableName) const {
    QList<ColumnInfo> columns;
    if (!isOpen())
        return columns;
    // A pragma takes no bound values, and pragma_table_info() needs SQLite 3.16: the name goes
    // in as a quoted identifier, so no name can end it.
    QString quoted = tableName;
    // Doubling keeps a quote inside the name: a"b is sent as "a""b".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    QSqlQuery query(createResult());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("PRAGMA table_info(\"") + quoted + QStringLiteral("\")")))
        return columns;
    // cid, name, type, notnull, dflt_value, pk
    while (query.next()) {
        ColumnInfo column;
        column.field = QSqlField(query.value(1).toString(),
                                 sqlCipherFieldType(query.value(2).toString().toUtf8()), tableName);
        column.field.setRequired(query.value(3).toInt() != 0);
        column.field.setDefaultValue(query.value(4));
        column.keyPosition = query.value(5).toInt();
        columns << column;
    }
    return columns;
}

QString SqlCipherDriver::escapeIdentifier(const QString& identifier, IdentifierType) const {
    QString escaped = identifier;
    // A name already in quotes is returned unchanged, so escaping twice adds nothing. The size
    // check excludes a lone quote character, which both starts and ends with a quote; it becomes
    // four quotes.
    if (escaped.startsWith(QLatin1Char('"')) && escaped.endsWith(QLatin1Char('"')) && escaped.size() > 1)
        return escaped;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QVariant SqlCipherDriver::handle() const {
    return QVariant::fromValue(static_cast<void*>(sqliteDb));
}

// Does nothing if the name is already registered, so repeated calls are harmless. Qt takes
// ownership of the creator object.
void registerSqlCipherDriver(const QString& name) {
    if (!QSqlDatabase::isDriverAvailable(name))
        QSqlDatabase::registerSqlDriver(name, new QSqlDriverCreator<SqlCipherDriver>);
}
