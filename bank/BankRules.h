#pragma once

#include "Common.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// What the bank's type codes, pools and mock-test layout mean to the tool.
namespace BankRules {

constexpr int kMockQuestions = 55;

// How a type code is answered and shown.
enum class Kind { Essay, Several, One, Completion, Select, Typed, Numeric };

struct TypeRule {
    Kind kind = Kind::Essay;
    bool passage = false;
    int minOptions = 0;
    int maxOptions = 0;
    bool valid = true;
};

bool isComparison(const QString& code);
TypeRule ruleOf(const QString& code);
const QStringList& comparisonOptions();

struct PoolType {
    const char* name;
    int offset;
    QStringList codes;
};
const QVector<PoolType>& poolTypes();

// Section of a mock-test question: 0 the essay, 1 and 3 verbal, 2 and 4 quantitative.
int sectionOf(int qNo);

QString plainText(QString text);
QString shortened(const QString& text);
// A number as a student would type it or an option would show it: 12, -3.5, 3/4, 1,200, $5, 40%.
std::optional<double> numberOf(QString text);
bool sameNumber(double a, double b);
QString numberText(double v);

// A question's options up to the first empty one, and its key as option indexes
// ("A;C" is 0 and 2; empty when the key is not letters of its options).
int optionCount(const Question& q);
QVector<int> answerLetters(const Question& q);

} // namespace BankRules
