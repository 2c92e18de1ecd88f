#pragma once

#include "Common.h"
#include "Statement.h"

#include <QVector>

class QSqlQuery;

// Reading question rows into records; every column is named.
namespace QuestionStore {

// Fills a record from a row of the store's question columns, read by name.
Question fromRow(const QSqlQuery& query);
// "SELECT <the question columns, collect among them> FROM TQB_QUESTION_INFO ", for a WHERE to follow.
const QString& selectQuestions();
// The questions of one q_from with qNo <= q_no < qNo + count, in q_no order.
StoreResult<QVector<Question>> loadRange(int qFrom, int qNo, int count);
// One question; an empty record when there is none.
StoreResult<Question> loadByNo(int qFrom, int qNo);
Question loadById(int qId);
// Which stored answers a pool's rows are read with.
enum class AnswerFilter { Any, Unanswered, Answered };
// The condition of a filter on q_y_ans, " AND ..." or empty, for a WHERE on the question table.
QString answerCondition(AnswerFilter filter);
// The rows of one q_from in stored order; a level of 1 to 4 keeps only that level.
QVector<Question> loadPool(int qFrom, AnswerFilter filter, int level);
// The rows of one passage of a q_from, in stored order.
QVector<Question> loadPassage(int qFrom, int passageId);
// The stored answer of one question, the one writer of an answer to q_y_ans: empty text
// stores "not answered" (StoredAnswer). A failure is told; inside a transaction it stops it.
bool saveAnswer(int qFrom, int qNo, const QString& answer);
bool saveAnswerById(int qId, const QString& answer);

} // namespace QuestionStore
