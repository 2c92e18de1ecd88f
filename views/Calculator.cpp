#include "Calculator.h"

#include "Button.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QShortcut>
#include <cmath>

static const int DisplayLength = 15;

Calculator::Calculator(QWidget* parent)
    : QDialog(parent), displayEdit(new QLineEdit(QStringLiteral("0"), this)) {
    displayEdit->setReadOnly(true);
    displayEdit->setAlignment(Qt::AlignRight);
    displayEdit->setMaxLength(DisplayLength);
    QFont font = displayEdit->font();
    font.setPointSize(font.pointSize() + 6);
    displayEdit->setFont(font);

    for (int i = 0; i < 10; ++i) {
        digitKeys[i] = makeButton(QString::number(i), SLOT(digitClicked()));
        addShortcut(digitKeys[i], Qt::Key_0 + i);
    }

    Button* pointButton = makeButton(tr("."), SLOT(pointClicked()));
    Button* changeSignButton = makeButton(tr("±"), SLOT(changeSignClicked()));
    Button* backspaceButton = makeButton(tr("Back"), SLOT(backspaceClicked()));
    Button* clearButton = makeButton(tr("CE"), SLOT(clear()));
    Button* clearAllButton = makeButton(tr("C"), SLOT(clearAll()));
    Button* clearMemoryButton = makeButton(tr("MC"), SLOT(clearMemory()));
    Button* readMemoryButton = makeButton(tr("MR"), SLOT(readMemory()));
    Button* setMemoryButton = makeButton(tr("MS"), SLOT(setMemory()));
    Button* addToMemoryButton = makeButton(tr("M+"), SLOT(addToMemory()));
    Button* divisionButton = makeButton(tr("÷"), SLOT(multiplicativeOperatorClicked()));
    Button* timesButton = makeButton(tr("×"), SLOT(multiplicativeOperatorClicked()));
    Button* minusButton = makeButton(tr("-"), SLOT(additiveOperatorClicked()));
    Button* plusButton = makeButton(tr("+"), SLOT(additiveOperatorClicked()));
    Button* squareRootButton = makeButton(tr("Sqrt"), SLOT(unaryOperatorClicked()));
    Button* equalButton = makeButton(tr("="), SLOT(equalClicked()));

    addShortcut(pointButton, Qt::Key_Period);
    addShortcut(backspaceButton, Qt::Key_Backspace);
    addShortcut(divisionButton, Qt::Key_Slash);
    addShortcut(timesButton, Qt::Key_Asterisk);
    addShortcut(minusButton, Qt::Key_Minus);
    addShortcut(plusButton, Qt::Key_Plus);
    addShortcut(equalButton, Qt::Key_Enter);
    addShortcut(equalButton, Qt::Key_Return);

    auto* mainLayout = new QGridLayout(this);
    mainLayout->setSizeConstraint(QLayout::SetFixedSize);
    mainLayout->addWidget(displayEdit, 0, 0, 1, 6);
    mainLayout->addWidget(readMemoryButton, 1, 0);
    mainLayout->addWidget(clearMemoryButton, 1, 1);
    mainLayout->addWidget(addToMemoryButton, 1, 2);
    mainLayout->addWidget(setMemoryButton, 1, 3);
    mainLayout->addWidget(backspaceButton, 1, 4);
    for (int i = 1; i < 10; ++i) {
        const int row = ((9 - i) / 3) + 2;
        const int column = ((i - 1) % 3);
        mainLayout->addWidget(digitKeys[i], row, column);
    }
    mainLayout->addWidget(divisionButton, 2, 3);
    mainLayout->addWidget(clearAllButton, 2, 4);
    mainLayout->addWidget(timesButton, 3, 3);
    mainLayout->addWidget(clearButton, 3, 4);
    mainLayout->addWidget(minusButton, 4, 3);
    mainLayout->addWidget(squareRootButton, 4, 4);
    mainLayout->addWidget(changeSignButton, 5, 0);
    mainLayout->addWidget(digitKeys[0], 5, 1);
    mainLayout->addWidget(pointButton, 5, 2);
    mainLayout->addWidget(plusButton, 5, 3);
    mainLayout->addWidget(equalButton, 5, 4);

    setWindowTitle(tr("Calculator"));
}

// A display that is no number ("####", "-", empty) counts as 0.
static double displayValue(const QLineEdit* edit) {
    return edit->text().toDouble();
}

void Calculator::digitClicked() {
    auto* clickedButton = qobject_cast<Button*>(sender());
    const int digitValue = clickedButton->text().toInt();
    if (displayEdit->text() == QLatin1String("0") && digitValue == 0)
        return;
    if (awaitingOperand) {
        displayEdit->clear();
        awaitingOperand = false;
    }
    displayEdit->setText(displayEdit->text() + QString::number(digitValue));
}

