/*
 * Runs one SQL statement for Qt and serves its rows from memory. prepare() compiles the text and
 * records the columns, exec() binds the values and copies every row into rows, and the fetch
 * methods then only move an index that data() reads from. The driver must outlast neither the rows
 * nor the object's own bookkeeping: finalize() may be called by the driver at close, after which
 * exec() fails until a new prepare().
 */
#include "SqlCipherResult.h"

#include "SqlCipherDriver.h"
#include "SqlCipherError.h"

#include <QSqlField>
#include <sqlite3.h>

// The order of the tests decides when several words match: "FLOATING POINT" contains INT and so
// counts as an integer. Anything unmatched is a string, such as "VARCHAR(20)", "NUMERIC" or the
// empty type of a computed column.
QVariant::Type sqlCipherFieldType(const QByteArray& declared) {
    const QByteArray type = declared.toUpper();
    if (type.contains("INT"))
        return QVariant::LongLong;
    if (type.contains("REAL") || type.contains("FLOA") || type.contains("DOUB"))
        return QVariant::Double;
    if (type.contains("BLOB"))
        return QVariant::ByteArray;
    return QVariant::String;
}

SqlCipherResult::SqlCipherResult(const SqlCipherDriver* driver) : QSqlResult(driver) {
    driver->attach(this);
}

SqlCipherResult::~SqlCipherResult() {
    finalize();
    if (const SqlCipherDriver* d = cipherDriver())
        d->detach(this);
}

const SqlCipherDriver* SqlCipherResult::cipherDriver() const {
    return static_cast<const SqlCipherDriver*>(driver());
}

// Resetting the pointer makes a second call harmless, which matters because both the driver's
// close() and the destructor come here.
void SqlCipherResult::finalize() {
    if (statement)
        sqlite3_finalize(statement);
    statement = nullptr;
}

// Returns false so that callers can report and leave in one statement. With the default code of
// -1, the code is taken from the connection.
bool SqlCipherResult::fail(const QString& text, QSqlError::ErrorType type, int code) {
    const SqlCipherDriver* d = cipherDriver();
    setLastError(makeSqlCipherError(text, d ? d->connection() : nullptr, type, code));
    setActive(false);
    return false;
}

bool SqlCipherResult::reset(const QString& query) {
    return prepare(query) && exec();
}

// Everything from the previous statement is dropped first, so a failed prepare leaves no old rows
// or columns behind.
bool SqlCipherResult::prepare(const QString& query) {
    finalize();
    rows.clear();
    columnRecord = QSqlRecord();
    setActive(false);
    setAt(QSql::BeforeFirstRow);
    const SqlCipherDriver* d = cipherDriver();
    if (!d || !d->isOpen() || !d->connection())
        return fail(QStringLiteral("Database is not open"), QSqlError::ConnectionError);

    const QByteArray text = query.toUtf8();
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(d->connection(), text.constData(), text.size(), &statement, &tail) != SQLITE_OK) {
        finalize();
        return fail(QStringLiteral("Unable to prepare statement"), QSqlError::StatementError);
    }
    // SQLite compiles only the first statement and points tail at the rest. "SELECT 1; " passes,
    // since only a blank is left; "SELECT 1; SELECT 2" is refused rather than half run.
    if (tail && !QByteArray(tail).trimmed().isEmpty()) {
        finalize();
        return fail(QStringLiteral("Unable to execute multiple statements at a time"),
                    QSqlError::StatementError, SQLITE_MISUSE);
    }
    // Text without a statement, such as an empty string, compiles successfully to a null
    // statement. The loop is then skipped, and exec() reports the failure.
    for (int c = 0; statement && c < sqlite3_column_count(statement); ++c) {
        // An expression such as count(*) has no declared type, and SQLite returns null for it.
        const char* decl = sqlite3_column_decltype(statement, c);
        QSqlField field(QString::fromUtf8(sqlite3_column_name(statement, c)),
                        sqlCipherFieldType(decl ? decl : ""));
        columnRecord.append(field);
    }
    return true;
}

