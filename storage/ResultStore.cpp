/*
 * Reads questions for result lists, reports and review, and sets their notebook flag. Row lists go
 * through readRows() and both flag setters through storeCollect(), each taking a condition as SQL
 * text with its values as binds. Output parameters are reset before the query runs, so nothing
 * from an earlier call is left in them. The return value says whether the SQL worked, not whether
 * a row was found: a missing row gives true with empty outputs.
 */
#include "ResultStore.h"

#include "QuestionStore.h"
#include "Statement.h"

#include <QSqlRecord>

namespace ResultStore {

namespace {

// readRows() looks these columns up by name; one dropped here would get index -1 there and read as
// empty or 0.
const QString RowColumns =
    QStringLiteral("q_id, q_no, q_from, q_type, q_ans, q_y_ans, collect, q_level, q_note");

// SQLite's smallest limit on bound values is 999.
constexpr int IdsPerStatement = 500;

// The flag's placeholder comes first in the SQL, so its value goes in front of the condition's:
// setCollectByNo(101, 3, true) ends up binding 1, 101, 3. The list is taken by value, so the
// caller's own stays as it was.
bool storeCollect(const QString& where, QVariantList binds, bool collected) {
    binds.prepend(collected ? 1 : 0);
    return Statement::write(QStringLiteral("UPDATE TQB_QUESTION_INFO SET collect = ? WHERE ") + where, binds)
        .ok();
}

} // namespace

// The condition is joined into the SQL right after WHERE, so it may end with an ORDER BY, as
// sectionRows() does. Values belong in binds, in the order of their placeholders.
bool readRows(const QString& condition, const QVariantList& binds, int limit, QVector<Row>& rows) {
    rows.clear();
    Statement query = Statement::read(QStringLiteral("SELECT ") + RowColumns +
                                          QStringLiteral(" FROM TQB_QUESTION_INFO WHERE ") + condition,
                                      binds);
    // Column positions are looked up once here rather than by name for every row. After a failed
    // statement they are all -1, but next() then returns false at once and they are not used.
    const QSqlRecord record = query.row().record();
    const int id = record.indexOf(QStringLiteral("q_id")), no = record.indexOf(QStringLiteral("q_no")),
              from = record.indexOf(QStringLiteral("q_from")),
              type = record.indexOf(QStringLiteral("q_type")), ans = record.indexOf(QStringLiteral("q_ans")),
              yAns = record.indexOf(QStringLiteral("q_y_ans")),
              collect = record.indexOf(QStringLiteral("collect")),
              level = record.indexOf(QStringLiteral("q_level")),
              note = record.indexOf(QStringLiteral("q_note"));
    // The limit is tested before next(), so no row beyond it is fetched; a limit of 0 gives no
    // rows but still tells whether the statement ran.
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
    // Also false when fetching broke off midway; the rows read until then stay in the list.
    return query.ok();
}

// A first of 11 with a count of 10 takes q_no 11 to 20. The count is also the limit, so rows
// sharing a q_no cannot make the list longer than asked.
bool sectionRows(int qFrom, int first, int count, QVector<Row>& rows) {
    return readRows(QStringLiteral("q_from = ? AND q_no >= ? AND q_no < ? ORDER BY q_no"),
                    {qFrom, first, first + count}, qMax(0, count), rows);
}

bool marks(const QVector<int>& ids, QHash<int, Marks>& result) {
    result.clear();
    // Each batch needs its own statement, as its number of placeholders may differ: 1200 ids run
    // as 500, 500 and 200. An empty list runs none and gives true.
    for (int begin = 0; begin < ids.size(); begin += IdsPerStatement) {
        const int n = qMin(IdsPerStatement, ids.size() - begin);
        // The first placeholder is written without a comma; the loop condition guarantees that
        // ids[begin] exists, so n is at least 1.
        QString places = QStringLiteral("?");
        QVariantList binds{ids[begin]};
        for (int i = 1; i < n; ++i) {
            places += QStringLiteral(",?");
            binds << ids[begin + i];
        }
        Statement query = Statement::read(
            QStringLiteral("SELECT q_id, collect, q_note FROM TQB_QUESTION_INFO WHERE q_id IN (") + places +
                QLatin1Char(')'),
            binds);
        const QSqlRecord record = query.row().record();
        const int id = record.indexOf(QStringLiteral("q_id")),
                  collect = record.indexOf(QStringLiteral("collect")),
                  note = record.indexOf(QStringLiteral("q_note"));
        // An id given twice still ends as one entry, since the hash is keyed by q_id.
        while (query.next())
            result.insert(query.value(id).toInt(),
                          {query.value(collect).toInt() != 0, !query.value(note).toString().isEmpty()});
        // A failed batch ends the work, and the entries of earlier batches stay in result, so
        // after false it may be incomplete.
        if (!query.ok())
            return false;
    }
    return true;
}

bool setCollect(int qId, bool collected) {
    return storeCollect(QStringLiteral("q_id = ?"), {qId}, collected);
}

// Addresses the question by its place instead of its q_id; every row with that q_from and q_no
// gets the flag.
bool setCollectByNo(int qFrom, int qNo, bool collected) {
    return storeCollect(QStringLiteral("q_from = ? AND q_no = ?"), {qFrom, qNo}, collected);
}

bool mockTestName(int testId, QString& name) {
    name.clear();
    Statement query = Statement::read(
        QStringLiteral("SELECT mock_test_name FROM TQB_MOCK_TEST_INFO WHERE mock_test_id = ?"), {testId});
    if (query.next())
        name = query.value(QStringLiteral("mock_test_name")).toString();
    return query.ok();
}

bool mockTestNames(QHash<int, QString>& names) {
    names.clear();
    Statement query =
        Statement::read(QStringLiteral("SELECT mock_test_id, mock_test_name FROM TQB_MOCK_TEST_INFO"));
    while (query.next())
        names.insert(query.value(QStringLiteral("mock_test_id")).toInt(),
                     query.value(QStringLiteral("mock_test_name")).toString());
    return query.ok();
}

bool questionType(int typeId, QString& name, QString& code) {
    name.clear();
    code.clear();
    Statement query = Statement::read(QStringLiteral("SELECT question_type_name, question_type_code FROM "
                                                     "QUESTION_TYPE_INFO WHERE question_type_id = ?"),
                                      {typeId});
    // No row leaves both texts empty with a true result; false is kept for a failed read.
    if (query.next()) {
        name = query.value(QStringLiteral("question_type_name")).toString();
        code = query.value(QStringLiteral("question_type_code")).toString();
    }
    return query.ok();
}

bool essay(int qFrom, int qNo, Essay& essay) {
    essay = Essay();
    Statement query = Statement::read(
        QStringLiteral(
            "SELECT q_stem, q_ans, q_y_ans, collect FROM TQB_QUESTION_INFO WHERE q_from = ? AND q_no = ?"),
        {qFrom, qNo});
    if (query.next()) {
        // Set only when a row was read, so a question whose answer is still empty can be told from
        // one that does not exist.
        essay.found = true;
        essay.prompt = query.value(QStringLiteral("q_stem")).toString();
        essay.sample = query.value(QStringLiteral("q_ans")).toString();
        essay.answer = query.value(QStringLiteral("q_y_ans")).toString();
        essay.collected = query.value(QStringLiteral("collect")).toInt() != 0;
    }
    return query.ok();
}

bool reviewQuestion(int qId, Question& q, bool& collected, bool& found) {
    q = Question();
    collected = false;
    found = false;
    // Uses QuestionStore's own column list, because fromRow() reads its columns by name and needs
    // all of them in the row.
    Statement query =
        Statement::read(QuestionStore::selectQuestions() + QStringLiteral("WHERE q_id = ?"), {qId});
    if (query.next()) {
        found = true;
        q = QuestionStore::fromRow(query.row());
        // The review shows no difficulty.
        q.q_level = 0;
        // fromRow() does not carry the notebook flag, so it is read here while the query still
        // stands on the row.
        collected = query.value(QStringLiteral("collect")).toInt() != 0;
    }
    return query.ok();
}

} // namespace ResultStore
