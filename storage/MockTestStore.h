#pragma once

#include "Statement.h"

#include <QString>
#include <QVector>

// The mock tests' rows of TQB_MOCK_TEST_INFO and the statements that store a test's
// progress. Every save is one statement or one transaction, so a process that dies
// at any moment leaves the bank consistent; a write that fails is reported to the
// student through Database::reportWriteFailure and returns false.
namespace MockTestStore {

struct TestRow {
    int id = 0;
    QString name;
    int lastSession = 0; // runner page to resume, or the page after the last once finished
    int lastStep = 0;    // question index on that page; the section's count: its End-of-Section page
    int lastSecond = 0;  // elapsed seconds of that page
    int mode = 0;        // -1 not chosen, 0 timed, 1 untimed
};

constexpr int MaxListed = 50;

// All tests in list order, at most MaxListed.
QVector<TestRow> loadAll();
// The test's row; a missing row gives an empty name and zeros.
StoreResult<TestRow> load(int testId);
// The stored timing mode; 0 when the test has no row.
StoreResult<int> mode(int testId);
bool setMode(int testId, int mode);
// The text of an intro page; empty when the bank has none.
QString tipText(int tipsId);

// The runner entered a page: (page, 0, 0).
bool enterPage(int testId, int page);
// Where the student is on a section page: the question shown (or the End-of-Section page)
// and the elapsed seconds.
bool saveResume(int testId, int step, int second);
// The elapsed seconds of the page shown.
bool saveSecond(int testId, int second);
// A section page's save: the shown question's answer (empty stores "not answered")
// and the resume point. qNo 0 stores only the resume point.
bool saveSection(int testId, int qNo, const QString& answer, int step, int second);
// The essay page's save: the essay in its stored form and the elapsed seconds.
bool saveEssay(int testId, int qNo, const QString& storedEssay, int second);
// Back to not started without a mode, every answer of the test cleared.
bool redo(int testId);

} // namespace MockTestStore
