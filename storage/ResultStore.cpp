#include "ResultStore.h"

#include "QuestionStore.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace ResultStore {

namespace {

QString failure;

bool failed(const QSqlQuery& query, const char* what) {
    failure = QStringLiteral("%1: %2").arg(QLatin1String(what), query.lastError().text());
    return false;
}

bool run(QSqlQuery& query, const char* what) {
    return query.exec() || failed(query, what);
}

bool prepare(QSqlQuery& query, const QString& sql, const char* what) {
    return query.prepare(sql) || failed(query, what);
}

const QString RowColumns =
    QStringLiteral("q_id, q_no, q_from, q_type, q_ans, q_y_ans, collect, q_level, q_note");

// SQLite's smallest limit on bound values is 999.
constexpr int IdsPerStatement = 500;

} // namespace

QString lastError() {
    return failure;
}

bool readRows(const QString& condition, const QVariantList& binds, const char* what, int limit,
              QVector<Row>& rows) {
    rows.clear();
    QSqlQuery query;
    query.setForwardOnly(true);
    if (!prepare(query,
                 QStringLiteral("SELECT ") + RowColumns + QStringLiteral(" FROM TQB_QUESTION_INFO WHERE ") +
                     condition,
                 what))
        return false;
    for (const QVariant& value : binds)
        query.addBindValue(value);
    if (!run(query, what))
        return false;
    const QSqlRecord record = query.record();
    const int id = record.indexOf(QStringLiteral("q_id")), no = record.indexOf(QStringLiteral("q_no")),
              from = record.indexOf(QStringLiteral("q_from")),
              type = record.indexOf(QStringLiteral("q_type")), ans = record.indexOf(QStringLiteral("q_ans")),
              yAns = record.indexOf(QStringLiteral("q_y_ans")),
              collect = record.indexOf(QStringLiteral("collect")),
              level = record.indexOf(QStringLiteral("q_level")),
              note = record.indexOf(QStringLiteral("q_note"));
    while (rows.size() < limit && query.next()) {
        Row row;
        row.q_id = query.value(id).toInt();
        row.q_no = query.value(no).toInt();
        row.q_from = query.value(from).toInt();
        row.typeCode = query.value(type).toString();
        row.q_ans = query.value(ans).toString();
        row.q_y_ans = query.value(yAns).toString();
        row.collect = query.value(collect).toInt();
        row.q_level = query.value(level).toInt();
        row.q_note = query.value(note).toString();
        rows.append(row);
    }
    return !query.lastError().isValid() || failed(query, what);
}

bool sectionRows(int qFrom, int first, int count, QVector<Row>& rows) {
    return readRows(QStringLiteral("q_from = ? AND q_no >= ? AND q_no < ? ORDER BY q_no"),
                    {qFrom, first, first + count}, "reading a section's results", qMax(0, count), rows);
}

bool marks(const QVector<int>& ids, QHash<int, Marks>& result) {
    const char* what = "reading the notebook flags and notes";
    result.clear();
    for (int begin = 0; begin < ids.size(); begin += IdsPerStatement) {
        const int n = qMin(IdsPerStatement, ids.size() - begin);
        QString places = QStringLiteral("?");
        for (int i = 1; i < n; ++i)
            places += QStringLiteral(",?");
        QSqlQuery query;
        query.setForwardOnly(true);
        if (!prepare(query,
                     QStringLiteral("SELECT q_id, collect, q_note FROM TQB_QUESTION_INFO WHERE q_id IN (") +
                         places + QLatin1Char(')'),
                     what))
            return false;
        for (int i = 0; i < n; ++i)
            query.addBindValue(ids[begin + i]);
        if (!run(query, what))
            return false;
        const QSqlRecord record = query.record();
        const int id = record.indexOf(QStringLiteral("q_id")),
                  collect = record.indexOf(QStringLiteral("collect")),
                  note = record.indexOf(QStringLiteral("q_note"));
        while (query.next())
            result.insert(query.value(id).toInt(),
                          {query.value(collect).toInt() != 0, !query.value(note).toString().isEmpty()});
        if (query.lastError().isValid())
            return failed(query, what);
    }
    return true;
}

