/*
 * Tells what a pool holds and how far the student got, and records that progress. The pool queries
 * share poolCondition(), which builds the WHERE text and its binds together; the answer filter's
 * text from QuestionStore is appended after it and adds no binds. Group progress is kept apart, in
 * the group columns of QUESTION_TYPE_INFO, and resetProgress() clears it together with the
 * answers.
 */
#include "PracticeStore.h"

#include "Statement.h"
#include "StoredAnswer.h"

namespace PracticeStore {

// Rows read before a failure stay in value, so a caller has to look at error to know whether the
// list is complete.
StoreResult<QVector<GroupRow>> groupRows() {
    StoreResult<QVector<GroupRow>> rows;
    Statement query = Statement::read(
        QStringLiteral("SELECT question_type_name, group_1, group_2, group_3, group_4, group_5 "
                       "FROM QUESTION_TYPE_INFO"));
    while (query.next()) {
        GroupRow row;
        row.name = query.value(QStringLiteral("question_type_name")).toString();
        // The columns count from 1 and the array from 0: flags[0] holds group_1 and flags[4] holds
        // group_5.
        for (int n = 0; n < Groups; ++n)
            row.flags[n] = query.value(QStringLiteral("group_%1").arg(n + 1)).toString();
        rows.value.append(row);
    }
    rows.error = query.error();
    return rows;
}

namespace {
// The pool's range and the level as offers() and answeredRows() take them, bound in this order.
QString poolCondition(int pool, int level, QVariantList& binds) {
    // Pool 2 binds 2000 and 3000; the upper bound is exclusive, so 3000 itself belongs to pool 3.
    binds << pool * 1000 << pool * 1000 + 1000;
    QString sql = QStringLiteral("WHERE q_from >= ? AND q_from < ?");
    // The level's placeholder comes third, so its value must be added after the range. A level of
    // 0 or 5 adds neither text nor value, which keeps the two in step.
    if (level >= 1 && level <= 4) {
        sql += QStringLiteral(" AND q_level = ?");
        binds << level;
    }
    return sql;
}
} // namespace

// COUNT(DISTINCT ...) skips NULL, hence the IFNULL: rows with q_passage NULL, 12 and 12 give 3
// questions and 2 passages, where a plain count would give 1 passage. A q_from without matching
// questions gets no Offer at all.
QVector<Offer> offers(int pool, QuestionStore::AnswerFilter filter, int level) {
    QVector<Offer> rows;
    QVariantList binds;
    const QString where = poolCondition(pool, level, binds);
    // A question without a passage counts as passage 0, as the quiz draws it.
    Statement query = Statement::read(
        QStringLiteral("SELECT q_from, COUNT(*) AS questions, COUNT(DISTINCT IFNULL(q_passage, 0)) AS "
                       "passages FROM TQB_QUESTION_INFO %1%2 GROUP BY q_from")
            .arg(where, QuestionStore::answerCondition(filter)),
        binds);
    while (query.next()) {
        Offer offer;
        offer.qFrom = query.value(QStringLiteral("q_from")).toInt();
        offer.questions = query.value(QStringLiteral("questions")).toInt();
        offer.passages = query.value(QStringLiteral("passages")).toInt();
        rows.append(offer);
    }
    return rows;
}

QVector<AnsweredRow> answeredRows(int pool, int level) {
    QVector<AnsweredRow> rows;
    QVariantList binds;
    const QString where = poolCondition(pool, level, binds);
    Statement query = Statement::read(
        QStringLiteral("SELECT q_from, q_passage, q_type, q_y_ans, q_ans FROM TQB_QUESTION_INFO %1%2")
            .arg(where, QuestionStore::answerCondition(QuestionStore::AnswerFilter::Answered)),
        binds);
    while (query.next()) {
        AnsweredRow row;
        row.qFrom = query.value(QStringLiteral("q_from")).toInt();
        // toInt() turns a NULL passage into 0, the number offers() counts it under.
        row.passageId = query.value(QStringLiteral("q_passage")).toInt();
        row.typeCode = query.value(QStringLiteral("q_type")).toString();
        row.answer = query.value(QStringLiteral("q_y_ans")).toString();
        row.key = query.value(QStringLiteral("q_ans")).toString();
        rows.append(row);
    }
    return rows;
}

bool markGroupDone(int typeId, int group) {
    // The group becomes part of a column name, which cannot be bound as a value, so its range is
    // checked before it reaches the SQL text.
    if (group < 1 || group > Groups)
        return false;
    return Statement::write(
               QStringLiteral("UPDATE QUESTION_TYPE_INFO SET group_%1=1 WHERE question_type_id = ?")
                   .arg(group),
               {typeId})
        .ok();
}

// The second UPDATE runs only if the first succeeded, and a false result rolls both back, so flags
// and answers are never cleared one without the other.
bool resetProgress() {
    return !Statement::transaction([] {
                return Statement::write(
                           QStringLiteral(
                               "UPDATE QUESTION_TYPE_INFO SET group_1 = 0, group_2 = 0, group_3 = 0, "
                               "group_4 = 0, group_5 = 0"))
                           .ok() &&
                       Statement::write(
                           QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = ? WHERE q_from >= 100"),
                           {StoredAnswer::notAnswered()})
                           .ok();
            }).isValid();
}

} // namespace PracticeStore
