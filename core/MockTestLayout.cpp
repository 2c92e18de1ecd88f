/*
 * Holds the fixed page sequence of a mock test and answers questions about it by lookup. section()
 * and essay() search the table by page kind, fillIntroText() takes its numbers from section(), and
 * page() and sectionLabel() pass their index through safePage() first. The references returned
 * point into the static table and stay valid while the program runs.
 */
#include "MockTestLayout.h"

namespace MockTestLayout {

namespace {
// Question numbers run on without gaps: 2 + 12 = 14, 14 + 12 = 26, 26 + 15 = 41. From page 4 on,
// intro and section pages alternate, which sectionLabel() relies on.
const RunnerPage pages[PageCount] = {
    {PageKind::Intro, 1, 0, 0, 0, 0},
    {PageKind::Intro, 2, 0, 0, 0, 0},
    {PageKind::Essay, 0, 0, 1, 1, EssayMinutes},
    {PageKind::Intro, 3, 0, 0, 0, 0},
    {PageKind::Intro, 4, 1, 0, 0, 0},
    {PageKind::Verbal, 0, 0, 2, 12, 18},
    {PageKind::Intro, 5, 2, 0, 0, 0},
    {PageKind::Quant, 0, 0, 14, 12, 21},
    {PageKind::Intro, 4, 3, 0, 0, 0},
    {PageKind::Verbal, 0, 0, 26, 15, 23},
    {PageKind::Intro, 5, 4, 0, 0, 0},
    {PageKind::Quant, 0, 0, 41, 15, 26},
};
} // namespace

const RunnerPage& page(int index) {
    return pages[safePage(index)];
}

const RunnerPage& essay() {
    for (const RunnerPage& p : pages) {
        if (p.kind == PageKind::Essay)
            return p;
    }
    return pages[0];
}

const RunnerPage& section(int index) {
    const int wanted = index >= 0 && index < SectionCount ? index : 0;
    int found = 0;
    for (const RunnerPage& p : pages) {
        if (p.kind == PageKind::Verbal || p.kind == PageKind::Quant) {
            if (found == wanted)
                return p;
            ++found;
        }
    }
    return pages[0];
}

Progress progressOf(const MockTestStore::TestRow& row) {
    if (row.lastSession == FinishedPage)
        return Progress::Finished;
    if (row.lastSession == 0 && row.lastStep == 0)
        return Progress::NotStarted;
    return Progress::InProgress;
}

QString sectionLabel(int index) {
    const int p = safePage(index);
    // Pages 0 to 3 form section 1, then each pair is one more: page 9 gives (9 - 4) / 2 + 2 = 4.
    const int section = p < 4 ? 1 : (p - 4) / 2 + 2;
    return QStringLiteral(" Section %1 of 5").arg(section);
}

int safePage(int stored) {
    return stored >= 0 && stored < PageCount ? stored : 0;
}

int safeStep(int stored, int count) {
    return stored >= 0 && stored <= count ? stored : 0;
}

QString fillIntroText(QString text, int introType) {
    if (introType < 1 || introType > SectionCount)
        return text;
    // Intro type 3 reads section(2), so its text receives 15 questions and 23 minutes.
    const RunnerPage& introduced = section(introType - 1);
    text.replace(QStringLiteral("$1"), QString::number(introduced.count));
    text.replace(QStringLiteral("$2"), QString::number(introduced.minutes));
    return text;
}

QRect contentBox(int width, int height) {
    if (width <= 0 || double(height) / double(width) > 0.6)
        return QRect(0, 0, width, height);
    // A page of 2000 by 900 gets a box 1500 wide that begins 250 from the left.
    const double boxWidth = 5.0 * height / 3.0;
    return QRect(int((width - boxWidth) * 0.5), 0, int(boxWidth), height);
}

QVector<int> listColumnWidths(int width) {
    return {width / 10, 2 * width / 5, width / 5, 3 * width / 20, 3 * width / 20};
}

} // namespace MockTestLayout
