#pragma once

#include "Statement.h"

#include <QString>
#include <QVector>

// The practice progress outside the log: the group flags of QUESTION_TYPE_INFO and
// the stored answers of the practice pools.
namespace PracticeStore {

constexpr int Groups = 5;

struct GroupRow {
    QString name;
    // Flags as stored; only "0" means not done.
    QString flags[Groups];
};
// The rows in stored order.
StoreResult<QVector<GroupRow>> groupRows();
// Marks group 1 to 5 of a type done; other groups are no column and change nothing.
bool markGroupDone(int typeId, int group);
// Every group not done and every practice answer (q_from from 100) cleared; mock-test
// answers stay. One transaction.
bool resetProgress();

} // namespace PracticeStore
