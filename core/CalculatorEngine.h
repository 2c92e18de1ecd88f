#pragma once

#include <QString>

// The calculator's arithmetic and display without its keys: four operations with
// multiplication and division taken first, square root, change of sign and a memory.
class CalculatorEngine {
public:
    enum class Operator { Add, Subtract, Multiply, Divide };
    // Characters the display holds; longer texts are cut.
    static const int DisplayLength = 15;

    QString display() const { return m_display; }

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

    QString m_display = QStringLiteral("0");
    double m_memory = 0;
    double m_runningSum = 0;
    double m_runningFactor = 0;
    // Whether an operator of each level is pending, and which.
    bool m_hasAddOp = false;
    Operator m_pendingAddOp = Operator::Add;
    bool m_hasMulOp = false;
    Operator m_pendingMulOp = Operator::Multiply;
    bool m_awaitingOperand = true;
};
