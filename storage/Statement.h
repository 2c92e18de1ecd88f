#pragma once

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

// The one way the stores run SQL on the bank: a statement with its values bound in order,
// run at once, its rows read with next() and value(), and every failure (at prepare, at run
// or at a step) kept in error(). Outside a transaction a failure is also told to the student
// once per run: a read's through Database::reportReadFailure, a write's through
// Database::reportWriteFailure. Inside one it stops the transaction, which tells it.
class Statement {
public:
    static Statement read(const QString& sql, const QVariantList& binds = {});
    static Statement write(const QString& sql, const QVariantList& binds = {});
    // For the bank's own statements at opening (its checks, indexes and settings), whose
    // failure the caller turns into its own message or only logs.
    static Statement check(const QString& sql);

    // Runs `statements` (which run their own Statements) as one transaction, committed only
    // when they returned true and none of their statements failed, rolled back otherwise. The
    // failure, and a rollback that failed after it, is told once as a failed save and returned;
    // no error when it was committed. Inside a running transaction it joins that one.
    static QSqlError transaction(const std::function<bool()>& statements);

    bool ok() const { return !failure.isValid(); }
    const QSqlError& error() const { return failure; }
    // The next row; false after the last one or on a failure, which error() then holds.
    bool next();
    QVariant value(const QString& column) const { return query.value(column); }
    QVariant value(int column) const { return query.value(column); }
    // The current row, for the readers of whole records.
    const QSqlQuery& row() const { return query; }
    int rowsAffected() const { return query.numRowsAffected(); }

private:
    enum class Kind { Read, Write, Check };
    Statement(Kind kind, const QString& sql, const QVariantList& binds);
    void fail(const QSqlError& error);

    Kind kind;
    QString sql;
    QSqlQuery query;
    QSqlError failure;
};

// What a store read: the value, and the error that stopped the read (already told to the
// student). A value read with an error is incomplete and is not the bank's contents: a page
// does not show it as an empty section nor store over it.
template <typename T> struct StoreResult {
    T value{};
    QSqlError error;
    bool ok() const { return !error.isValid(); }
};
