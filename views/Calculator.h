#pragma once

#include <QDialog>

class Button;
class QLineEdit;

// The on-screen calculator of the quantitative sections: four operations with
// multiplication and division taken first, square root, change of sign and a memory.
class Calculator : public QDialog {
    Q_OBJECT
public:
    explicit Calculator(QWidget* parent = nullptr);

private slots:
    void digitClicked();
    void unaryOperatorClicked();
    void additiveOperatorClicked();
    void multiplicativeOperatorClicked();
    void equalClicked();
    void pointClicked();
    void changeSignClicked();
    void backspaceClicked();
    void clear();
    void clearAll();
    void clearMemory();
    void readMemory();
    void setMemory();
    void addToMemory();

private:
    Button* makeButton(const QString& text, const char* member);
    void addShortcut(Button* button, int key);
    void showError();
    bool applyOperator(double operand, const QString& op);
    bool applyOrFail(double operand, const QString& op);
    bool settleFactor(double& operand, bool show);

    double memoryValue = 0;
    double runningSum = 0;
    double runningFactor = 0;
    QString pendingAddOp;
    QString pendingMulOp;
    bool awaitingOperand = true;
    QLineEdit* displayEdit = nullptr;
    Button* digitKeys[10] = {};
};
