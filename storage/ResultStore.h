#pragma once

#include "Common.h"

#include <QHash>
#include <QString>
#include <QVariantList>
#include <QVector>

// The statements of the result tables, the score reports, the essay page and the
// single-question review. Columns are read by name. Every function returns false when
// a statement fails; the failure has been told to the student (see Statement).
namespace ResultStore {

// What a result, notebook or answer-log row shows of one question.
struct Row {
    int q_id = 0;
    int q_no = 0;
    int q_from = 0;
    QString typeCode;
    QString q_ans;
    QString q_y_ans;
    int collect = 0;
    int q_level = 0;
    QString q_note;
};

// The two things a review can change on a listed question.
struct Marks {
    bool collected = false;
    bool hasNote = false;
};

// Questions of one q_from with first <= q_no < first + count, in q_no order.
bool sectionRows(int qFrom, int first, int count, QVector<Row>& rows);
// Notebook flag and note of the given questions, by q_id; ids without a row are left out.
bool marks(const QVector<int>& ids, QHash<int, Marks>& result);
bool setCollect(int qId, bool collected);
bool setCollectByNo(int qFrom, int qNo, bool collected);
// A test without a row gives the empty name.
bool mockTestName(int testId, QString& name);
// Every mock test's name by its id.
bool mockTestNames(QHash<int, QString>& names);
// Name and code of a practice-group type; empty when it has no row.
bool questionType(int typeId, QString& name, QString& code);

struct Essay {
    bool found = false;
    QString prompt;
    QString sample;
    QString answer; // as stored
    bool collected = false;
};
bool essay(int qFrom, int qNo, Essay& essay);

// The whole record of one question for the review (q_level 0) and its notebook flag;
// found is false when no row has that id.
bool reviewQuestion(int qId, Question& question, bool& collected, bool& found);

// For the other stores of listed questions: at most `limit` rows of the question table
// that meet `condition` (an SQL condition with placeholders for `binds`).
bool readRows(const QString& condition, const QVariantList& binds, int limit, QVector<Row>& rows);

} // namespace ResultStore
