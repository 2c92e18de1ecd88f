/*
 * Keeps the attempt log and the questions' stored answers in step by changing both in one
 * transaction. Writing and withdrawing share store(): it first takes back the withdrawn attempts
 * and then stores the new one, if there is one, so the new answer wins when both touch the same
 * question. The attempt learns its log row only after the commit, and a later write with that row
 * updates it instead of adding another. Listing joins the log to the question table.
 */
#include "PracticeLog.h"

#include "QuestionStore.h"
#include "Statement.h"

namespace PracticeLog {

namespace {

// Runs inside the transaction of store(); returning false there undoes the rows already deleted
// and the answers already put back.
bool restore(const QVector<Attempt>& withdrawn) {
    // Latest first, so a question met twice gets back what it had before both.
    for (int i = withdrawn.size() - 1; i >= 0; --i) {
        // If question 7 was withdrawn twice, with an empty storedAnswer and then "A", "A" is
        // written first and the empty text last, which is the state before both attempts.
        const Attempt& a = withdrawn.at(i);
        // An attempt with row 0 has no log row to delete, but its question's answer is still put
        // back.
        if (a.row > 0 &&
            !Statement::write(QStringLiteral("DELETE FROM TQB_RECORD_INFO WHERE rowid = ?"), {a.row}).ok())
            return false;
        if (!QuestionStore::saveAnswerById(a.qId, a.storedAnswer))
            return false;
    }
    return true;
}

bool store(Attempt* attempt, const QVector<Attempt>& withdrawn) {
    // Works on a copy, so that an insert that is rolled back does not leave the attempt pointing
    // at a row the log does not have.
    qint64 row = attempt ? attempt->row : 0;
    const QSqlError error = Statement::transaction([&] {
        if (!restore(withdrawn))
            return false;
        if (!attempt)
            return true;
        // Year first and zero-padded, so that sorting the texts, as listPool() does, sorts by
        // time.
        const QString date = attempt->when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        // A null QString would be bound as NULL; the empty literal stores an empty text instead.
        const QString answer = attempt->answer.isNull() ? QStringLiteral("") : attempt->answer;
        if (row > 0) {
            if (!Statement::write(
                     QStringLiteral("UPDATE TQB_RECORD_INFO SET q_date = ?, q_answer = ? WHERE rowid = ?"),
                     {date, answer, row})
                     .ok())
                return false;
        } else {
            if (!Statement::write(QStringLiteral("INSERT INTO TQB_RECORD_INFO VALUES (?,?,?)"),
                                  {QString::number(attempt->qId), date, answer})
                     .ok())
                return false;
            // SQLite keeps this value per connection, so it has to be read before another insert
            // runs there.
            Statement inserted = Statement::read(QStringLiteral("SELECT last_insert_rowid()"));
            if (!inserted.next())
                return false;
            row = inserted.value(0).toLongLong();
        }
        return QuestionStore::saveAnswerById(attempt->qId, attempt->storedAnswer);
    });
    if (!error.isValid() && attempt)
        attempt->row = row;
    return !error.isValid();
}

} // namespace

bool write(Attempt& attempt, const QVector<Attempt>& withdrawn) {
    return store(&attempt, withdrawn);
}

bool withdraw(const QVector<Attempt>& withdrawn) {
    // Nothing to withdraw counts as success and opens no transaction.
    return withdrawn.isEmpty() || store(nullptr, withdrawn);
}

bool clear() {
    return !Statement::transaction([] {
                return Statement::write(QStringLiteral("DELETE FROM TQB_RECORD_INFO")).ok();
            }).isValid();
}

QVector<Entry> listPool(int pool, int limit) {
    QVector<Entry> entries;
    // Pool 3 takes q_from 3000 to 3999. SQLite does not reorder the tables of a CROSS JOIN, so the
    // log stays the outer loop and its date order can serve the ORDER BY.
    const int lower = pool * 1000;
    // Newest first along the log's date index, each attempt's question by its id.
    Statement query = Statement::read(
        QStringLiteral("SELECT r.q_id, r.q_date, r.q_answer, q.q_no, q.q_from, q.q_type, q.q_ans, q.q_note, "
                       "q.q_level, q.collect FROM TQB_RECORD_INFO r CROSS JOIN TQB_QUESTION_INFO q "
                       "ON r.q_id = q.q_id WHERE q.q_from >= ? AND q.q_from < ? "
                       "ORDER BY r.q_date DESC LIMIT ?"),
        {lower, lower + 1000, limit});
    while (query.next()) {
        Entry e;
        Question& q = e.question;
        q.q_id = query.value(QStringLiteral("q_id")).toInt();
        q.q_no = query.value(QStringLiteral("q_no")).toInt();
        q.q_from = query.value(QStringLiteral("q_from")).toInt();
        q.typeCode = query.value(QStringLiteral("q_type")).toString();
        q.q_ans = query.value(QStringLiteral("q_ans")).toString();
        q.q_note = query.value(QStringLiteral("q_note")).toString();
        q.q_level = query.value(QStringLiteral("q_level")).toInt();
        e.date = query.value(QStringLiteral("q_date")).toString();
        e.answer = query.value(QStringLiteral("q_answer")).toString();
        e.collected = query.value(QStringLiteral("collect")).toInt() != 0;
        entries.append(e);
    }
    return entries;
}

} // namespace PracticeLog