// SQLite numbers parameters from 1. Types not listed, dates among them, are bound as their text.
// SQLITE_TRANSIENT has SQLite copy the bytes, because the local arrays are gone when this returns.
// A null string is bound as NULL, an empty one as empty text.
static int bindToStatement(sqlite3_stmt* stmt, int index, const QVariant& value) {
    if (value.isNull())
        return sqlite3_bind_null(stmt, index);
    switch (value.userType()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
        return sqlite3_bind_int64(stmt, index, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(stmt, index, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob(stmt, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
    }
    default: {
        const QByteArray text = value.toString().toUtf8();
        return sqlite3_bind_text(stmt, index, text.constData(), text.size(), SQLITE_TRANSIENT);
    }
    }
}

bool SqlCipherResult::exec() {
    const SqlCipherDriver* d = cipherDriver();
    if (!statement || !d || !d->connection())
        return fail(QStringLiteral("No statement to execute"), QSqlError::StatementError, SQLITE_MISUSE);
    rows.clear();
    setAt(QSql::BeforeFirstRow);
    // A statement must be reset before it takes new bindings, and a reset alone would keep the old
    // values.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);

    const QVector<QVariant> values = boundValues();
    const int expected = sqlite3_bind_parameter_count(statement);
    if (values.size() != expected)
        return fail(QStringLiteral("Parameter count mismatch"), QSqlError::StatementError, SQLITE_RANGE);
    for (int i = 0; i < values.size(); ++i) {
        if (bindToStatement(statement, i + 1, values.at(i)) != SQLITE_OK)
            return fail(QStringLiteral("Unable to bind parameters"), QSqlError::StatementError);
    }

    const int columns = sqlite3_column_count(statement);
    const QSql::NumericalPrecisionPolicy policy = numericalPrecisionPolicy();
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        // The cells start out as invalid variants, which is how NULL is represented here.
        QVector<QVariant> row(columns);
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(statement, c)) {
            case SQLITE_NULL:
                break; // stays invalid
            case SQLITE_INTEGER:
            case SQLITE_FLOAT:
                // SQLite's own conversions: a fraction is dropped when whole numbers are asked for.
                if (policy == QSql::LowPrecisionInt32)
                    row[c] = sqlite3_column_int(statement, c);
                else if (policy == QSql::LowPrecisionInt64 ||
                         sqlite3_column_type(statement, c) == SQLITE_INTEGER)
                    row[c] = qlonglong(sqlite3_column_int64(statement, c));
                else
                    row[c] = sqlite3_column_double(statement, c);
                break;
            case SQLITE_BLOB:
                row[c] = QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, c)),
                                    sqlite3_column_bytes(statement, c));
                break;
            default:
                row[c] = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)),
                                           sqlite3_column_bytes(statement, c));
            }
        }
        rows.append(row);
    }
    if (rc != SQLITE_DONE) {
        // The error is taken before the reset, since the connection holds only its latest one.
        // Rows read before the failure are discarded, so a partial result is never served.
        const QSqlError error = makeSqlCipherError(QStringLiteral("Unable to fetch row"), d->connection(),
                                                   QSqlError::StatementError);
        sqlite3_reset(statement);
        rows.clear();
        setLastError(error);
        setActive(false);
        return false;
    }
    // sqlite3_changes() still holds the count of an earlier write after a select, so statements
    // with columns report 0 instead.
    affected = columns > 0 ? 0 : sqlite3_changes(d->connection());
    // The id belongs to the connection, so it is copied now, before another statement's insert can
    // change it.
    lastId = sqlite3_last_insert_rowid(d->connection());
    sqlite3_reset(statement);
    setLastError(QSqlError());
    // Columns decide, not rows: a select that finds nothing is still a select, with size() 0.
    setSelect(columns > 0);
    setActive(true);
    return true;
}

// Qt's positions before the first and after the last row are negative, so the first test covers
// both.
QVariant SqlCipherResult::data(int field) {
    if (at() < 0 || at() >= rows.size() || field < 0 || field >= rows.at(at()).size())
        return QVariant();
    return rows.at(at()).at(field);
}

bool SqlCipherResult::isNull(int field) {
    // Empty text is a valid value and therefore not null; a field out of range does count as null.
    return !data(field).isValid();
}

bool SqlCipherResult::fetch(int index) {
    if (index < 0 || index >= rows.size())
        return false;
    setAt(index);
    return true;
}

bool SqlCipherResult::fetchFirst() {
    return fetch(0);
}

bool SqlCipherResult::fetchLast() {
    // With no rows this asks for index -1, which fetch() refuses.
    return fetch(rows.size() - 1);
}

int SqlCipherResult::size() {
    return isSelect() ? rows.size() : -1;
}

int SqlCipherResult::numRowsAffected() {
    return affected;
}

QSqlRecord SqlCipherResult::record() const {
    return isActive() && isSelect() ? columnRecord : QSqlRecord();
}

QVariant SqlCipherResult::lastInsertId() const {
    return isActive() ? QVariant(lastId) : QVariant();
}

QVariant SqlCipherResult::handle() const {
    return QVariant::fromValue(static_cast<void*>(statement));
}

// Frees the rows but keeps the statement prepared, so exec() can run it again.
void SqlCipherResult::detachFromResultSet() {
    rows.clear();
}
