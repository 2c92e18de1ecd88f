#pragma once

#include <QString>

// The calculator's arithmetic and display without its keys: four operations with
// multiplication and division taken first, square root, change of sign and a memory.
class CalculatorEngine {
public:
    enum class Operator { Add, Subtract, Multiply, Divide };
    // Characters the display holds; longer texts are cut.
    static const int DisplayLength = 15;

    QString display() const { return displayText; }

    void digit(int value);
    void point();
    void changeSign();
    void backspace();
    void squareRoot();
    // + and -: settles a pending multiplication or division first.
    void additive(Operator op);
    // × and ÷.
    void multiplicative(Operator op);
    void equal();
    // CE: the entry being typed.
    void clearEntry();
    // C: everything, the memory too.
    void clearAll();
    void clearMemory();
    void readMemory();
    void setMemory();
    void addToMemory();

private:
    void setDisplay(const QString& text);
    double displayValue() const;
    void showError();
    bool applyOperator(double operand, Operator op);
    bool applyOrFail(double operand, Operator op);
    bool settleFactor(double& operand, bool show);

    QString displayText = QStringLiteral("0");
    double memoryValue = 0;
    double runningSum = 0;
    double runningFactor = 0;
    // Whether an operator of each level is pending, and which.
    bool hasAddOp = false;
    Operator pendingAddOp = Operator::Add;
    bool hasMulOp = false;
    Operator pendingMulOp = Operator::Multiply;
    bool awaitingOperand = true;
};