void Calculator::unaryOperatorClicked() {
    auto* clickedButton = qobject_cast<Button*>(sender());
    const QString op = clickedButton->text();
    const double operand = displayValue(displayEdit);
    double result = 0.0;
    if (op == tr("Sqrt")) {
        if (operand < 0.0) {
            showError();
            return;
        }
        result = std::sqrt(operand);
    } else if (op == tr("x²")) {
        result = std::pow(operand, 2.0);
    } else if (op == tr("1/x")) {
        if (operand == 0.0) {
            showError();
            return;
        }
        result = 1.0 / operand;
    }
    displayEdit->setText(QString::number(result));
    awaitingOperand = true;
}

void Calculator::additiveOperatorClicked() {
    auto* clickedButton = qobject_cast<Button*>(sender());
    const QString op = clickedButton->text();
    double operand = displayValue(displayEdit);

    if (!settleFactor(operand, true))
        return;
    if (pendingAddOp.isEmpty())
        runningSum = operand;
    else if (applyOrFail(operand, pendingAddOp))
        displayEdit->setText(QString::number(runningSum));
    else
        return;

    pendingAddOp = op;
    awaitingOperand = true;
}

void Calculator::multiplicativeOperatorClicked() {
    auto* clickedButton = qobject_cast<Button*>(sender());
    const QString op = clickedButton->text();
    const double operand = displayValue(displayEdit);

    if (pendingMulOp.isEmpty())
        runningFactor = operand;
    else if (applyOrFail(operand, pendingMulOp))
        displayEdit->setText(QString::number(runningFactor));
    else
        return;

    pendingMulOp = op;
    awaitingOperand = true;
}

void Calculator::equalClicked() {
    double operand = displayValue(displayEdit);

    if (!settleFactor(operand, false))
        return;
    if (pendingAddOp.isEmpty())
        runningSum = operand;
    else if (applyOrFail(operand, pendingAddOp))
        pendingAddOp.clear();
    else
        return;

    displayEdit->setText(QString::number(runningSum));
    runningSum = 0.0;
    awaitingOperand = true;
}

// Closes a pending multiplication or division; its result becomes the operand of
// the additive level.
bool Calculator::settleFactor(double& operand, bool show) {
    if (pendingMulOp.isEmpty())
        return true;
    if (!applyOrFail(operand, pendingMulOp))
        return false;
    if (show)
        displayEdit->setText(QString::number(runningFactor));
    operand = runningFactor;
    runningFactor = 0.0;
    pendingMulOp.clear();
    return true;
}

bool Calculator::applyOrFail(double operand, const QString& op) {
    if (applyOperator(operand, op))
        return true;
    showError();
    return false;
}

void Calculator::pointClicked() {
    if (awaitingOperand)
        displayEdit->setText(QStringLiteral("0"));
    if (!displayEdit->text().contains(QLatin1Char('.')))
        displayEdit->setText(displayEdit->text() + QLatin1Char('.'));
    awaitingOperand = false;
}

void Calculator::changeSignClicked() {
    QString text = displayEdit->text();
    const double value = text.toDouble();
    if (value > 0.0)
        text.prepend(QLatin1Char('-'));
    else if (value < 0.0)
        text.remove(0, 1);
    displayEdit->setText(text);
}

void Calculator::backspaceClicked() {
    if (awaitingOperand)
        return;
    QString text = displayEdit->text();
    text.chop(1);
    if (text.isEmpty()) {
        text = QStringLiteral("0");
        awaitingOperand = true;
    }
    displayEdit->setText(text);
}

void Calculator::clear() {
    if (awaitingOperand)
        return;
    displayEdit->setText(QStringLiteral("0"));
    awaitingOperand = true;
}

void Calculator::clearAll() {
    memoryValue = 0.0;
    runningSum = 0.0;
    runningFactor = 0.0;
    pendingAddOp.clear();
    pendingMulOp.clear();
    displayEdit->setText(QStringLiteral("0"));
    awaitingOperand = true;
}

void Calculator::clearMemory() {
    memoryValue = 0.0;
}

void Calculator::readMemory() {
    displayEdit->setText(QString::number(memoryValue));
    awaitingOperand = true;
}

void Calculator::setMemory() {
    equalClicked();
    memoryValue = displayValue(displayEdit);
}

void Calculator::addToMemory() {
    equalClicked();
    memoryValue += displayValue(displayEdit);
}

Button* Calculator::makeButton(const QString& text, const char* member) {
    auto* button = new Button(text, this);
    button->setFont(QFont(QStringLiteral("Times New Roman"), 16));
    connect(button, SIGNAL(clicked()), this, member);
    return button;
}

// A key's own shortcut would animate the click and swallow a second press of the same
// key within the animation; a plain shortcut clicks at once.
void Calculator::addShortcut(Button* button, int key) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
}

void Calculator::showError() {
    clearAll();
    displayEdit->setText(QStringLiteral("####"));
}

bool Calculator::applyOperator(double operand, const QString& op) {
    if (op == tr("+")) {
        runningSum += operand;
    } else if (op == tr("-")) {
        runningSum -= operand;
    } else if (op == tr("×")) {
        runningFactor *= operand;
    } else if (op == tr("÷")) {
        if (operand == 0.0)
            return false;
        runningFactor /= operand;
    }
    return true;
}
