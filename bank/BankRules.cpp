/*
 * Holds the fixed rules for type codes, pools and mock-test sections, and small helpers that read
 * numbers and keys. Nothing here changes after it is built: the tables and patterns are static
 * locals made on first use, and every result depends only on the arguments. The reader and the
 * layout checks share these tables, so a changed code or offset takes effect in both.
 */
#include "BankRules.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace BankRules {

// True for "M1C", but not for "M1" or "M12".
bool isComparison(const QString& code) {
    return code.size() == 3 && code.startsWith(QLatin1String("M1")) && code.at(2).isLetter();
}

TypeRule ruleOf(const QString& code) {
    // Must come before the table: "M1C" is not in it and would end up invalid because of its M.
    // The count of 4 matches comparisonOptions.
    if (isComparison(code))
        return {Kind::One, false, 4, 4};
    static const QHash<QString, TypeRule> rules{
        {QStringLiteral("V1"), {Kind::Several, true, 3, 8}},
        {QStringLiteral("V2"), {Kind::One, true, 2, 8}},
        {QStringLiteral("V3"), {Kind::Completion, false, 1, 3}},
        {QStringLiteral("V4"), {Kind::Several, false, 6, 6}},
        {QStringLiteral("V5"), {Kind::One, false, 2, 8}},
        {QStringLiteral("V6"), {Kind::Select, true, 0, 0}},
        {QStringLiteral("V7"), {Kind::Typed, true, 0, 0}},
        {QStringLiteral("M1"), {Kind::One, false, 2, 8}},
        {QStringLiteral("M2"), {Kind::Numeric, false, 0, 0}},
        {QStringLiteral("M3"), {Kind::Several, false, 3, 8}},
        {QStringLiteral("M4"), {Kind::One, true, 2, 8}},
    };
    if (rules.contains(code))
        return rules.value(code);
    // A code outside the table counts as an essay without options: "W1" is valid, "V9" is not.
    TypeRule rule;
    // Codes starting with V or M that name no view would show nothing in the program.
    rule.valid = !code.startsWith(QLatin1Char('V')) && !code.startsWith(QLatin1Char('M'));
    return rule;
}

const QStringList& comparisonOptions() {
    static const QStringList options{
        QStringLiteral("Quantity A is greater."), QStringLiteral("Quantity B is greater."),
        QStringLiteral("The two quantities are equal."),
        QStringLiteral("The relationship cannot be determined from the information given.")};
    return options;
}

// Returns the same vector on each call; readPool relies on this when it compares iterators from
// separate calls.
const QVector<PoolType>& poolTypes() {
    static const QVector<PoolType> types{
        {"MA", 100, {QStringLiteral("M3")}},
        {"MC", 200, {QStringLiteral("M1")}},
        {"NE", 300, {QStringLiteral("M2")}},
        {"QC", 400, {QStringLiteral("M1C")}},
        {"DI", 450, {QStringLiteral("V1"), QStringLiteral("V2"), QStringLiteral("V7")}},
        {"RC", 500, {QStringLiteral("V1"), QStringLiteral("V2"), QStringLiteral("V6")}},
        {"TC", 600, {QStringLiteral("V3")}},
        {"SE", 700, {QStringLiteral("V4")}},
    };
    return types;
}

// Expects numbers from 1 and sets no upper limit: 13 gives 1, 14 gives 2, and everything above 40
// gives 4.
int sectionOf(int qNo) {
    if (qNo == 1)
        return 0;
    if (qNo <= 13)
        return 1;
    if (qNo <= 25)
        return 2;
    if (qNo <= 40)
        return 3;
    return 4;
}

QString plainText(QString text) {
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    return text.remove(markup);
}

QString shortened(const QString& text) {
    const QString simple = text.simplified();
    // 37 characters and three dots make 40, so the result never exceeds the limit.
    return simple.size() > 40 ? simple.left(37) + QStringLiteral("...") : simple;
}

std::optional<double> numberOf(QString text) {
    // Markup goes first so that the tests for '$' and '%' see the real first and last characters.
    // The Unicode minus sign becomes '-', which the patterns below expect.
    text = plainText(text).replace(QStringLiteral("&nbsp;"), QStringLiteral(" ")).replace(QChar(0x2212), '-');
    text = text.trimmed();
    if (text.startsWith(QLatin1Char('$')))
        text.remove(0, 1);
    // The sign is dropped without dividing: "40%" gives 40, not 0.4.
    if (text.endsWith(QLatin1Char('%')))
        text.chop(1);
    text = text.trimmed();
    static const QRegularExpression thousands(QStringLiteral("^-?\\d{1,3}(,\\d{3})+(\\.\\d+)?$"));
    // Commas go only when they group by threes: "1,200" becomes 1200, while "1,20" keeps its comma
    // and is no number.
    if (thousands.match(text).hasMatch())
        text.remove(QLatin1Char(','));
    static const QRegularExpression decimal(QStringLiteral("^-?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    static const QRegularExpression fraction(QStringLiteral("^(-?\\d+)/(\\d+)$"));
    if (decimal.match(text).hasMatch())
        return text.toDouble();
    const QRegularExpressionMatch m = fraction.match(text);
    // A zero denominator gives no number instead of infinity.
    if (m.hasMatch() && m.captured(2).toDouble() != 0)
        return m.captured(1).toDouble() / m.captured(2).toDouble();
    return std::nullopt;
}

bool sameNumber(double a, double b) {
    // The tolerance is 1e-9 up to size 1 and grows with larger values: at 1000000 it is 0.001. 1/3
    // and 0.333 differ.
    return std::abs(a - b) <= 1e-9 * std::max({1.0, std::abs(a), std::abs(b)});
}

QString numberText(double v) {
    // Twelve digits hide binary rounding, so 0.1 + 0.2 prints as 0.3.
    return QString::number(v, 'g', 12);
}

int optionCount(const Question& q) {
    int options = 0;
    // The bound is tested first, so eight filled options end the loop without reading a ninth.
    while (options < 8 && !q.options[options].isEmpty())
        ++options;
    return options;
}

QVector<int> answerLetters(const Question& q) {
    QVector<int> letters;
    for (const QString& part : q.q_ans.split(QLatin1Char(';'))) {
        const int index = part.size() == 1 ? part.at(0).unicode() - 'A' : -1;
        // One bad part voids the whole key: with four options "A;F" gives an empty list, and so
        // does "A; C", whose second part has a space.
        if (index < 0 || index >= optionCount(q))
            return {};
        letters << index;
    }
    return letters;
}

} // namespace BankRules
