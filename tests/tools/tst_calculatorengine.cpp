/*
 * Runs the key sequences of the dialog's test directly on CalculatorEngine, with no widgets
 * involved. press() turns a label into an engine call, and pressed() feeds it a row's labels in
 * order before comparing the display once at the end.
 */
#include "CalculatorEngine.h"
#include "CalculatorSequences.h"

#include <QtTest>
#include <functional>

namespace {

using Op = CalculatorEngine::Operator;

// What each key label of the dialog does to the engine.
bool press(CalculatorEngine& calc, const QString& label) {
    // The function type lets member functions and lambdas share one map. The four operators need
    // lambdas because their engine calls take an argument.
    static const QMap<QString, std::function<void(CalculatorEngine&)>> keys{
        {QStringLiteral("."), &CalculatorEngine::point},
        {QStringLiteral("±"), &CalculatorEngine::changeSign},
        {QStringLiteral("Back"), &CalculatorEngine::backspace},
        {QStringLiteral("CE"), &CalculatorEngine::clearEntry},
        {QStringLiteral("C"), &CalculatorEngine::clearAll},
        {QStringLiteral("MC"), &CalculatorEngine::clearMemory},
        {QStringLiteral("MR"), &CalculatorEngine::readMemory},
        {QStringLiteral("MS"), &CalculatorEngine::setMemory},
        {QStringLiteral("M+"), &CalculatorEngine::addToMemory},
        {QStringLiteral("÷"), [](CalculatorEngine& e) { e.multiplicative(Op::Divide); }},
        {QStringLiteral("×"), [](CalculatorEngine& e) { e.multiplicative(Op::Multiply); }},
        {QStringLiteral("-"), [](CalculatorEngine& e) { e.additive(Op::Subtract); }},
        {QStringLiteral("+"), [](CalculatorEngine& e) { e.additive(Op::Add); }},
        {QStringLiteral("Sqrt"), &CalculatorEngine::squareRoot},
        {QStringLiteral("="), &CalculatorEngine::equal}};
    // Digits are not in the map; their value is passed on, so "7" calls digit(7).
    if (label.size() == 1 && label.at(0).isDigit()) {
        calc.digit(label.at(0).digitValue());
        return true;
    }
    // Without this check an unknown label would yield an empty function, and calling that throws.
    if (!keys.contains(label))
        return false;
    keys.value(label)(calc);
    return true;
}

} // namespace

class TestCalculatorEngine : public QObject {
    Q_OBJECT
private slots:
    void pressed_data() { addCalculatorSequences(); }
    void pressed() {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        // A new engine for each row, so no memory or pending operation is left from the row
        // before.
        CalculatorEngine calc;
        for (const QString& label : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            QVERIFY2(press(calc, label), qPrintable(label));
        QCOMPARE(calc.display(), shown);
    }
};

QTEST_APPLESS_MAIN(TestCalculatorEngine)
#include "tst_calculatorengine.moc"
