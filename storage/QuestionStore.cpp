#include "QuestionStore.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace QuestionStore {

Question fromRow(const QSqlQuery& query) {
    Question q;
    q.q_id = query.value(0).toInt();
    q.q_no = query.value(1).toInt();
    q.q_from = query.value(2).toInt();
    q.typeCode = query.value(3).toString();
    q.stem = query.value(4).toString();
    q.tips = query.value(5).toString();
    q.passageId = query.value(6).toInt();
    for (int i = 0; i < 8; ++i) {
        const QString option = query.value(7 + i).toString();
        if (option.isEmpty())
            break;
        q.options[i] = option;
    }
    q.q_ans = query.value(15).toString();
    q.explanation = query.value(16).toString();
    q.q_y_ans = query.value(17).toString();
    q.marked = query.value(18).toInt();
    q.q_level = query.value(20).toInt();
    const int noteColumn = query.record().indexOf(QStringLiteral("q_note"));
    if (noteColumn >= 0)
        q.q_note = query.value(noteColumn).toString();
    return q;
}

QVector<Question> loadRange(int qFrom, int qNo, int count) {
    QVector<Question> list;
    QSqlQuery query;
    query.prepare(QStringLiteral(
        "SELECT * FROM TQB_QUESTION_INFO WHERE q_from = ? AND q_no >= ? AND q_no < ? ORDER BY q_no"));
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
    query.prepare(QStringLiteral("SELECT * FROM TQB_QUESTION_INFO WHERE q_id = ?"));
    query.addBindValue(qId);
    if (query.exec() && query.next())
        return fromRow(query);
    return Question();
}

QVector<Question> loadPool(int qFrom, AnswerFilter filter, int level) {
    QString sql = QStringLiteral("SELECT * FROM TQB_QUESTION_INFO WHERE q_from = ?");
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
    query.prepare(QStringLiteral("SELECT * FROM TQB_QUESTION_INFO WHERE q_from = ? AND q_passage = ?"));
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
