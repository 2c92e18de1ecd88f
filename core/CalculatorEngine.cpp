#include "CalculatorEngine.h"

#include <cmath>

void CalculatorEngine::setDisplay(const QString& text) {
    m_display = text.left(DisplayLength);
}

// A display that is no number ("####", "-", empty) counts as 0.
double CalculatorEngine::displayValue() const {
    return m_display.toDouble();
}

void CalculatorEngine::digit(int value) {
    if (m_display == QLatin1String("0") && value == 0)
        return;
    if (m_awaitingOperand) {
        m_display.clear();
        m_awaitingOperand = false;
    }
    setDisplay(m_display + QString::number(value));
}

void CalculatorEngine::squareRoot() {
    const double operand = displayValue();
    if (operand < 0.0) {
        showError();
        return;
    }
    setDisplay(QString::number(std::sqrt(operand)));
    m_awaitingOperand = true;
}

void CalculatorEngine::additive(Operator op) {
    double operand = displayValue();

    if (!settleFactor(operand, true))
        return;
    if (!m_hasAddOp)
        m_runningSum = operand;
    else if (applyOrFail(operand, m_pendingAddOp))
        setDisplay(QString::number(m_runningSum));
    else
        return;

    m_hasAddOp = true;
    m_pendingAddOp = op;
    m_awaitingOperand = true;
}

void CalculatorEngine::multiplicative(Operator op) {
    const double operand = displayValue();

    if (!m_hasMulOp)
        m_runningFactor = operand;
    else if (applyOrFail(operand, m_pendingMulOp))
        setDisplay(QString::number(m_runningFactor));
    else
        return;

    m_hasMulOp = true;
    m_pendingMulOp = op;
    m_awaitingOperand = true;
}

void CalculatorEngine::equal() {
    double operand = displayValue();

    if (!settleFactor(operand, false))
        return;
    if (!m_hasAddOp)
        m_runningSum = operand;
    else if (applyOrFail(operand, m_pendingAddOp))
        m_hasAddOp = false;
    else
        return;

    setDisplay(QString::number(m_runningSum));
    m_runningSum = 0.0;
    m_awaitingOperand = true;
}

// Closes a pending multiplication or division; its result becomes the operand of
// the additive level.
bool CalculatorEngine::settleFactor(double& operand, bool show) {
    if (!m_hasMulOp)
        return true;
    if (!applyOrFail(operand, m_pendingMulOp))
        return false;
    if (show)
        setDisplay(QString::number(m_runningFactor));
    operand = m_runningFactor;
    m_runningFactor = 0.0;
    m_hasMulOp = false;
    return true;
}

bool CalculatorEngine::applyOrFail(double operand, Operator op) {
    if (applyOperator(operand, op))
        return true;
    showError();
    return false;
}

void CalculatorEngine::point() {
    if (m_awaitingOperand)
        setDisplay(QStringLiteral("0"));
    if (!m_display.contains(QLatin1Char('.')))
        setDisplay(m_display + QLatin1Char('.'));
    m_awaitingOperand = false;
}

void CalculatorEngine::changeSign() {
    QString text = m_display;
    const double value = text.toDouble();
    if (value > 0.0)
        text.prepend(QLatin1Char('-'));
    else if (value < 0.0)
        text.remove(0, 1);
    setDisplay(text);
}

void CalculatorEngine::backspace() {
    if (m_awaitingOperand)
        return;
    QString text = m_display;
    text.chop(1);
    if (text.isEmpty()) {
        text = QStringLiteral("0");
        m_awaitingOperand = true;
    }
    setDisplay(text);
}

void CalculatorEngine::clearEntry() {
    if (m_awaitingOperand)
        return;
    setDisplay(QStringLiteral("0"));
    m_awaitingOperand = true;
}

void CalculatorEngine::clearAll() {
    m_memory = 0.0;
    m_runningSum = 0.0;
    m_runningFactor = 0.0;
    m_hasAddOp = false;
    m_hasMulOp = false;
    setDisplay(QStringLiteral("0"));
    m_awaitingOperand = true;
}

void CalculatorEngine::clearMemory() {
    m_memory = 0.0;
}

void CalculatorEngine::readMemory() {
    setDisplay(QString::number(m_memory));
    m_awaitingOperand = true;
}

void CalculatorEngine::setMemory() {
    equal();
    m_memory = displayValue();
}

void CalculatorEngine::addToMemory() {
    equal();
    m_memory += displayValue();
}

void CalculatorEngine::showError() {
    clearAll();
    setDisplay(QStringLiteral("####"));
}

bool CalculatorEngine::applyOperator(double operand, Operator op) {
    switch (op) {
    case Operator::Add:
        m_runningSum += operand;
        break;
    case Operator::Subtract:
        m_runningSum -= operand;
        break;
    case Operator::Multiply:
        m_runningFactor *= operand;
        break;
    case Operator::Divide:
        if (operand == 0.0)
            return false;
        m_runningFactor /= operand;
        break;
    }
    return true;
}
