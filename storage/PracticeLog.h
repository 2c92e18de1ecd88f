#pragma once

#include "Common.h"

#include <QDateTime>
#include <QString>
#include <QVector>

// The practice log, TQB_RECORD_INFO: one row per attempt at a question.
namespace PracticeLog {

// One attempt and what it leaves in the question's q_y_ans.
struct Attempt {
    // The log row once written (its rowid); 0 before.
    qint64 row = 0;
    int qId = 0;
    QDateTime when;
    QString answer;
    // q_y_ans of the question after this attempt; a null text stores NULL.
    QString storedAnswer;
};

// Writes the attempt, as a new row or over its own earlier row, and the question's
// q_y_ans; removes the rows of `withdrawn` and gives their questions back their
// `storedAnswer`. All in one transaction; a failure is told to the student.
bool write(Attempt& attempt, const QVector<Attempt>& withdrawn = {});
// Only the withdrawals of write().
bool withdraw(const QVector<Attempt>& withdrawn);
bool clear();

// A listed attempt and the question it was made at (its q_id, q_no, q_from, typeCode,
// q_ans, q_note and q_level).
struct Entry {
    Question question;
    QString date;
    QString answer;
    bool collected = false;
};
// The attempts at questions of one pool (q_from from pool * 1000 up to the next
// thousand), newest first, at most `limit`.
QVector<Entry> listPool(int pool, int limit);

} // namespace PracticeLog
