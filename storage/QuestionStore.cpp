#include "QuestionStore.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace QuestionStore {

static const QString Columns = QStringLiteral(
    "SELECT q_id, q_no, q_from, q_type, q_stem, q_tips, q_passage, q_option_a, q_option_b, q_option_c, "
    "q_option_d, q_option_e, q_option_f, q_option_g, q_option_h, q_ans, q_explanation, q_y_ans, q_mark, "
    "collect, q_level, q_note FROM TQB_QUESTION_INFO ");

const QString& selectQuestions() {
    return Columns;
}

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

QVector<Question> loadRange(int qFrom, int qNo, int count) {
    QVector<Question> list;
    QSqlQuery query;
    query.prepare(Columns + QStringLiteral("WHERE q_from = ? AND q_no >= ? AND q_no < ? ORDER BY q_no"));
    query.addBindValue(qFrom);
    query.addBindValue(qNo);
    query.addBindValue(qNo + count);
    if (!query.exec())
        return list;
    while (query.next() && list.size() < count)
        list.append(fromRow(query));
    return list;
}

Question loadByNo(int qFrom, int qNo) {
    const QVector<Question> one = loadRange(qFrom, qNo, 1);
    return one.isEmpty() ? Question() : one.first();
}

Question loadById(int qId) {
    QSqlQuery query;
    query.prepare(Columns + QStringLiteral("WHERE q_id = ?"));
    query.addBindValue(qId);
    if (query.exec() && query.next())
        return fromRow(query);
    return Question();
}

QVector<Question> loadPool(int qFrom, AnswerFilter filter, int level) {
    QString sql = Columns + QStringLiteral("WHERE q_from = ?");
    if (filter == AnswerFilter::Unanswered)
        sql += QStringLiteral(" AND (q_y_ans ISNULL OR q_y_ans='')");
    else if (filter == AnswerFilter::Answered)
        sql += QStringLiteral(" AND q_y_ans NOTNULL AND q_y_ans<>''");
    const bool byLevel = level >= 1 && level <= 4;
    if (byLevel)
        sql += QStringLiteral(" AND q_level = ?");

    QVector<Question> rows;
    QSqlQuery query;
    query.prepare(sql);
    query.addBindValue(qFrom);
    if (byLevel)
        query.addBindValue(level);
    if (!query.exec())
        return rows;
    while (query.next())
        rows.append(fromRow(query));
    return rows;
}

QVector<Question> loadPassage(int qFrom, int passageId) {
    QVector<Question> rows;
    QSqlQuery query;
    query.prepare(Columns + QStringLiteral("WHERE q_from = ? AND q_passage = ?"));
    query.addBindValue(qFrom);
    query.addBindValue(passageId);
    if (query.exec()) {
        while (query.next())
            rows.append(fromRow(query));
    }
    return rows;
}

static QVariant storedAnswer(const QString& answer) {
    return answer.isEmpty() ? QVariant(QVariant::String) : QVariant(answer);
}

bool saveAnswer(int qFrom, int qNo, const QString& answer) {
    QSqlQuery query;
    query.prepare(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = ? WHERE q_from = ? AND q_no = ?"));
    query.addBindValue(storedAnswer(answer));
    query.addBindValue(qFrom);
    query.addBindValue(qNo);
    return query.exec();
}

bool saveAnswerById(int qId, const QString& answer) {
    QSqlQuery query;
    query.prepare(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = ? WHERE q_id = ?"));
    query.addBindValue(storedAnswer(answer));
    query.addBindValue(qId);
    return query.exec();
}

} // namespace QuestionStore
