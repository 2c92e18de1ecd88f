/*
 * Builds the calculator dialog and ties its keys to a CalculatorEngine. Each key comes from
 * makeButton, which wraps an engine action in a click handler that runs it and then copies the
 * engine's display text to the line edit. Shortcuts trigger the same click, so keyboard and mouse
 * share one path. The engine holds the state of the calculation; nothing is parsed back from the
 * display.
 */
#include "Calculator.h"

#include "Button.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QShortcut>

Calculator::Calculator(QWidget* parent)
    : QDialog(parent), displayEdit(new QLineEdit(QStringLiteral("0"), this)) {
    displayEdit->setReadOnly(true);
    displayEdit->setAlignment(Qt::AlignRight);
    // setText cuts longer text at this limit, so the engine's text shows whole only within
    // DisplayLength characters.
    displayEdit->setMaxLength(CalculatorEngine::DisplayLength);
    QFont font = displayEdit->font();
    font.setPointSize(font.pointSize() + 6);
    displayEdit->setFont(font);

    for (int i = 0; i < 10; ++i) {
        // The lambda copies i, since it runs long after the loop has ended.
        digitKeys[i] = makeButton(QString::number(i), [i](CalculatorEngine& e) { e.digit(i); });
        // Qt numbers the digit keys consecutively, so Key_0 + 7 is Key_7.
        addShortcut(digitKeys[i], Qt::Key_0 + i);
    }

    using Op = CalculatorEngine::Operator;
    Button* pointButton = makeButton(tr("."), &CalculatorEngine::point);
    Button* changeSignButton = makeButton(tr("±"), &CalculatorEngine::changeSign);
    Button* backspaceButton = makeButton(tr("Back"), &CalculatorEngine::backspace);
    Button* clearButton = makeButton(tr("CE"), &CalculatorEngine::clearEntry);
    Button* clearAllButton = makeButton(tr("C"), &CalculatorEngine::clearAll);
    Button* clearMemoryButton = makeButton(tr("MC"), &CalculatorEngine::clearMemory);
    Button* readMemoryButton = makeButton(tr("MR"), &CalculatorEngine::readMemory);
    Button* setMemoryButton = makeButton(tr("MS"), &CalculatorEngine::setMemory);
    Button* addToMemoryButton = makeButton(tr("M+"), &CalculatorEngine::addToMemory);
    Button* divisionButton = makeButton(tr("÷"), [](CalculatorEngine& e) { e.multiplicative(Op::Divide); });
    Button* timesButton = makeButton(tr("×"), [](CalculatorEngine& e) { e.multiplicative(Op::Multiply); });
    Button* minusButton = makeButton(tr("-"), [](CalculatorEngine& e) { e.additive(Op::Subtract); });
    Button* plusButton = makeButton(tr("+"), [](CalculatorEngine& e) { e.additive(Op::Add); });
    Button* squareRootButton = makeButton(tr("Sqrt"), &CalculatorEngine::squareRoot);
    Button* equalButton = makeButton(tr("="), &CalculatorEngine::equal);

    addShortcut(pointButton, Qt::Key_Period);
    addShortcut(backspaceButton, Qt::Key_Backspace);
    addShortcut(divisionButton, Qt::Key_Slash);
    addShortcut(timesButton, Qt::Key_Asterisk);
    addShortcut(minusButton, Qt::Key_Minus);
    addShortcut(plusButton, Qt::Key_Plus);
    // Key_Enter is the keypad key and Key_Return the main one, so each needs a shortcut.
    addShortcut(equalButton, Qt::Key_Enter);
    addShortcut(equalButton, Qt::Key_Return);

    auto* mainLayout = new QGridLayout(this);
    // The dialog keeps to its layout's size hint and cannot be resized by hand.
    mainLayout->setSizeConstraint(QLayout::SetFixedSize);
    mainLayout->addWidget(displayEdit, 0, 0, 1, 6);
    mainLayout->addWidget(readMemoryButton, 1, 0);
    mainLayout->addWidget(clearMemoryButton, 1, 1);
    mainLayout->addWidget(addToMemoryButton, 1, 2);
    mainLayout->addWidget(setMemoryButton, 1, 3);
    mainLayout->addWidget(backspaceButton, 1, 4);
    for (int i = 1; i < 10; ++i) {
        // Puts 7 8 9 on top: 7 gives row 2, column 0, and 1 gives row 4, column 0. Zero does not
        // fit the formula and gets its own cell in row 5.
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

Button* Calculator::makeButton(const QString& text, std::function<void(CalculatorEngine&)> action) {
    auto* button = new Button(text, this);
    button->setFont(QFont(QStringLiteral("Times New Roman"), 16));
    // The action is captured by value because the parameter is gone by the time of a click. The
    // display is read after the action, so it shows the new state.
    connect(button, &QAbstractButton::clicked, this, [this, action] {
        action(engine);
        displayEdit->setText(engine.display());
    });
    return button;
}

// A key's own shortcut would animate the click and swallow a second press of the same
// key within the animation; a plain shortcut clicks at once.
void Calculator::addShortcut(Button* button, int key) {
    // The dialog owns the shortcut, which fires only while the dialog's window is active.
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
}
