#include "PracticeSelection.h"

#include "QuestionCategory.h"
#include "QuestionStore.h"

namespace PracticeSelection {

int typeOffset(int type) {
    static const int offsets[TypeCount] = {100, 200, 300, 400, 500, 600, 700, 450};
    return type >= 0 && type < TypeCount ? offsets[type] : 0;
}

int sourceCode(int pool, int type) {
    return pool * 1000 + typeOffset(type);
}

bool isPassageType(int type) {
    return type == RC || type == DI;
}

bool isValidSort(int sort) {
    return sort >= AllQuestions && sort <= AnsweredIncorrectly;
}

bool isValidDifficulty(int difficulty) {
    return difficulty >= 0 && difficulty <= 4;
}

bool isAnsweredIncorrectly(const Question& q) {
    return !q.q_y_ans.isEmpty() && !isAnswerCorrect(q.typeCode, q.q_y_ans, q.q_ans);
}

QVector<Question> matchingRows(int qFrom, const Conditions& conditions) {
    QuestionStore::AnswerFilter filter = QuestionStore::AnswerFilter::Any;
    if (conditions.sort == Unanswered)
        filter = QuestionStore::AnswerFilter::Unanswered;
    else if (conditions.sort == AnsweredIncorrectly)
        filter = QuestionStore::AnswerFilter::Answered;
    QVector<Question> rows;
    for (const Question& q : QuestionStore::loadPool(qFrom, filter, conditions.difficulty)) {
        // Which stored answers are wrong is the reports' rule, not a text comparison.
        if (conditions.sort != AnsweredIncorrectly || isAnsweredIncorrectly(q))
            rows.append(q);
    }
    return rows;
}

QVector<int> passagesOf(const QVector<Question>& rows) {
    QVector<int> passages;
    for (const Question& q : rows) {
        if (!passages.contains(q.passageId))
            passages.append(q.passageId);
    }
    return passages;
}

int availableCount(int pool, int type, const Conditions& conditions) {
    const QVector<Question> rows = matchingRows(sourceCode(pool, type), conditions);
    return isPassageType(type) ? passagesOf(rows).size() : rows.size();
}

int timeLimitMinutes(int index) {
    static const int minutes[] = {0, 5, 10, 15, 20, 25, 30, 35, 40, 60, 75};
    return index >= 0 && index <= 10 ? minutes[index] : 0;
}

} // namespace PracticeSelection
