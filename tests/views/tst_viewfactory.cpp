/*
 * Checks which view class a question code leads to, through two entry points: createQuestionView
 * reads the whole code, while createSectionView is told the family and takes the number from the
 * second character. Both hand back a view owned by the given page. Further tests act on views of
 * many types as a student would and expect answerChanged, and check the plain view that codes
 * without their own view receive.
 */
#include "ViewFactory.h"
#include "ViewTestKit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QtTest>

using namespace ViewTestKit;

class TestViewFactory : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { GreTest::initApp(); }

    // V1 to V7 and M1 to M4 must match in full, with M1C as the one suffix accepted. Other codes
    // starting with a capital V or M fall to StemOnlyView, and everything else in the table, the
    // empty code and "v1" included, to WritingContentView.
    void viewByTypeCode_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("view");
        for (int i = 1; i <= 7; ++i)
            QTest::addRow("V%d", i) << QStringLiteral("V%1").arg(i)
                                    << QStringLiteral("Q%1_ContentView").arg(i);
        for (int i = 1; i <= 4; ++i)
            QTest::addRow("M%d", i) << QStringLiteral("M%1").arg(i)
                                    << QStringLiteral("M%1_ContentView").arg(i);
        QTest::newRow("comparison") << "M1C"
                                    << "M1_ContentView";
        QTest::newRow("essay") << "W1"
                               << "WritingContentView";
        QTest::newRow("empty code") << ""
                                    << "WritingContentView";
        QTest::newRow("lower case") << "v1"
                                    << "WritingContentView";
        QTest::newRow("V8") << "V8"
                            << "StemOnlyView";
        QTest::newRow("V0") << "V0"
                            << "StemOnlyView";
        QTest::newRow("M5") << "M5"
                            << "StemOnlyView";
        QTest::newRow("V alone") << "V"
                                 << "StemOnlyView";
        QTest::newRow("M and a letter") << "MC"
                                        << "StemOnlyView";
        QTest::newRow("V1 with a suffix") << "V1C"
                                          << "StemOnlyView";
        QTest::newRow("M2 with a suffix") << "M2C"
                                          << "StemOnlyView";
        QTest::newRow("M1 with two more") << "M1CC"
                                          << "StemOnlyView";
    }
    void viewByTypeCode() {
        QFETCH(QString, code);
        QFETCH(QString, view);
        OpenBank bank;
        // Locals are destroyed in reverse order, so the page and the view it owns go while the
        // bank is still open.
        QWidget page;
        BaseView* made = createQuestionView(code, &page);
        QVERIFY(made);
        // The class name comes from the object's own meta-object, so the test needs no header of
        // the single view classes.
        QCOMPARE(QString::fromLatin1(made->metaObject()->className()), view);
        QCOMPARE(made->parentWidget(), &page);
        // False just for codes that end in StemOnlyView. An empty code therefore counts as having
        // a view, the writing one.
        QCOMPARE(hasQuestionView(code), view != QLatin1String("StemOnlyView"));
    }

    // Every student action on an answer tells the pages, which save shortly after.
    void answerChangedOnStudentAction_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("options");
        const QStringList five{"one", "two", "three", "four", "five"};
        for (const char* type : {"V1", "V2", "V4", "V5", "M1", "M1C", "M3", "M4"})
            QTest::newRow(type) << type << five;
        // V3 takes one string per blank, with the choices inside it separated by semicolons, so it
        // cannot share the five plain options.
        QTest::newRow("V3") << "V3" << QStringList{"alpha;beta;gamma", "delta;epsilon;zeta"};
        QTest::newRow("M2") << "M2" << QStringList();
        QTest::newRow("V7") << "V7" << QStringList();
        QTest::newRow("W1") << "W1" << QStringList();
    }
    void answerChangedOnStudentAction() {
        QFETCH(QString, type);
        QFETCH(QStringList, options);
        OpenBank bank;
        ShownView shown(question(type, options));
        QSignalSpy changed(shown.view(), &BaseView::answerChanged);
        // The input widget found decides how the view is answered: a line edit first, then the
        // editor named text_answer, and option buttons when neither exists.
        if (auto* edit = shown.view()->findChild<QLineEdit*>()) {
            QTest::keyClicks(edit, QStringLiteral("12"));
            // One signal for each key typed: "1" and then "12" are two different answers.
            QCOMPARE(changed.count(), 2);
        } else if (auto* editor = shown.view()->findChild<QTextEdit*>(QStringLiteral("text_answer"))) {
            // Drops signals emitted before the typing, so the check below counts only what the
            // keys caused.
            changed.clear();
            QTest::keyClicks(editor, QStringLiteral("An essay"));
            // Only some signal is required here, not one per key as for the line edit.
            QVERIFY(changed.count() > 0);
        } else {
            const QList<QAbstractButton*> buttons = optionButtons(shown.view());
            QVERIFY(!buttons.isEmpty());
            click(buttons.last());
            QCOMPARE(changed.count(), 1);
        }
        QVERIFY(!shown.view()->getAnswer().isEmpty());
    }

    // The family argument replaces the first letter: "M2" in the verbal family gives
    // Q2_ContentView and "V2" in the quantitative one M2_ContentView. A second character that is
    // absent, not a digit or past the family's last number gives StemOnlyView.
    void sectionViewBySecondCharacter_data() {
        QTest::addColumn<QChar>("family");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("view");
        QTest::newRow("verbal V3") << QChar('V') << "V3"
                                   << "Q3_ContentView";
        QTest::newRow("verbal V7") << QChar('V') << "V7"
                                   << "Q7_ContentView";
        QTest::newRow("verbal, first letter ignored") << QChar('V') << "M2"
                                                      << "Q2_ContentView";
        QTest::newRow("verbal, number past the family") << QChar('V') << "V8"
                                                        << "StemOnlyView";
        QTest::newRow("verbal, no number") << QChar('V') << "VA"
                                           << "StemOnlyView";
        // Differs from createQuestionView, where the empty code leads to the writing view: with a
        // family given there is no such fallback.
        QTest::newRow("verbal, empty code") << QChar('V') << ""
                                            << "StemOnlyView";
        QTest::newRow("verbal, one character") << QChar('V') << "V"
                                               << "StemOnlyView";
        QTest::newRow("quantitative M4") << QChar('M') << "M4"
                                         << "M4_ContentView";
        QTest::newRow("quantitative comparison") << QChar('M') << "M1C"
                                                 << "M1_ContentView";
        QTest::newRow("quantitative, first letter ignored") << QChar('M') << "V2"
                                                            << "M2_ContentView";
        QTest::newRow("quantitative, number past the family") << QChar('M') << "M5"
                                                              << "StemOnlyView";
        QTest::newRow("quantitative, empty code") << QChar('M') << ""
                                                  << "StemOnlyView";
    }
    void sectionViewBySecondCharacter() {
        QFETCH(QChar, family);
        QFETCH(QString, code);
        QFETCH(QString, view);
        OpenBank bank;
        QWidget page;
        BaseView* made = createSectionView(family, code, &page);
        QCOMPARE(QString::fromLatin1(made->metaObject()->className()), view);
        QCOMPARE(made->parentWidget(), &page);
    }

    void codeWithoutViewShowsTheStemAndAnswersNothing() {
        OpenBank bank;
        Question q = question(QStringLiteral("V9"), {QStringLiteral("one"), QStringLiteral("two")});
        // A stored answer is set on purpose: the view must report an empty answer in spite of it,
        // both before and after showAnswer(true).
        q.q_y_ans = QStringLiteral("A");
        ShownView shown(q);
        bool stemShown = false;
        // Accepts the stem in any label, as long as that label is visible; isVisible() is false
        // while a parent is hidden.
        for (const QLabel* label : shown.view()->findChildren<QLabel*>())
            stemShown = stemShown || (label->isVisible() && label->text() == q.stem);
        QVERIFY(stemShown);
        QCOMPARE(shown.view()->getAnswer(), QString());
        shown.view()->showAnswer(true);
        QCOMPARE(shown.view()->getAnswer(), QString());
    }
};

QTEST_MAIN(TestViewFactory)
#include "tst_viewfactory.moc"