bool setCollect(int qId, bool collected) {
    const char* what = "storing the notebook flag";
    QSqlQuery query;
    if (!prepare(query, QStringLiteral("UPDATE TQB_QUESTION_INFO SET collect = ? WHERE q_id = ?"), what))
        return false;
    query.addBindValue(collected ? 1 : 0);
    query.addBindValue(qId);
    return run(query, what);
}

bool setCollectByNo(int qFrom, int qNo, bool collected) {
    const char* what = "storing the notebook flag";
    QSqlQuery query;
    if (!prepare(query,
                 QStringLiteral("UPDATE TQB_QUESTION_INFO SET collect = ? WHERE q_from = ? AND q_no = ?"),
                 what))
        return false;
    query.addBindValue(collected ? 1 : 0);
    query.addBindValue(qFrom);
    query.addBindValue(qNo);
    return run(query, what);
}

bool mockTestName(int testId, QString& name) {
    const char* what = "reading the mock test's name";
    name.clear();
    QSqlQuery query;
    if (!prepare(query,
                 QStringLiteral("SELECT mock_test_name FROM TQB_MOCK_TEST_INFO WHERE mock_test_id = ?"),
                 what))
        return false;
    query.addBindValue(testId);
    if (!run(query, what))
        return false;
    if (query.next())
        name = query.value(QStringLiteral("mock_test_name")).toString();
    return !query.lastError().isValid() || failed(query, what);
}

bool mockTestNames(QHash<int, QString>& names) {
    const char* what = "reading the mock tests' names";
    names.clear();
    QSqlQuery query;
    query.setForwardOnly(true);
    if (!prepare(query, QStringLiteral("SELECT mock_test_id, mock_test_name FROM TQB_MOCK_TEST_INFO"),
                 what) ||
        !run(query, what))
        return false;
    while (query.next())
        names.insert(query.value(QStringLiteral("mock_test_id")).toInt(),
                     query.value(QStringLiteral("mock_test_name")).toString());
    return !query.lastError().isValid() || failed(query, what);
}

bool questionType(int typeId, QString& name, QString& code) {
    const char* what = "reading the question type";
    name.clear();
    code.clear();
    QSqlQuery query;
    if (!prepare(query,
                 QStringLiteral("SELECT question_type_name, question_type_code FROM QUESTION_TYPE_INFO "
                                "WHERE question_type_id = ?"),
                 what))
        return false;
    query.addBindValue(typeId);
    if (!run(query, what))
        return false;
    if (query.next()) {
        name = query.value(QStringLiteral("question_type_name")).toString();
        code = query.value(QStringLiteral("question_type_code")).toString();
    }
    return !query.lastError().isValid() || failed(query, what);
}

bool essay(int qFrom, int qNo, Essay& essay) {
    const char* what = "reading the essay";
    essay = Essay();
    QSqlQuery query;
    if (!prepare(query,
                 QStringLiteral("SELECT q_stem, q_ans, q_y_ans, collect FROM TQB_QUESTION_INFO "
                                "WHERE q_from = ? AND q_no = ?"),
                 what))
        return false;
    query.addBindValue(qFrom);
    query.addBindValue(qNo);
    if (!run(query, what))
        return false;
    if (query.next()) {
        essay.found = true;
        essay.prompt = query.value(QStringLiteral("q_stem")).toString();
        essay.sample = query.value(QStringLiteral("q_ans")).toString();
        essay.answer = query.value(QStringLiteral("q_y_ans")).toString();
        essay.collected = query.value(QStringLiteral("collect")).toInt() != 0;
    }
    return !query.lastError().isValid() || failed(query, what);
}

bool reviewQuestion(int qId, Question& q, bool& collected, bool& found) {
    const char* what = "reading the question";
    q = Question();
    collected = false;
    found = false;
    QSqlQuery query;
    if (!prepare(query, QuestionStore::selectQuestions() + QStringLiteral("WHERE q_id = ?"), what))
        return false;
    query.addBindValue(qId);
    if (!run(query, what))
        return false;
    if (query.next()) {
        found = true;
        q = QuestionStore::fromRow(query);
        // The review shows no difficulty.
        q.q_level = 0;
        collected = query.value(QStringLiteral("collect")).toInt() != 0;
    }
    return !query.lastError().isValid() || failed(query, what);
}

} // namespace ResultStore
