#pragma once

#include "FixtureBank.h"

#include <QString>

// Rows of the practice pools for the practice tests.
namespace PracticeFixtures {

// A question of a practice section with five options; a null answer stays unanswered.
int addPractice(FixtureBank& bank, int qFrom, const QString& type, const QString& key, const QString& answer,
                int level = 1, int passage = 0);
// The q_id of the records, in order.
QList<int> idsOf(const Question* records, int count);

} // namespace PracticeFixtures
