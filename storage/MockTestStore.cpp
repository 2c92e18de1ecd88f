/*
 * Reads and updates the mock tests' rows: name, saved position and mode. Reads go through
 * Statement::read and fromRow; single updates go through write, and updates that must stand or
 * fall together are passed to whole. Answers are saved by QuestionStore, with the test's id as the
 * first argument, inside the same transaction as the position.
 */
#include "MockTestStore.h"

#include "QuestionStore.h"
#include "Statement.h"
#include "StoredAnswer.h"

#include <functional>

namespace MockTestStore {

namespace {

// fromRow looks these up by name, so a field added there needs its column here.
const QString columns =
    QStringLiteral("mock_test_id, mock_test_name, mock_test_last_session, mock_test_last_step, "
                   "mock_test_last_second, mode");

// One write, or several as one transaction; a failure has been told to the student.
bool write(const QString& sql, const QVariantList& binds) {
    return Statement::write(sql, binds).ok();
}

// The transaction returns an error object; an invalid one means that nothing went wrong.
bool whole(const std::function<bool()>& statements) {
    return !Statement::transaction(statements).isValid();
}

TestRow fromRow(const Statement& query) {
    TestRow row;
    row.id = query.value(QStringLiteral("mock_test_id")).toInt();
    row.name = query.value(QStringLiteral("mock_test_name")).toString();
    row.lastSession = query.value(QStringLiteral("mock_test_last_session")).toInt();
    row.lastStep = query.value(QStringLiteral("mock_test_last_step")).toInt();
    row.lastSecond = query.value(QStringLiteral("mock_test_last_second")).toInt();
    row.mode = query.value(QStringLiteral("mode")).toInt();
    return row;
}

} // namespace

QVector<TestRow> loadAll() {
    QVector<TestRow> rows;
    Statement query = Statement::read(
        QStringLiteral("SELECT %1 FROM TQB_MOCK_TEST_INFO ORDER BY mock_test_order").arg(columns));
    // The limit is tested first, so no row beyond MaxListed is fetched.
    while (rows.size() < MaxListed && query.next())
        rows.append(fromRow(query));
    return rows;
}

// Without a row, the result carries the requested id and otherwise default fields, so callers need
// the error to notice a failed read.
StoreResult<TestRow> load(int testId) {
    Statement query = Statement::read(
        QStringLiteral("SELECT %1 FROM TQB_MOCK_TEST_INFO WHERE mock_test_id = ?").arg(columns), {testId});
    StoreResult<TestRow> row;
    if (query.next())
        row.value = fromRow(query);
    else
        row.value.id = testId;
    row.error = query.error();
    return row;
}

StoreResult<int> mode(int testId) {
    Statement query = Statement::read(
        QStringLiteral("SELECT mode FROM TQB_MOCK_TEST_INFO WHERE mock_test_id = ?"), {testId});
    // A missing row gives 0, not the column's default of -1.
    const int stored = query.next() ? query.value(QStringLiteral("mode")).toInt() : 0;
    return {stored, query.error()};
}

QString tipText(int tipsId) {
    Statement query =
        Statement::read(QStringLiteral("SELECT tips_text FROM TQB_TIPS_INFO WHERE tips_id = ?"), {tipsId});
    // No row and a failed read both give an empty text.
    return query.next() ? query.value(QStringLiteral("tips_text")).toString() : QString();
}

bool setMode(int testId, int mode) {
    return write(QStringLiteral("UPDATE TQB_MOCK_TEST_INFO SET mode = ? WHERE mock_test_id = ?"),
                 {mode, testId});
}

// Step and second are reset in the same statement as the page, so a position from the previous
// page is never paired with the new one.
bool enterPage(int testId, int page) {
    return write(
        QStringLiteral("UPDATE TQB_MOCK_TEST_INFO SET mock_test_last_session = ?, mock_test_last_step = 0, "
                       "mock_test_last_second = 0 WHERE mock_test_id = ?"),
        {page, testId});
}

bool saveResume(int testId, int step, int second) {
    return write(
        QStringLiteral("UPDATE TQB_MOCK_TEST_INFO SET mock_test_last_step = ?, mock_test_last_second = ? "
                       "WHERE mock_test_id = ?"),
        {step, second, testId});
}

// Leaves the step as stored, unlike saveResume.
bool saveSecond(int testId, int second) {
    return write(
        QStringLiteral("UPDATE TQB_MOCK_TEST_INFO SET mock_test_last_second = ? WHERE mock_test_id = ?"),
        {second, testId});
}

bool saveSection(int testId, int qNo, const QString& answer, int step, int second) {
    // Question numbers below 1 mean there is no answer to store: with qNo 0, step 4 and second 90,
    // only the position is written.
    if (qNo <= 0)
        return saveResume(testId, step, second);
    // If the answer fails, && skips the position, so the saved step cannot move past an unsaved
    // answer.
    return whole(
        [&] { return QuestionStore::saveAnswer(testId, qNo, answer) && saveResume(testId, step, second); });
}

bool saveEssay(int testId, int qNo, const QString& storedEssay, int second) {
    return whole(
        [&] { return QuestionStore::saveAnswer(testId, qNo, storedEssay) && saveSecond(testId, second); });
}

// Clears position, mode and answers together, so a test never restarts with old answers left in
// place. Only q_y_ans is reset on the questions; their marks, notes and collect flags stay.
bool redo(int testId) {
    return whole([&] {
        return write(QStringLiteral(
                         "UPDATE TQB_MOCK_TEST_INFO SET mock_test_last_session = 0, mock_test_last_step = 0, "
                         "mock_test_last_second = 0, mode = -1 WHERE mock_test_id = ?"),
                     {testId}) &&
               write(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = ? WHERE q_from = ?"),
                     {StoredAnswer::notAnswered(), testId});
    });
}

} // namespace MockTestStore
