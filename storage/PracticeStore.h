#pragma once

#include "QuestionStore.h"
#include "Statement.h"

#include <QString>
#include <QVector>

// The practice progress outside the log: the group flags of QUESTION_TYPE_INFO and
// the stored answers of the practice pools, and what the pools can offer a quiz.
namespace PracticeStore {

// What one q_from offers: its questions and their distinct passages.
struct Offer {
    int qFrom = 0;
    int questions = 0;
    int passages = 0;
};
// Every q_from of a pool (pool * 1000 up to the next thousand) that has questions of the
// answer filter and the level (1 to 4; any other takes every level), in one grouped
// statement. Empty when the bank cannot be read.
QVector<Offer> offers(int pool, QuestionStore::AnswerFilter filter, int level);

// An answered question of a pool with what judging its stored answer needs.
struct AnsweredRow {
    int qFrom = 0;
    int passageId = 0;
    QString typeCode;
    QString answer;
    QString key;
};
// The answered questions of a pool at the level (as offers() takes it), in one statement.
QVector<AnsweredRow> answeredRows(int pool, int level);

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
