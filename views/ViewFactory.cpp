/*
 * Turns a type code into a newly built question view. One route reads the whole code, so anything
 * outside the two choice families becomes an essay; the other takes the family from the caller and
 * reads only the code's second character. Both style the scroll bars before handing the view back.
 */
#include "ViewFactory.h"

#include "M1_ContentView.h"
#include "M2_ContentView.h"
#include "M3_ContentView.h"
#include "M4_ContentView.h"
#include "Q1_ContentView.h"
#include "Q2_ContentView.h"
#include "Q3_ContentView.h"
#include "Q4_ContentView.h"
#include "Q5_ContentView.h"
#include "Q6_ContentView.h"
#include "Q7_ContentView.h"
#include "StemOnlyView.h"
#include "ViewParts.h"
#include "WritingContentView.h"

namespace {
bool isChoiceFamily(const QString& typeCode) {
    return typeCode.startsWith(QLatin1Char('V')) || typeCode.startsWith(QLatin1Char('M'));
}

// The number of a "V" or "M" code that has a view, 0 for every other code. An "M1"
// code may carry a third character: the quantitative comparison.
int viewNumber(const QString& typeCode) {
    if (!isChoiceFamily(typeCode) || typeCode.size() < 2)
        return 0;
    // A character that is no digit lands outside the range checked at the end: for "VA" this is 65
    // - 48 = 17, which returns 0.
    const int digit = typeCode.at(1).unicode() - '0';
    const bool comparison = typeCode.startsWith(QLatin1String("M1")) && typeCode.size() == 3;
    if (typeCode.size() != 2 && !comparison)
        return 0;
    const int last = typeCode.startsWith(QLatin1Char('V')) ? 7 : 4;
    return digit >= 1 && digit <= last ? digit : 0;
}
} // namespace

// An empty code belongs to neither family, so it counts as an essay and gives true.
bool hasQuestionView(const QString& typeCode) {
    return !isChoiceFamily(typeCode) || viewNumber(typeCode) != 0;
}

namespace {
BaseView* newQuestionView(const QString& typeCode, QWidget* parent) {
    if (!isChoiceFamily(typeCode))
        return new WritingContentView(parent);
    const int number = viewNumber(typeCode);
    if (number == 0)
        return new StemOnlyView(parent);
    if (typeCode.startsWith(QLatin1Char('M'))) {
        switch (number) {
        case 1:
            return new M1_ContentView(parent);
        case 2:
            return new M2_ContentView(parent);
        case 3:
            return new M3_ContentView(parent);
        // Only 4 is left here, since 0 has returned and viewNumber stops this family at 4. A
        // higher limit there needs its own case here.
        default:
            return new M4_ContentView(parent);
        }
    }
    switch (number) {
    case 1:
        return new Q1_ContentView(parent);
    case 2:
        return new Q2_ContentView(parent);
    case 3:
        return new Q3_ContentView(parent);
    case 4:
        return new Q4_ContentView(parent);
    case 5:
        return new Q5_ContentView(parent);
    case 6:
        return new Q6_ContentView(parent);
    default:
        return new Q7_ContentView(parent);
    }
}

BaseView* withPlainScrollBars(BaseView* view) {
    ViewParts::showScrollBarsPlainly(view);
    return view;
}
} // namespace

BaseView* createQuestionView(const QString& typeCode, QWidget* parent) {
    return withPlainScrollBars(newQuestionView(typeCode, parent));
}

BaseView* createSectionView(QChar family, const QString& typeCode, QWidget* parent) {
    // An unknown family gets the limit 0, which no number from 1 up meets, so it ends in the
    // stem-only view.
    const int last = family == QLatin1Char('V') ? 7 : family == QLatin1Char('M') ? 4 : 0;
    return createNumberedView(family, typeCode, last, parent);
}

BaseView* createNumberedView(QChar family, const QString& typeCode, int last, QWidget* parent) {
    // digitValue gives -1 for a non-digit, which fails the lower bound as the 0 of a short code
    // does. Family 'V' with "M3" and a limit of 7 asks for "V3".
    const int number = typeCode.size() >= 2 ? typeCode.at(1).digitValue() : 0;
    if (number >= 1 && number <= last)
        return createQuestionView(QString(family) + typeCode.at(1), parent);
    return withPlainScrollBars(new StemOnlyView(parent));
}
