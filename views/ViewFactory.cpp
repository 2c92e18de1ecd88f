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
#include "WritingContentView.h"

namespace {
// The digit of a "V" or "M" code, 0 when there is none.
int typeDigit(const QString& typeCode)
{
    if (typeCode.size() < 2 || typeCode.at(1) < QLatin1Char('0') || typeCode.at(1) > QLatin1Char('9'))
        return 0;
    return typeCode.at(1).unicode() - '0';
}

bool isChoiceFamily(const QString& typeCode)
{
    return typeCode.startsWith(QLatin1Char('V')) || typeCode.startsWith(QLatin1Char('M'));
}
} // namespace

bool hasQuestionView(const QString& typeCode)
{
    if (!isChoiceFamily(typeCode))
        return true;
    const int digit = typeDigit(typeCode);
    return digit >= 1 && digit <= (typeCode.startsWith(QLatin1Char('V')) ? 7 : 4);
}

BaseView* createQuestionView(const QString& typeCode, QWidget* parent)
{
    if (!isChoiceFamily(typeCode))
        return new WritingContentView(parent);
    if (!hasQuestionView(typeCode))
        return new StemOnlyView(parent);
    // "M1" of three characters, the quantitative comparison, is an "M1" view too.
    if (typeCode.startsWith(QLatin1Char('M'))) {
        switch (typeDigit(typeCode)) {
        case 1:
            return new M1_ContentView(parent);
        case 2:
            return new M2_ContentView(parent);
        case 3:
            return new M3_ContentView(parent);
        default:
            return new M4_ContentView(parent);
        }
    }
    switch (typeDigit(typeCode)) {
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
