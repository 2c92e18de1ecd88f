/*
 * Computes an arithmetic text by recursive descent, working out the number while reading and
 * building no tree. sum calls product, product calls unary and unary calls primary, which returns
 * to sum for parentheses and function arguments; this nesting sets the precedence. The methods
 * share pos, the next unread character, and firstFault. pos is not rewound, so an object evaluates
 * its text once.
 */
#include "CheckExpression.h"

#include <QtMath>

#include <cmath>

std::optional<double> CheckExpression::value(QString* fault) {
    const double v = sum();
    skipSpace();
    // A complete sum may stop early: "2 3" ends after 2 and faults on the 3.
    if (firstFault.isEmpty() && pos < expression.size())
        firstFault = QStringLiteral("unexpected '%1'").arg(expression.mid(pos, 1));
    // Overflow such as 10^400 and undefined powers such as (-8)^0.5 end up here.
    if (firstFault.isEmpty() && !std::isfinite(v))
        firstFault = QStringLiteral("the value is not finite");
    *fault = firstFault;
    return firstFault.isEmpty() ? std::optional<double>(v) : std::nullopt;
}

void CheckExpression::skipSpace() {
    while (pos < expression.size() && expression.at(pos).isSpace())
        ++pos;
}

bool CheckExpression::take(QChar c) {
    skipSpace();
    if (pos < expression.size() && expression.at(pos) == c) {
        ++pos;
        return true;
    }
    return false;
}

double CheckExpression::fail(const QString& fault) {
    // Later faults are side effects of unwinding: "(1/0" also misses its ')', but the division is
    // what gets reported.
    if (firstFault.isEmpty())
        firstFault = fault;
    // With nothing left to read, each pending take() fails and the callers' loops end.
    pos = expression.size();
    return 0;
}

double CheckExpression::sum() {
    double v = product();
    for (;;) {
        if (take('+'))
            v += product();
        else if (take('-'))
            v -= product();
        else
            return v;
    }
}

double CheckExpression::product() {
    double v = unary();
    for (;;) {
        if (take('*')) {
            v *= unary();
        } else if (take('/')) {
            const double d = unary();
            // A failed operand also returns 0, but its own fault came first and stays.
            if (d == 0)
                return fail(QStringLiteral("division by zero"));
            v /= d;
        } else {
            return v;
        }
    }
}

double CheckExpression::unary() {
    if (take('-'))
        return -unary();
    if (take('+'))
        return unary();
    // The sign is taken outside the power, so -2^2 is -4. The exponent is read by unary, so 2^-1
    // works and 2^3^2 is 2^9 = 512.
    const double base = primary();
    return take('^') ? std::pow(base, unary()) : base;
}

double CheckExpression::primary() {
    skipSpace();
    if (take('(')) {
        const double v = sum();
        return take(')') ? v : fail(QStringLiteral("missing ')'"));
    }
    const int start = pos;
    while (pos < expression.size() &&
           (expression.at(pos).isDigit() || expression.at(pos) == QLatin1Char('.')))
        ++pos;
    if (pos > start) {
        bool ok = false;
        const double v = expression.mid(start, pos - start).toDouble(&ok);
        return ok ? v : fail(QStringLiteral("bad number '%1'").arg(expression.mid(start, pos - start)));
    }
    while (pos < expression.size() && expression.at(pos).isLetter())
        ++pos;
    const QString name = expression.mid(start, pos - start);
    if (name == QLatin1String("pi"))
        return M_PI;
    // The name is empty when neither a digit nor a letter follows, as after "2*".
    if (name != QLatin1String("sqrt") && name != QLatin1String("round"))
        return fail(name.isEmpty() ? QStringLiteral("a number is missing")
                                   : QStringLiteral("unknown name '%1'").arg(name));
    return function(name);
}

double CheckExpression::function(const QString& name) {
    if (!take('('))
        return fail(QStringLiteral("'%1' needs '('").arg(name));
    const double x = sum();
    double digits = 0;
    // Only round takes a comma; in sqrt(4, 2) it is reported as a missing ')'.
    if (name == QLatin1String("round") && take(','))
        digits = sum();
    if (!take(')'))
        return fail(QStringLiteral("missing ')'"));
    if (name == QLatin1String("sqrt"))
        return x < 0 ? fail(QStringLiteral("square root of a negative number")) : std::sqrt(x);
    // round(2.345, 1) scales to 23.45, rounds to 23 and gives 2.3; negative digits round to tens
    // or hundreds.
    const double scale = std::pow(10.0, std::round(digits));
    return std::round(x * scale) / scale;
}
