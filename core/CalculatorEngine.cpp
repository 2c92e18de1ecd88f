/*
 * Works out a calculator's key presses, with multiplication and division before addition and
 * subtraction. Operands are read back from the display text; runningSum with pendingAddOp and
 * runningFactor with pendingMulOp hold the two levels of unfinished work. For 2 + 3 x 4 = the sum
 * keeps 2, the factor goes from 3 to 12, and equal() makes 14. awaitingOperand says that the next
 * digit replaces the display instead of extending it.
 */
#include "CalculatorEngine.h"

#include <cmath>

void CalculatorEngine::setDisplay(const QString& text) {
    displayText = text.left(DisplayLength);
}

// A display that is no number ("####", "-", empty) counts as 0.
double CalculatorEngine::displayValue() const {
    return displayText.toDouble();
}

void CalculatorEngine::digit(int value) {
    if (displayText == QLatin1String("0") && value == 0)
        return;
    if (awaitingOperand) {
        displayText.clear();
        awaitingOperand = false;
    }
    setDisplay(displayText + QString::number(value));
}

void CalculatorEngine::squareRoot() {
    const double operand = displayValue();
    if (operand < 0.0) {
        showError();
        return;
    }
    // Pending operations stay as they are: 2 + 9, root, = gives 5.
    setDisplay(QString::number(std::sqrt(operand)));
    awaitingOperand = true;
}

void CalculatorEngine::additive(Operator op) {
    double operand = displayValue();

    // Closes the factor first, so 2 x 3 + carries 6 into the sum, not 3. On failure the state is
    // already cleared, so nothing more may be stored.
    if (!settleFactor(operand, true))
        return;
    if (!hasAddOp)
        runningSum = operand;
    else if (applyOrFail(operand, pendingAddOp))
        setDisplay(QString::number(runningSum));
    else
        return;

    hasAddOp = true;
    pendingAddOp = op;
    awaitingOperand = true;
}

void CalculatorEngine::multiplicative(Operator op) {
    const double operand = displayValue();

    if (!hasMulOp)
        runningFactor = operand;
    else if (applyOrFail(operand, pendingMulOp))
        setDisplay(QString::number(runningFactor));
    else
        return;

    hasMulOp = true;
    pendingMulOp = op;
    awaitingOperand = true;
}

void CalculatorEngine::equal() {
    double operand = displayValue();

    if (!settleFactor(operand, false))
        return;
    if (!hasAddOp)
        runningSum = operand;
    else if (applyOrFail(operand, pendingAddOp))
        hasAddOp = false;
    else
        return;

    setDisplay(QString::number(runningSum));
    // The result now lives on in the display only; the next operator reads it from there, rounded
    // as QString::number() wrote it.
    runningSum = 0.0;
    awaitingOperand = true;
}

// Closes a pending multiplication or division; its result becomes the operand of
// the additive level.
bool CalculatorEngine::settleFactor(double& operand, bool show) {
    if (!hasMulOp)
        return true;
    if (!applyOrFail(operand, pendingMulOp))
        return false;
    if (show)
        setDisplay(QString::number(runningFactor));
    // Goes back through the reference, so the caller continues with the product, not the display
    // value it had read.
    operand = runningFactor;
    runningFactor = 0.0;
    hasMulOp = false;
    return true;
}

bool CalculatorEngine::applyOrFail(double operand, Operator op) {
    if (applyOperator(operand, op))
        return true;
    showError();
    return false;
}

void CalculatorEngine::point() {
    // Starts a fresh "0." after a result or an error.
    if (awaitingOperand)
        setDisplay(QStringLiteral("0"));
    if (!displayText.contains(QLatin1Char('.')))
        setDisplay(displayText + QLatin1Char('.'));
    awaitingOperand = false;
}

void CalculatorEngine::changeSign() {
    QString text = displayText;
    // Edits the text, not the number, so typed digits such as a trailing 0 stay. Zero gets no
    // sign.
    const double value = text.toDouble();
    if (value > 0.0)
        text.prepend(QLatin1Char('-'));
    else if (value < 0.0)
        text.remove(0, 1);
    setDisplay(text);
}

void CalculatorEngine::backspace() {
    if (awaitingOperand)
        return;
    QString text = displayText;
    text.chop(1);
    if (text.isEmpty()) {
        text = QStringLiteral("0");
        awaitingOperand = true;
    }
    setDisplay(text);
}

void CalculatorEngine::clearEntry() {
    // A result is no entry and stays. Pending operations are kept: 2 + 3, clear, 4 = gives 6.
    if (awaitingOperand)
        return;
    setDisplay(QStringLiteral("0"));
    awaitingOperand = true;
}

void CalculatorEngine::clearAll() {
    memoryValue = 0.0;
    runningSum = 0.0;
    runningFactor = 0.0;
    hasAddOp = false;
    hasMulOp = false;
    setDisplay(QStringLiteral("0"));
    awaitingOperand = true;
}

void CalculatorEngine::clearMemory() {
    memoryValue = 0.0;
}

void CalculatorEngine::readMemory() {
    setDisplay(QString::number(memoryValue));
    awaitingOperand = true;
}

void CalculatorEngine::setMemory() {
    // Finishes the expression first, so 2 + 3 stores 5. If that fails, memory ends as 0: the error
    // clears it, and "####" reads as 0.
    equal();
    memoryValue = displayValue();
}

void CalculatorEngine::addToMemory() {
    equal();
    memoryValue += displayValue();
}

void CalculatorEngine::showError() {
    // Comes first because it writes "0" to the display.
    clearAll();
    setDisplay(QStringLiteral("####"));
}

bool CalculatorEngine::applyOperator(double operand, Operator op) {
    switch (op) {
    case Operator::Add:
        runningSum += operand;
        break;
    case Operator::Subtract:
        runningSum -= operand;
        break;
    case Operator::Multiply:
        runningFactor *= operand;
        break;
    case Operator::Divide:
        // Tested before dividing, so the caller can show the error instead of an infinite value.
        if (operand == 0.0)
            return false;
        runningFactor /= operand;
        break;
    }
    return true;
}
