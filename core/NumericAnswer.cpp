/*
 * Grades a typed answer against its key without floating point. isAccepted() splits the key and
 * tries each alternative, as text first and, for two type codes, through sameValue(), which reads
 * both sides into fractions of digit strings and cross-multiplies them. Working on strings avoids
 * rounding and the range limit of an integer type.
 */
#include "NumericAnswer.h"

#include <QRegularExpression>
#include <QStringList>
#include <optional>

namespace NumericAnswer {

namespace {

// A non-negative whole number as decimal digits without leading zeros ("0" for zero).
using Digits = QString;

// Numbers are compared as strings, so each needs a single spelling: "0150" becomes "150", and
// "000" becomes "0" because the last digit is kept.
Digits normalised(const QString& digits) {
    int first = 0;
    while (first < digits.size() - 1 && digits.at(first) == QLatin1Char('0'))
        ++first;
    return digits.isEmpty() ? QStringLiteral("0") : digits.mid(first);
}

// Long multiplication: the cells first collect whole column sums, then the carries move left. 26
// times 14 collects 0, 2, 14, 24, which settles to 0364 and is returned as "364".
Digits times(const Digits& a, const Digits& b) {
    QVector<int> sum(a.size() + b.size(), 0);
    for (int i = a.size() - 1; i >= 0; --i) {
        for (int j = b.size() - 1; j >= 0; --j)
            sum[i + j + 1] += (a.at(i).unicode() - '0') * (b.at(j).unicode() - '0');
    }
    for (int k = sum.size() - 1; k > 0; --k) {
        sum[k - 1] += sum[k] / 10;
        sum[k] %= 10;
    }
    QString text;
    for (int d : sum)
        text += QChar('0' + d);
    return normalised(text);
}

// A value as sign, numerator and denominator; the denominator is never zero.
struct Rational {
    bool negative = false;
    Digits numerator;
    Digits denominator;
    bool isZero() const { return numerator == QLatin1String("0"); }
};

std::optional<Rational> readDecimal(const QString& text) {
    // Optional sign, whole part plain or in groups of three, at most one decimal point.
    static const QRegularExpression number(
        QStringLiteral("^([+-]?)(?:([0-9]{1,3}(?:,[0-9]{3})+|[0-9]+)(?:\\.([0-9]*))?|\\.([0-9]+))$"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    QString whole = m.captured(2);
    whole.remove(QLatin1Char(','));
    // At most one of the two groups holds text: group 3 follows a whole part, group 4 belongs to a
    // number such as ".5". "12.50" ends up as 1250 over 100.
    const QString fraction = m.captured(3) + m.captured(4);
    Rational value;
    value.negative = m.captured(1) == QLatin1String("-");
    value.numerator = normalised(whole + fraction);
    value.denominator = QLatin1Char('1') + QString(fraction.size(), QLatin1Char('0'));
    return value;
}

std::optional<Rational> read(const QString& text) {
    const QStringList parts = text.trimmed().split(QLatin1Char('/'));
    if (parts.size() > 2)
        return std::nullopt;
    std::optional<Rational> value = readDecimal(parts.at(0));
    if (!value || parts.size() == 1)
        return value;
    const std::optional<Rational> below = readDecimal(parts.at(1));
    if (!below || below->isZero())
        return std::nullopt;
    // (p/q) / (r/s) = (p*s) / (q*r)
    Rational quotient;
    // "1.5/3" is 15/10 over 3/1 and gives 15/30. It is left unreduced, since sameValue()
    // cross-multiplies.
    quotient.negative = value->negative != below->negative;
    quotient.numerator = times(value->numerator, below->denominator);
    quotient.denominator = times(value->denominator, below->numerator);
    return quotient;
}

} // namespace

bool sameValue(const QString& a, const QString& b) {
    const std::optional<Rational> x = read(a);
    const std::optional<Rational> y = read(b);
    if (!x || !y)
        return false;
    // Zero is settled before the signs are compared, so "-0" equals "0.00".
    if (x->isZero() || y->isZero())
        return x->isZero() && y->isZero();
    return x->negative == y->negative &&
           times(x->numerator, y->denominator) == times(y->numerator, x->denominator);
}

bool isAccepted(const QString& typeCode, const QString& key, const QString& answer) {
    const QString given = answer.trimmed();
    // An empty key splits into one empty alternative, which an empty answer would match without
    // this test.
    if (given.isEmpty())
        return false;
    // Both typed entries, the numeric one and the one on data, take a number by its value.
    const bool byValue = typeCode == QLatin1String("M2") || typeCode == QLatin1String("V7");
    const QStringList alternatives = key.trimmed().split(QLatin1Char('|'));
    for (const QString& alternative : alternatives) {
        if (alternative == given || (byValue && sameValue(alternative, given)))
            return true;
    }
    return false;
}

} // namespace NumericAnswer
