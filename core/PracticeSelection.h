#pragma once

#include "Common.h"

#include <QString>
#include <QVector>

// The practice selection: eleven ints handed from the set-up page to the quiz.
// [0]..[7] the numbers wanted per practice type (passages for RC and DI), [8] the
// answer-status filter, [9] the difficulty, [10] the time-limit index.
namespace PracticeSelection {

enum Type { MA, MC, NE, QC, RC, TC, SE, DI, TypeCount };
enum Entry { SortEntry = 8, DifficultyEntry = 9, TimeEntry = 10, SetSize = 11 };
enum Sort { AllQuestions = 0, Unanswered = 1, AnsweredIncorrectly = 2 };

// A quiz page holds at most this many questions.
constexpr int MaxQuestions = 800;

// The q_from offset of a type within its pool (DI is 450, between QC and RC).
int typeOffset(int type);
int sourceCode(int pool, int type);
// RC and DI are counted and drawn by passage.
bool isPassageType(int type);

// Answer status and difficulty together decide which questions a count or a draw
// may take; the set-up page's counts and the quiz use the same rule.
struct Conditions {
    int sort = AllQuestions;
    int difficulty = 0;
};
bool isValidSort(int sort);
bool isValidDifficulty(int difficulty);

// Whether a stored answer counts as answered incorrectly: the right-or-wrong rule
// of the reports, applied to an answer that is there.
bool isAnsweredIncorrectly(const Question& q);

// The rows of one q_from that meet the conditions, in stored order, with q_y_ans
// as stored.
QVector<Question> matchingRows(int qFrom, const Conditions& conditions);
// The distinct passage ids of the rows, in order of first appearance.
QVector<int> passagesOf(const QVector<Question>& rows);
// What the set-up page offers for a type: questions, or passages for RC and DI; of every
// type at once, indexed by Type, read from the bank's counts.
int availableCount(int pool, int type, const Conditions& conditions);
QVector<int> availableCounts(int pool, const Conditions& conditions);

// Minutes of a time-limit index 1..10; 0 for "No Limit" and anything else.
int timeLimitMinutes(int index);

} // namespace PracticeSelection
