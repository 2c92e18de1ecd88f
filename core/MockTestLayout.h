#pragma once

#include "MockTestStore.h"

#include <QRect>
#include <QString>
#include <QVector>

// The twelve runner pages of every mock test, the one source of its sections' questions,
// and the geometry rules of its pages.
namespace MockTestLayout {

enum class PageKind { Intro, Essay, Verbal, Quant };

struct RunnerPage {
    PageKind kind;
    int tipsId;    // intro pages: the TQB_TIPS_INFO row
    int introType; // intro pages: 1 to 4 choose the section that follows, 0 none
    int qNo;       // working pages: the first question number
    int count;     // section pages: the number of questions
    int minutes;   // working pages: the limit
};

constexpr int PageCount = 12;
// The stored page of a finished test.
constexpr int FinishedPage = 12;
constexpr int EssayMinutes = 30;
// The scored sections, verbal and quantitative, in the order of the test.
constexpr int SectionCount = 4;

const RunnerPage& page(int index);
// The essay's page.
const RunnerPage& essay();
// The page of scored section 0 to 3; intro type n introduces section n - 1.
const RunnerPage& section(int index);

enum class Progress { NotStarted, InProgress, Finished };
// Where a stored test stands.
Progress progressOf(const MockTestStore::TestRow& row);
// " Section n of 5" for runner page 0 to 11.
QString sectionLabel(int index);
// A stored page outside 0 to 11 resumes at the first page.
int safePage(int stored);
// A stored question index outside the section resumes at its first question; `count`
// itself is the section's End-of-Section page.
int safeStep(int stored, int count);

// The intro text with "$1" and "$2" replaced by the count and minutes of intro type 1 to 4.
QString fillIntroText(QString text, int introType);

// The runner's content box: the whole page when it is at most 5 : 3, else centred at 5 : 3.
QRect contentBox(int width, int height);
// The widths of the mock-test list's five columns for a table of the given width.
QVector<int> listColumnWidths(int width);

} // namespace MockTestLayout
