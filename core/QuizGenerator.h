#pragma once

#include "Common.h"
#include "PracticeSelection.h"

#include <QVector>

// Drawing a practice quiz at random from a pool.
namespace QuizGenerator {

// Where a draw begins and how far it strides; random for a real quiz.
struct Walk {
    qint64 start = 0;
    int step = 1;
};
Walk randomWalk();

// The positions of `picks` rows taken from `count` rows: the first `count` picks are
// all different, later ones repeat in blocks of `count`. Raises `start` each time the
// stride comes round to where it began, so the next section starts further on.
QVector<int> walkPositions(int count, int picks, qint64& start, int step);

// "Question 6 through 8 refer to the following passage." (1-based quiz positions).
QString passageHeading(int first, int last);

struct Quiz {
    QVector<Question> questions;
    // q_y_ans of each question as the bank held it (the records start unanswered).
    QVector<QString> storedAnswers;
    // Rows available per plain section, in selection order (RC and DI unused).
    int sectionCount[PracticeSelection::TypeCount] = {};
    PracticeSelection::Conditions conditions;
    int limitMinutes = 0;
};

// Draws the quiz of a selection from pool `pool`. Replaces set[RC] and set[DI] by the
// numbers of questions their passages brought. Never more than MaxQuestions.
Quiz draw(int* set, int pool, Walk walk);

} // namespace QuizGenerator
