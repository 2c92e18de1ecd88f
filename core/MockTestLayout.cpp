#include "MockTestLayout.h"

namespace MockTestLayout {

namespace {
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

QString sectionLabel(int index) {
    const int p = safePage(index);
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
    static const char* const counts[] = {"12", "12", "15", "15"};
    static const char* const minutes[] = {"18", "21", "23", "26"};
    if (introType < 1 || introType > 4)
        return text;
    text.replace(QStringLiteral("$1"), QLatin1String(counts[introType - 1]));
    text.replace(QStringLiteral("$2"), QLatin1String(minutes[introType - 1]));
    return text;
}

QRect contentBox(int width, int height) {
    if (width <= 0 || double(height) / double(width) > 0.6)
        return QRect(0, 0, width, height);
    const double boxWidth = 5.0 * height / 3.0;
    return QRect(int((width - boxWidth) * 0.5), 0, int(boxWidth), height);
}

QVector<int> listColumnWidths(int width) {
    return {width / 10, 2 * width / 5, width / 5, 3 * width / 20, 3 * width / 20};
}

} // namespace MockTestLayout
