/*
 * Turns rows of the question table into Question records and writes the student's answers back.
 * The loaders start from one shared column list and pass each row through fromRow(); they differ
 * in their WHERE and ORDER BY. Both writers convert the answer with StoredAnswer::of(), and
 * answerCondition() takes its SQL from StoredAnswer too, so the form of an unanswered question is
 * left to that one place.
 */
#include "QuestionStore.h"

#include "Statement.h"
#include "StoredAnswer.h"

#include <QSqlQuery>
#include <QVariant>

namespace QuestionStore {

// Ends with a space because callers append their WHERE directly. A column that fromRow() reads
// must be listed here, otherwise its field silently becomes empty or 0.
static const QString Columns = QStringLiteral(
    "SELECT q_id, q_no, q_from, q_type, q_stem, q_tips, q_passage, q_option_a, q_option_b, q_option_c, "
    "q_option_d, q_option_e, q_option_f, q_option_g, q_option_h, q_ans, q_explanation, q_y_ans, q_mark, "
    "collect, q_level, q_note FROM TQB_QUESTION_INFO ");

const QString& selectQuestions() {
    return Columns;
}

// NULL columns become empty texts or 0. The collect column is selected but not put into the
// record; ResultStore::reviewQuestion() reads it from the row itself.
Question fromRow(const QSqlQuery& query) {
    const auto text = [&query](const char* column) { return query.value(QLatin1String(column)).toString(); };
    const auto number = [&query](const char* column) { return query.value(QLatin1String(column)).toInt(); };
    Question q;
    q.q_id = number("q_id");
    q.q_no = number("q_no");
    q.q_from = number("q_from");
    q.typeCode = text("q_type");
    q.stem = text("q_stem");
    q.tips = text("q_tips");
    q.passageId = number("q_passage");
    static const char* const options[8] = {"q_option_a", "q_option_b", "q_option_c", "q_option_d",
                                           "q_option_e", "q_option_f", "q_option_g", "q_option_h"};
    // Options are taken up to the first empty one: with texts in a, b and d but none in c, the
    // loop stops at c and d is left out.
    for (int i = 0; i < 8; ++i) {
        const QString option = text(options[i]);
        if (option.isEmpty())
            break;
        q.options[i] = option;
    }
    q.q_ans = text("q_ans");
    q.explanation = text("q_explanation");
    q.q_y_ans = text("q_y_ans");
    q.marked = number("q_mark");
    q.q_level = number("q_level");
    q.q_note = text("q_note");
    return q;
}

// A qNo of 5 with a count of 3 takes q_no 5, 6 and 7.
StoreResult<QVector<Question>> loadRange(int qFrom, int qNo, int count) {
    StoreResult<QVector<Question>> list;
    Statement query =
        Statement::read(Columns + QStringLiteral("WHERE q_from = ? AND q_no >= ? AND q_no < ? ORDER BY q_no"),
                        {qFrom, qNo, qNo + count});
    // The size is tested first, so no row is fetched beyond count, even if several rows share a
    // q_no; a count of 0 or less gives an empty list.
    while (list.value.size() < count && query.next())
        list.value.append(fromRow(query.row()));
    list.error = query.error();
    return list;
}

// A missing question and a failed read both give the empty record; the error separates them.
StoreResult<Question> loadByNo(int qFrom, int qNo) {
    const StoreResult<QVector<Question>> one = loadRange(qFrom, qNo, 1);
    return {one.value.isEmpty() ? Question() : one.value.first(), one.error};
}

// Here the empty record stands for a missing id and a failed read alike, as no error is returned.
Question loadById(int qId) {
    Statement query = Statement::read(Columns + QStringLiteral("WHERE q_id = ?"), {qId});
    return query.next() ? fromRow(query.row()) : Question();
}

QString answerCondition(AnswerFilter filter) {
    if (filter == AnswerFilter::Unanswered)
        return QStringLiteral(" AND ") + StoredAnswer::unansweredCondition();
    if (filter == AnswerFilter::Answered)
        return QStringLiteral(" AND NOT ") + StoredAnswer::unansweredCondition();
    return QString();
}

// The answer condition stands between the two placeholders but brings no value, so q_from and then
// the level remain the right bind order.
QVector<Question> loadPool(int qFrom, AnswerFilter filter, int level) {
    QString sql = Columns + QStringLiteral("WHERE q_from = ?") + answerCondition(filter);
    QVariantList binds{qFrom};
    if (level >= 1 && level <= 4) {
        sql += QStringLiteral(" AND q_level = ?");
        binds << level;
    }
    // Stored order is the order of q_no, whichever index the bank reads by.
    sql += QStringLiteral(" ORDER BY q_no, q_id");
    QVector<Question> rows;
    Statement query = Statement::read(sql, binds);
    while (query.next())
        rows.append(fromRow(query.row()));
    return rows;
}

// SQL equality does not match NULL, so questions whose q_passage is NULL are not found, whatever
// id is passed. The q_id as second sort key fixes the order of equal q_no.
QVector<Question> loadPassage(int qFrom, int passageId) {
    QVector<Question> rows;
    Statement query =
        Statement::read(Columns + QStringLiteral("WHERE q_from = ? AND q_passage = ? ORDER BY q_no, q_id"),
                        {qFrom, passageId});
    while (query.next())
        rows.append(fromRow(query.row()));
    return rows;
}

// The result tells whether the statement ran; a q_from and q_no that match no row change nothing
// and still give true.
bool saveAnswer(int qFrom, int qNo, const QString& answer) {
    return Statement::write(
               QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = ? WHERE q_from = ? AND q_no = ?"),
               {StoredAnswer::of(answer), qFrom, qNo})
        .ok();
}

// PracticeLog calls this inside its transaction and passes a false on, which undoes the log change
// made with it.
bool saveAnswerById(int qId, const QString& answer) {
    return Statement::write(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = ? WHERE q_id = ?"),
                            {StoredAnswer::of(answer), qId})
        .ok();
}

} // namespace QuestionStore
