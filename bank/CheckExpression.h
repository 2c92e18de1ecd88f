#pragma once

#include <QString>

#include <optional>

// The arithmetic of a `check` value: + - * / ^ ( ), decimals, sqrt(x), round(x[, digits]), pi.
class CheckExpression {
public:
    explicit CheckExpression(const QString& text) : expression(text) {}

    // The value, or nothing with the fault named.
    std::optional<double> value(QString* fault);

private:
    void skipSpace();
    bool take(QChar c);
    double fail(const QString& fault);
    double sum();
    double product();
    double unary();
    double primary();
    double function(const QString& name);

    QString expression;
    int pos = 0;
    QString firstFault;
};
