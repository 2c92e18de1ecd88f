/*
 * Runs SQL statements, records their failures and decides when the student is told. A Statement
 * prepares, binds and executes in its constructor, so it has already run when read(), write() or
 * check() returns; next() then steps through the rows. Outside a transaction fail() reports at
 * once. Inside one it only keeps the first failure in state shared by all statements, and the
 * outermost transaction() reports once, after the rollback.
 */
#include "Statement.h"

#include "Database.h"

#include <QSqlDatabase>
#include <QtDebug>

namespace {

// The running transaction, if any, and the first failure of a statement inside it.
int transactionDepth = 0;
// Kept apart from the callback's result: even if a callback ignores a failed statement and returns
// true, transaction() finds the failure here and does not commit.
QSqlError transactionFailure;

QString textOf(const QSqlError& error) {
    const QString text = error.text().trimmed();
    return text.isEmpty() ? QStringLiteral("unknown error") : text;
}

// A failure that ends a transaction may already have made the bank undo it (a full disk, an
// I/O error); a ROLLBACK then finds nothing to undo, which is no second failure.
bool nothingToUndo(const QSqlError& error) {
    return error.databaseText().contains(QLatin1String("no transaction is active"));
}

} // namespace

Statement Statement::read(const QString& sql, const QVariantList& binds) {
    return Statement(Kind::Read, sql, binds);
}

Statement Statement::write(const QString& sql, const QVariantList& binds) {
    return Statement(Kind::Write, sql, binds);
}

Statement Statement::check(const QString& sql) {
    return Statement(Kind::Check, sql, {});
}

Statement::Statement(Kind kind, const QString& sql, const QVariantList& binds) : kind(kind), sql(sql) {
    // Must be set before the query runs. Rows are only walked forward, so Qt need not cache them.
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        fail(query.lastError());
        return;
    }
    for (const QVariant& value : binds)
        query.addBindValue(value);
    if (!query.exec())
        fail(query.lastError());
}

bool Statement::next() {
    if (!ok())
        return false;
    if (query.next())
        return true;
    // QSqlQuery::next() returns false both after the last row and on an error; only the error
    // marks the statement as failed.
    if (query.lastError().isValid())
        fail(query.lastError());
    return false;
}

void Statement::fail(const QSqlError& error) {
    // The checks on transactionFailure rely on isValid(), so an error the driver left blank is
    // replaced by a general one that counts as a failure.
    failure = error.isValid()
                  ? error
                  : QSqlError(QStringLiteral("the statement failed"), QString(), QSqlError::StatementError);
    // A failed check stays in its own object: it is not logged or reported and does not stop a
    // running transaction.
    if (kind == Kind::Check)
        return;
    if (transactionDepth > 0) {
        if (!transactionFailure.isValid())
            transactionFailure = failure;
        qWarning().noquote() << "bank: a statement of a transaction failed:" << sql << "-" << textOf(failure);
        return;
    }
    qWarning().noquote() << "bank: the statement that failed:" << sql;
    if (kind == Kind::Read)
        Database::reportReadFailure(textOf(failure));
    else
        Database::reportWriteFailure(textOf(failure));
}

QSqlError Statement::transaction(const std::function<bool()>& statements) {
    // A nested call joins the running transaction and neither commits nor rolls back. Its error
    // has to be turned into a false by the outer callback, because a nested callback that merely
    // returns false leaves nothing in transactionFailure.
    if (transactionDepth > 0) {
        if (statements() && !transactionFailure.isValid())
            return QSqlError();
        return transactionFailure.isValid()
                   ? transactionFailure
                   : QSqlError(QStringLiteral("the change stopped"), QString(), QSqlError::TransactionError);
    }
    // The false keeps Qt from opening the connection if it is closed.
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    transactionFailure = QSqlError();
    ++transactionDepth;
    // A bank that cannot start one still gets the statements in order; they fail on their own
    // if it cannot take them.
    const bool started = db.transaction();
    if (!started)
        qWarning().noquote() << "bank: a transaction could not start:" << textOf(db.lastError());
    const bool done = statements();
    --transactionDepth;
    // Copied and cleared before the commit, so the next transaction does not start with this one's
    // failure.
    QSqlError error = transactionFailure;
    transactionFailure = QSqlError();
    if (done && !error.isValid() && (!started || db.commit()))
        return QSqlError();
    // With no recorded failure, either the commit was refused and the connection knows why, or the
    // callback returned false of its own accord.
    if (!error.isValid())
        error = done
                    ? db.lastError()
                    : QSqlError(QStringLiteral("the change stopped"), QString(), QSqlError::TransactionError);
    // This also follows a refused commit, which can leave the transaction open.
    if (started && !db.rollback()) {
        const QSqlError undo = db.lastError();
        qWarning().noquote() << "bank: the rollback after a failed change failed:" << textOf(undo);
        // The first error keeps its place, type and code; the failed undo is only added to its
        // text.
        if (!nothingToUndo(undo))
            error =
                QSqlError(error.driverText(),
                          error.databaseText() + QStringLiteral("; undoing it failed too: ") + textOf(undo),
                          error.type(), error.nativeErrorCode());
    }
    Database::reportWriteFailure(textOf(error));
    return error;
}
