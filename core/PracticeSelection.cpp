/*
 * Turns the conditions of a selection into rows and counts. matchingRows() and availableCounts()
 * both judge wrong answers by isAnsweredIncorrectly(), so the numbers offered and the rows drawn
 * follow one rule; the other two sorts are left to the filter passed to the stores. sourceCode()
 * ties a pool and a type to a q_from, and availableCounts() inverts it by trying every type.
 */
#include "PracticeSelection.h"

#include "PracticeStore.h"
#include "QuestionCategory.h"
#include "QuestionStore.h"

#include <QSet>

namespace PracticeSelection {

int typeOffset(int type) {
    static const int offsets[TypeCount] = {100, 200, 300, 400, 500, 600, 700, 450};
    return type >= 0 && type < TypeCount ? offsets[type] : 0;
}

// Pool 2 and TC give 2 * 1000 + 600 = 2600. An unknown type has offset 0, so the result matches no
// type's code.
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

// An unanswered question counts as neither right nor wrong, so emptiness is tested before the key
// is consulted.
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
        // A list rather than a set, because the order decides which passage an index picks in a
        // draw.
        if (!passages.contains(q.passageId))
            passages.append(q.passageId);
    }
    return passages;
}

int availableCount(int pool, int type, const Conditions& conditions) {
    // value() gives 0 for a type outside the range. The whole pool is counted for this one number,
    // so for several types a single call of availableCounts() does less work.
    return availableCounts(pool, conditions).value(type);
}

QVector<int> availableCounts(int pool, const Conditions& conditions) {
    QVector<int> counts(TypeCount, 0);
    const auto typeOf = [pool](int qFrom) {
        for (int type = 0; type < TypeCount; ++type) {
            if (sourceCode(pool, type) == qFrom)
                return type;
        }
        return -1;
    };
    if (conditions.sort == AnsweredIncorrectly) {
        // Which stored answers are wrong is the reports' rule, judged here on the few
        // columns it needs.
        QSet<int> passages[TypeCount];
        for (const PracticeStore::AnsweredRow& row :
             PracticeStore::answeredRows(pool, conditions.difficulty)) {
            const int type = typeOf(row.qFrom);
            Question q;
            q.typeCode = row.typeCode;
            q.q_y_ans = row.answer;
            q.q_ans = row.key;
            if (type < 0 || !isAnsweredIncorrectly(q))
                continue;
            // Three wrong answers on one passage still make one passage, so the ids are gathered
            // in a set and counted after the loop.
            if (isPassageType(type))
                passages[type].insert(row.passageId);
            else
                ++counts[type];
        }
        for (int type = 0; type < TypeCount; ++type) {
            if (isPassageType(type))
                counts[type] = passages[type].size();
        }
        return counts;
    }
    const auto filter = conditions.sort == Unanswered ? QuestionStore::AnswerFilter::Unanswered
                                                      : QuestionStore::AnswerFilter::Any;
    for (const PracticeStore::Offer& offer : PracticeStore::offers(pool, filter, conditions.difficulty)) {
        const int type = typeOf(offer.qFrom);
        if (type >= 0)
            counts[type] = isPassageType(type) ? offer.passages : offer.questions;
    }
    return counts;
}

int timeLimitMinutes(int index) {
    // The steps are 5 minutes up to index 8; index 9 then jumps to 60 and index 10 to 75.
    static const int minutes[] = {0, 5, 10, 15, 20, 25, 30, 35, 40, 60, 75};
    return index >= 0 && index <= 10 ? minutes[index] : 0;
}

} // namespace PracticeSelection
