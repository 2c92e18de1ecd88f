/*
 * Drives the Calculator dialog with mouse and key events and compares the text of its display with
 * what a sequence of key labels should produce. The rows of addCalculatorSequences() run twice,
 * once clicked and once typed, so both ways of input must give the same results. Buttons are
 * looked up by label and the display by widget type, so the tests depend on label texts and not on
 * object names. No dialog is shared between tests, so each sequence starts from a new one.
 */
#include "Button.h"
#include "Calculator.h"
#include "CalculatorSequences.h"
#include "GreTest.h"

#include <QLineEdit>
#include <QtTest>

namespace {

// Keys typed for a label; labels missing here have no shortcut and are clicked.
const QMap<QString, Qt::Key>& typedKeys() {
    // Built on the first call and kept, so the returned reference stays valid for the whole run.
    static const QMap<QString, Qt::Key> keys{
        {QStringLiteral("."), Qt::Key_Period},      {QStringLiteral("+"), Qt::Key_Plus},
        {QStringLiteral("-"), Qt::Key_Minus},       {QStringLiteral("×"), Qt::Key_Asterisk},
        {QStringLiteral("÷"), Qt::Key_Slash},       {QStringLiteral("="), Qt::Key_Return},
        {QStringLiteral("Back"), Qt::Key_Backspace}};
    return keys;
}

// Returns the first button whose text equals the label exactly, or null if there is none.
Button* key(Calculator& calc, const QString& label) {
    for (Button* button : calc.findChildren<Button*>())
        if (button->text() == label)
            return button;
    return nullptr;
}

// Takes the first QLineEdit found below the dialog, so a second one there could make this read the
// wrong field.
QString display(Calculator& calc) {
    return calc.findChild<QLineEdit*>()->text();
}

} // namespace

class TestCalculator : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { GreTest::initApp(); }

    void clicked_data() { addCalculatorSequences(); }
    void clicked() {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        Calculator calc;
        // Labels are separated by blanks: "7 × 6 =" gives four presses. A doubled blank adds no
        // empty label.
        for (const QString& label : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            Button* button = key(calc, label);
            // A missing button ends the test here with its label as the message, before the click
            // could use a null pointer.
            QVERIFY2(button, qPrintable(label));
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(display(calc), shown);
    }

    void typed_data() { addCalculatorSequences(); }
    void typed() {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        Calculator calc;
        calc.show();
        // The keys are sent to the dialog, and Qt matches shortcuts only in an active window, so
        // the test waits for that before it types.
        QApplication::setActiveWindow(&calc);
        QVERIFY(QTest::qWaitForWindowActive(&calc));
        for (const QString& label : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (label.size() == 1 && label.at(0).isDigit()) {
                // The codes Key_0 to Key_9 follow each other, so the label "7" becomes Key_0 + 7,
                // which is Key_7.
                QTest::keyClick(&calc, Qt::Key(Qt::Key_0 + label.at(0).digitValue()));
            } else if (typedKeys().contains(label)) {
                QTest::keyClick(&calc, typedKeys().value(label));
            } else {
                // One sequence may mix both kinds of input: a label without a key is clicked
                // between typed ones.
                Button* button = key(calc, label);
                QVERIFY2(button, qPrintable(label));
                QTest::mouseClick(button, Qt::LeftButton);
            }
        }
        QCOMPARE(display(calc), shown);
    }

    void keypadKeysCountLikeTheMainKeyboard() {
        Calculator calc;
        calc.show();
        QApplication::setActiveWindow(&calc);
        QVERIFY(QTest::qWaitForWindowActive(&calc));
        QTest::keyClick(&calc, Qt::Key_7, Qt::KeypadModifier);
        QTest::keyClick(&calc, Qt::Key_Asterisk, Qt::KeypadModifier);
        QTest::keyClick(&calc, Qt::Key_6, Qt::KeypadModifier);
        // The keypad sends Key_Enter where the main keyboard sends Key_Return; both have to act as
        // "=".
        QTest::keyClick(&calc, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(display(calc), QStringLiteral("42"));
        // Goes on from the result on display, 42 - 2 = 40, with a keypad operator between main
        // keyboard keys.
        QTest::keyClick(&calc, Qt::Key_Minus, Qt::KeypadModifier);
        QTest::keyClick(&calc, Qt::Key_2);
        QTest::keyClick(&calc, Qt::Key_Return);
        QCOMPARE(display(calc), QStringLiteral("40"));
    }

    void startsFreshAtEachOpening() {
        {
            // The inner block destroys the first dialog, with 9 in its memory, before the second
            // is built. MR showing 0 there proves that the memory is not carried over.
            Calculator calc;
            QTest::mouseClick(key(calc, QStringLiteral("9")), Qt::LeftButton);
            QTest::mouseClick(key(calc, QStringLiteral("MS")), Qt::LeftButton);
        }
        Calculator calc;
        QCOMPARE(display(calc), QStringLiteral("0"));
        QTest::mouseClick(key(calc, QStringLiteral("MR")), Qt::LeftButton);
        QCOMPARE(display(calc), QStringLiteral("0"));
        QCOMPARE(calc.windowTitle(), QStringLiteral("Calculator"));
    }

    void layoutHasEveryKeyAndCannotBeResized() {
        Calculator calc;
        const QStringList labels{"MR", "MC", "M+", "MS", "Back", "7", "8",    "9", "÷", "C", "4", "5", "6",
                                 "×",  "CE", "1",  "2",  "3",    "-", "Sqrt", "±", "0", ".", "+", "="};
        // The labels are all different, so the right count together with a hit for each label
        // rules out extra and duplicate buttons.
        QCOMPARE(calc.findChildren<Button*>().size(), labels.size());
        for (const QString& label : labels)
            QVERIFY2(key(calc, label), qPrintable(label));
        calc.show();
        QCOMPARE(calc.minimumSize(), calc.maximumSize());
        QVERIFY(calc.findChild<QLineEdit*>()->isReadOnly());
    }

    void buttonIsTallerThanAToolButton() {
        Button button(QStringLiteral("MR"));
        QToolButton plain;
        plain.setText(QStringLiteral("MR"));
        // Measured against a plain tool button with the same text, so the check does not depend on
        // the style or font in use.
        QCOMPARE(button.sizeHint().height(), plain.sizeHint().height() + 20);
        QVERIFY(button.sizeHint().width() >= button.sizeHint().height());
        QCOMPARE(button.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    }
};

// The widgets need the application object this macro creates.
QTEST_MAIN(TestCalculator)
#include "tst_calculator.moc"
