/*
 * Draws a quiz by striding through the rows that meet the conditions. draw() runs the sections in
 * a fixed order, which is also the order of the questions; drawPlain() takes single rows along
 * walkPositions(), while drawPassages() takes whole passages one after another. The start of the
 * walk is handed on between sections, so reordering the calls changes which questions a given walk
 * yields.
 */
#include "QuizGenerator.h"

#include "QuestionStore.h"

#include <QDateTime>
#include <QRandomGenerator>

using namespace PracticeSelection;

namespace QuizGenerator {

Walk randomWalk() {
    QRandomGenerator random(static_cast<quint32>(QDateTime::currentSecsSinceEpoch()));
    Walk walk;
    // Kept well inside int so that start plus offsets cannot overflow.
    walk.start = random.bounded(1 << 30);
    walk.step = 1 + int(random.bounded(9));
    return walk;
}

// With 6 rows, step 4 and start 0 the walk takes 0, 4, 2; then 12 % 6 is 0 again, so start becomes
// 1 and the walk goes on with 1, 5, 3.
QVector<int> walkPositions(int count, int picks, qint64& start, int step) {
    QVector<int> positions;
    if (count < 1 || picks < 1)
        return positions;
    qint64 offset = 0;
    qint64 position = start;
    for (int i = 0; i < picks; ++i) {
        positions.append(int(position % count));
        // Leaving before the next stride keeps start from being raised for a pick that is not
        // taken.
        if (i == picks - 1)
            break;
        offset += step;
        position = offset + start;
        if (position % count == start % count) {
            ++start;
            position = offset + start;
        }
    }
    return positions;
}

QString passageHeading(int first, int last) {
    if (first == last)
        return QStringLiteral("Question %1 refer to the following passage.").arg(first);
    return QStringLiteral("Question %1 through %2 refer to the following passage.").arg(first).arg(last);
}

namespace {

// Every quiz starts unanswered, whatever the bank holds.
void append(Quiz& quiz, Question q) {
    // Both lists grow together, so an index means the same question in each. The bank's answer has
    // to be kept before the next line clears it.
    quiz.storedAnswers.append(q.q_y_ans);
    q.q_y_ans.clear();
    q.passageHeading.clear();
    quiz.questions.append(q);
}

bool full(const Quiz& quiz) {
    return quiz.questions.size() >= MaxQuestions;
}

void drawPlain(Quiz& quiz, int type, int wanted, int pool, qint64& start, int step) {
    const QVector<Question> rows = matchingRows(sourceCode(pool, type), quiz.conditions);
    quiz.sectionCount[type] = rows.size();
    for (int position : walkPositions(rows.size(), wanted, start, step)) {
        if (full(quiz))
            return;
        append(quiz, rows.at(position));
    }
}

// Returns the number of questions the chosen passages brought.
int drawPassages(Quiz& quiz, int type, int wanted, int pool, qint64 start) {
    const int qFrom = sourceCode(pool, type);
    const QVector<int> passages = passagesOf(matchingRows(qFrom, quiz.conditions));
    int added = 0;
    if (wanted < 1 || passages.isEmpty())
        return added;
    for (int i = 0; i < wanted && !full(quiz); ++i) {
        // With 3 passages and start 10, two wanted passages are 11 % 3 = 2 and 12 % 3 = 0. Wanting
        // more than there are takes passages again.
        const int passage = passages.at(int((start + 1 + i) % passages.size()));
        // The conditions choose the passage; the passage brings all its questions.
        const int first = quiz.questions.size();
        for (const Question& q : QuestionStore::loadPassage(qFrom, passage)) {
            if (full(quiz))
                break;
            append(quiz, q);
        }
        // The heading needs the passage's last number, known only once its questions are in: 3
        // questions added after 5 are headed 6 through 8.
        const int last = quiz.questions.size();
        for (int k = first; k < last; ++k)
            quiz.questions[k].passageHeading = passageHeading(first + 1, last);
        added += last - first;
    }
    return added;
}

} // namespace

Quiz draw(int* set, int pool, Walk walk) {
    Quiz quiz;
    quiz.conditions.sort = isValidSort(set[SortEntry]) ? set[SortEntry] : AllQuestions;
    quiz.conditions.difficulty = isValidDifficulty(set[DifficultyEntry]) ? set[DifficultyEntry] : 0;
    qint64 start = walk.start;
    for (int type : {MA, MC, NE, QC})
        drawPlain(quiz, type, set[type], pool, start, walk.step);
    // Kept aside because set[RC] is about to become a number of questions, while the next start
    // moves on by passages.
    const int passagesWanted = set[RC];
    set[RC] = drawPassages(quiz, RC, passagesWanted, pool, start);
    qint64 start2 = passagesWanted >= 1 ? start + passagesWanted : start;
    for (int type : {TC, SE})
        drawPlain(quiz, type, set[type], pool, start2, walk.step);
    set[DI] = drawPassages(quiz, DI, set[DI], pool, start2);
    quiz.limitMinutes = timeLimitMinutes(set[TimeEntry]);
    return quiz;
}

} // namespace QuizGenerator
