/*
 * Turns an empty answer into a null string value, and matches NULL and empty text as unanswered.
 */
#include "StoredAnswer.h"

namespace StoredAnswer {

QVariant notAnswered() {
    return QVariant(QVariant::String);
}

QVariant of(const QString& answer) {
    return answer.isEmpty() ? notAnswered() : QVariant(answer);
}

QString unansweredCondition() {
    return QStringLiteral("(q_y_ans ISNULL OR q_y_ans = '')");
}

} // namespace StoredAnswer
