#include "Calculator.h"

#include "Button.h"

#include <QLineEdit>

Calculator::Calculator(QWidget* parent) : QDialog(parent), displayEdit(new QLineEdit(QStringLiteral("0"), this))
{
    setWindowTitle(tr("Calculator"));
}

void Calculator::digitClicked() {}
void Calculator::unaryOperatorClicked() {}
void Calculator::additiveOperatorClicked() {}
void Calculator::multiplicativeOperatorClicked() {}
void Calculator::equalClicked() {}
void Calculator::pointClicked() {}
void Calculator::changeSignClicked() {}
void Calculator::backspaceClicked() {}
void Calculator::clear() {}
void Calculator::clearAll() {}
void Calculator::clearMemory() {}
void Calculator::readMemory() {}
void Calculator::setMemory() {}
void Calculator::addToMemory() {}

Button* Calculator::makeButton(const QString& text, const char* member)
{
    auto* button = new Button(text, this);
    connect(button, SIGNAL(clicked()), this, member);
    return button;
}

void Calculator::showError() {}

bool Calculator::applyOperator(double, const QString&)
{
    return true;
}
