#include "MockTestStore.h"

#include "QuestionStore.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <functional>

namespace MockTestStore {

namespace {

bool run(const QString& sql, const QVariantList& binds)
{
    QSqlQuery query;
    if (!query.prepare(sql))
        return false;
    for (const QVariant& value : binds)
        query.addBindValue(value);
    return query.exec();
}

// Runs the statements as one transaction; a bank that cannot start one still gets
// them in order.
bool inTransaction(const std::function<bool()>& statements)
{
    QSqlDatabase db = QSqlDatabase::database();
    const bool started = db.transaction();
    const bool ok = statements();
    if (!started)
        return ok;
    if (ok && db.commit())
        return true;
    db.rollback();
    return false;
}

TestRow fromRow(const QSqlQuery& query)
{
    TestRow row;
    row.id = query.value(QStringLiteral("mock_test_id")).toInt();
    row.name = query.value(1).toString();
    row.lastSession = query.value(2).toInt();
    row.lastStep = query.value(3).toInt();
    row.lastSecond = query.value(4).toInt();
    row.mode = query.value(QStringLiteral("mode")).toInt();
    return row;
}

const QString resumeUpdate =
    QStringLiteral("UPDATE TQB_MOCK_TEST_INFO SET mock_test_last_step = ?, mock_test_last_second = ? "
                   "WHERE mock_test_id = ?");
} // namespace

Progress progressOf(const TestRow& row)
{
    if (row.lastSession == 12)
        return Progress::Finished;
    if (row.lastSession == 0 && row.lastStep == 0)
        return Progress::NotStarted;
    return Progress::InProgress;
}

QVector<TestRow> loadAll()
{
    QVector<TestRow> rows;
    QSqlQuery query;
    if (!query.exec(QStringLiteral("SELECT * FROM TQB_MOCK_TEST_INFO ORDER BY mock_test_order")))
        return rows;
    while (rows.size() < MaxListed && query.next())
        rows.append(fromRow(query));
    return rows;
}

TestRow load(int testId)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT * FROM TQB_MOCK_TEST_INFO WHERE mock_test_id = ?"));
    query.addBindValue(testId);
    if (query.exec() && query.next())
        return fromRow(query);
    TestRow none;
    none.id = testId;
    return none;
}

int mode(int testId)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT mode FROM TQB_MOCK_TEST_INFO WHERE mock_test_id = ?"));
    query.addBindValue(testId);
    if (query.exec() && query.next())
        return query.value(0).toInt();
    return 0;
}

bool setMode(int testId, int mode)
{
    return run(QStringLiteral("UPDATE TQB_MOCK_TEST_INFO SET mode = ? WHERE mock_test_id = ?"), {mode, testId});
}

bool enterPage(int testId, int page)
{
    return run(QStringLiteral("UPDATE TQB_MOCK_TEST_INFO SET mock_test_last_session = ?, mock_test_last_step = 0, "
                              "mock_test_last_second = 0 WHERE mock_test_id = ?"),
               {page, testId});
}

bool saveSection(int testId, int qNo, const QString& answer, int step, int second)
{
    if (qNo <= 0)
        return run(resumeUpdate, {step, second, testId});
    return inTransaction([&] {
        return QuestionStore::saveAnswer(testId, qNo, answer) && run(resumeUpdate, {step, second, testId});
    });
}

bool saveEssay(int testId, int qNo, const QString& storedEssay, int second)
{
    return inTransaction([&] {
        return QuestionStore::saveAnswer(testId, qNo, storedEssay) &&
               run(QStringLiteral("UPDATE TQB_MOCK_TEST_INFO SET mock_test_last_second = ? WHERE mock_test_id = ?"),
                   {second, testId});
    });
}

bool redo(int testId)
{
    return inTransaction([&] {
        return run(QStringLiteral("UPDATE TQB_MOCK_TEST_INFO SET mock_test_last_session = 0, mock_test_last_step = 0, "
                                  "mock_test_last_second = 0, mode = -1 WHERE mock_test_id = ?"),
                   {testId}) &&
               run(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = NULL WHERE q_from = ?"), {testId});
    });
}

} // namespace MockTestStore
