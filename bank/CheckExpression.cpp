#include "CheckExpression.h"

#include <QtMath>

#include <cmath>

std::optional<double> CheckExpression::value(QString* fault) {
    const double v = sum();
    skipSpace();
    if (m_fault.isEmpty() && m_pos < m_text.size())
        m_fault = QStringLiteral("unexpected '%1'").arg(m_text.mid(m_pos, 1));
    if (m_fault.isEmpty() && !std::isfinite(v))
        m_fault = QStringLiteral("the value is not finite");
    *fault = m_fault;
    return m_fault.isEmpty() ? std::optional<double>(v) : std::nullopt;
}

void CheckExpression::skipSpace() {
    while (m_pos < m_text.size() && m_text.at(m_pos).isSpace())
        ++m_pos;
}

bool CheckExpression::take(QChar c) {
    skipSpace();
    if (m_pos < m_text.size() && m_text.at(m_pos) == c) {
        ++m_pos;
        return true;
    }
    return false;
}

double CheckExpression::fail(const QString& fault) {
    if (m_fault.isEmpty())
        m_fault = fault;
    m_pos = m_text.size();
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
    const double base = primary();
    return take('^') ? std::pow(base, unary()) : base;
}

double CheckExpression::primary() {
    skipSpace();
    if (take('(')) {
        const double v = sum();
        return take(')') ? v : fail(QStringLiteral("missing ')'"));
    }
    const int start = m_pos;
    while (m_pos < m_text.size() && (m_text.at(m_pos).isDigit() || m_text.at(m_pos) == QLatin1Char('.')))
        ++m_pos;
    if (m_pos > start) {
        bool ok = false;
        const double v = m_text.mid(start, m_pos - start).toDouble(&ok);
        return ok ? v : fail(QStringLiteral("bad number '%1'").arg(m_text.mid(start, m_pos - start)));
    }
    while (m_pos < m_text.size() && m_text.at(m_pos).isLetter())
        ++m_pos;
    const QString name = m_text.mid(start, m_pos - start);
    if (name == QLatin1String("pi"))
        return M_PI;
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
    if (name == QLatin1String("round") && take(','))
        digits = sum();
    if (!take(')'))
        return fail(QStringLiteral("missing ')'"));
    if (name == QLatin1String("sqrt"))
        return x < 0 ? fail(QStringLiteral("square root of a negative number")) : std::sqrt(x);
    const double scale = std::pow(10.0, std::round(digits));
    return std::round(x * scale) / scale;
}
