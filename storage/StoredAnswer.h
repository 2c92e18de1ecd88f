#pragma once

#include <QString>
#include <QVariant>

// How the student's answer is kept in q_y_ans: "not answered" is NULL, whatever empty text
// the page holds; every write of q_y_ans binds one of these.
namespace StoredAnswer {

QVariant notAnswered();
QVariant of(const QString& answer);
// The condition on q_y_ans of a question not answered, for the readers that select by it;
// older banks may hold an empty text there.
QString unansweredCondition();

} // namespace StoredAnswer
