/*
 * Checks the answer panel by passing showResult() a correct answer, a student answer and an
 * explanation, then reading the labels it fills. The table-driven test covers the colour and the
 * displayed form of both answers. The other test reuses one panel for two explanations and
 * compares the label's height at a fixed width.
 */
#include "AnswerView.h"
#include "GreTest.h"

#include <QLabel>
#include <QtTest>

namespace {
// Compared with styleSheet() as plain strings, so even a different spacing in the panel's style
// would fail the tests.
const QString green = QStringLiteral("color:#097a00");
const QString red = QStringLiteral("color:#ff0000");

// The name must match a label's object name in the panel, because callers use the returned pointer
// straight away.
QLabel* part(const AnswerView& panel, const char* name) {
    return panel.findChild<QLabel*>(QLatin1String(name));
}
} // namespace

class TestAnswerPanel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { GreTest::initApp(); }

    void filledFromTheTexts_data() {
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("yours");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("shownCorrect");
        QTest::addColumn<QString>("shownYours");
        // Equal texts give green, and the separator is displayed as two spaces.
        QTest::newRow("several letters, right") << "A;C"
                                                << "A;C" << green << "A  C"
                                                << "A  C";
        QTest::newRow("unanswered") << "B"
                                    << "" << red << "B"
                                    << "";
        // One trailing space is enough to make the answers differ, and it stays visible in the
        // student's text.
        QTest::newRow("nothing trimmed") << "B"
                                         << "B " << red << "B"
                                         << "B ";
        QTest::newRow("case matters") << "word"
                                      << "Word" << red << "word"
                                      << "Word";
        QTest::newRow("blanks, one wrong") << "x;q;w"
                                           << "x;p;w" << red << "x  q  w"
                                           << "x  p  w";
        // The leading separator also becomes two spaces, so the text still shows that the first
        // blank was left empty.
        QTest::newRow("first blank unanswered") << ";q"
                                                << ";q" << green << "  q"
                                                << "  q";
    }
    void filledFromTheTexts() {
        QFETCH(QString, correct);
        QFETCH(QString, yours);
        QFETCH(QString, colour);
        QFETCH(QString, shownCorrect);
        QFETCH(QString, shownYours);
        AnswerView panel;
        panel.showResult(correct, yours, QStringLiteral("Because."));
        QCOMPARE(part(panel, "label_2")->styleSheet(), colour);
        QCOMPARE(part(panel, "answer")->styleSheet(), colour);
        QCOMPARE(part(panel, "answer")->text(), shownCorrect);
        QCOMPARE(part(panel, "y_answer")->text(), shownYours);
        // The student's own lines keep their colour.
        QCOMPARE(part(panel, "label_3")->styleSheet(), QString());
        QCOMPARE(part(panel, "y_answer")->styleSheet(), QString());
        QCOMPARE(part(panel, "label_3")->text(), QStringLiteral("Your Answer:"));
        QCOMPARE(part(panel, "label_2")->text(), QStringLiteral("The Correct Answer:"));
    }

    void explanationKeepsItsLines() {
        AnswerView panel;
        panel.resize(600, 300);
        panel.showResult(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("One line."));
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // Measured at the same width as the later check, so that only the added line can change
        // the height.
        const int oneLine = part(panel, "exp")->heightForWidth(500);

        panel.showResult(QStringLiteral("A"), QStringLiteral("A"),
                         QStringLiteral("One line.\nAnother line."));
        QLabel* exp = part(panel, "exp");
        // Rich text would fold a bare newline into a space, so the line break has to arrive as
        // markup.
        QCOMPARE(exp->text(), QStringLiteral("One line.<br/>Another line."));
        QCOMPARE(exp->textFormat(), Qt::RichText);
        QVERIFY(exp->heightForWidth(500) > oneLine);
    }
};

QTEST_MAIN(TestAnswerPanel)
#include "tst_answerpanel.moc"
