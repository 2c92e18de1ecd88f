/*
 * Tests V3 questions, where each option string is one blank and its choices are separated by
 * semicolons. The view gives every blank a button group, and the answer joins the chosen texts
 * with semicolons in blank order. The helpers read groups and header labels out of the widget
 * tree, so the tests can click by blank and choice number. Rows with a stored answer cover
 * restoring, and each row is also reopened from its own result.
 */
#include "AnswerView.h"
#include "ViewTestKit.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace ViewTestKit;

namespace {
// The choice buttons of each blank, in blank order.
QList<QList<QAbstractButton*>> blankButtons(const BaseView* view)
{
    QList<QList<QAbstractButton*>> blanks;
    for (const QButtonGroup* group : view->findChildren<QButtonGroup*>())
        blanks << group->buttons();
    return blanks;
}

QStringList headers(const BaseView* view)
{
    QStringList found;
    for (const QLabel* label : view->findChildren<QLabel*>()) {
        if (label->text().startsWith(QStringLiteral("Blank(")))
            found << label->text();
    }
    return found;
}
} // namespace

using Pick = QPair<int, int>;

class TestTextCompletionView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { GreTest::initApp(); }

    // A pick is (blank, choice), both counted from 0: {0, 2} in the first row is "candid". Blanks
    // left open stay as empty parts in front of a later answer but are dropped at the end, so
    // picking only the last of three gives ";;v" and only the first gives "x".
    void answerAndRestore_data()
    {
        QTest::addColumn<QStringList>("blanks");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<Pick>>("picks");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("headerTexts");

        const QString five = QStringLiteral("ardent;tepid;candid;morose;lucid");
        const QStringList three{QStringLiteral("x;y;z"), QStringLiteral("p;q;r"), QStringLiteral("u;v;w")};
        const QStringList iii{"Blank(i)", "Blank(ii)", "Blank(iii)"};
        QTest::newRow("one blank, no header") << QStringList{five} << "" << QList<Pick>{{0, 2}} << "candid"
                                              << QStringList();
        QTest::newRow("three blanks") << three << "" << QList<Pick>{{0, 1}, {1, 2}, {2, 0}} << "y;r;u" << iii;
        QTest::newRow("three blanks, stored, second changed")
            << three << "x;p;w" << QList<Pick>{{1, 1}} << "x;q;w" << iii;
        QTest::newRow("only the last answered") << three << "" << QList<Pick>{{2, 1}} << ";;v" << iii;
        QTest::newRow("only the first answered") << three << "" << QList<Pick>{{0, 0}} << "x" << iii;
        QTest::newRow("stored first blank unanswered") << QStringList(three.mid(0, 2)) << ";q" << QList<Pick>{} << ";q"
                                                       << QStringList{"Blank(i)", "Blank(ii)"};
        // "k" is not among x, y and z, so the first blank opens unanswered and its part is empty
        // in the answer, while "q" is restored.
        QTest::newRow("stored part matches no choice") << QStringList(three.mid(0, 2)) << "k;q" << QList<Pick>{} << ";q"
                                                       << QStringList{"Blank(i)", "Blank(ii)"};
        // The button caption may be broken into lines (see longChoiceCaptionWraps); the answer
        // must be the choice without that break.
        QTest::newRow("long choice") << QStringList{"abcdefghij abcdefghi abcdefghi;short"} << ""
                                     << QList<Pick>{{0, 0}} << "abcdefghij abcdefghi abcdefghi" << QStringList();
        // "a;;b" makes three buttons, the middle one with no text. Picking it adds nothing to the
        // answer, so with "d" in the second blank the result is ";d".
        QTest::newRow("empty choice counts as none") << QStringList{"a;;b", "c;d"} << "" << QList<Pick>{{0, 1}, {1, 1}}
                                                     << ";d" << QStringList{"Blank(i)", "Blank(ii)"};
        // Qt buttons read a single & as a shortcut mark, so the caption and the answer text cannot
        // simply be taken as the same string.
        QTest::newRow("ampersand") << QStringList{"R&D;law"} << "" << QList<Pick>{{0, 0}} << "R&D" << QStringList();
        // The third string is ignored although it has choices. One blank remains, and a single
        // blank gets no header.
        QTest::newRow("blanks end at the first empty option")
            << QStringList{"a;b", "", "c;d"} << "" << QList<Pick>{{0, 1}} << "b" << QStringList();
        QTest::newRow("no blanks") << QStringList() << "" << QList<Pick>{} << "" << QStringList();
    }
    void answerAndRestore()
    {
        QFETCH(QStringList, blanks);
        QFETCH(QString, stored);
        // The alias Pick is needed here: the comma in QPair<int, int> would split the macro's
        // arguments.
        QFETCH(QList<Pick>, picks);
        QFETCH(QString, answer);
        QFETCH(QStringList, headerTexts);

        OpenBank bank;
        Question q = question(QStringLiteral("V3"), blanks, QStringLiteral("x;q;w"));
        q.stem = QStringLiteral("The <i>first</i> ____ and the second ____.");
        const int id = bank.rows().addQuestion(q);

        ShownView first(storedRecord(id, stored));
        const QList<QList<QAbstractButton*>> columns = blankButtons(first.view());
        int shownBlanks = 0;
        // Counts blanks up to the first empty string: {"a;b", "", "c;d"} gives 1.
        while (shownBlanks < blanks.size() && !blanks.at(shownBlanks).isEmpty())
            ++shownBlanks;
        // Checked before the columns are indexed. The split below keeps empty parts, so "a;;b"
        // counts as three buttons.
        QCOMPARE(columns.size(), shownBlanks);
        for (int j = 0; j < shownBlanks; ++j)
            QCOMPARE(columns.at(j).size(), blanks.at(j).split(QLatin1Char(';')).size());
        QCOMPARE(headers(first.view()), headerTexts);

        for (const Pick& pick : picks)
            click(columns.at(pick.first).at(pick.second));
        QCOMPARE(first.view()->getAnswer(), answer);

        // Opened from the answer just produced and never clicked, so answer and screen must both
        // come out of the stored string.
        ShownView again(storedRecord(id, answer));
        QCOMPARE(again.view()->getAnswer(), answer);
        QCOMPARE(screenState(again.view()), screenState(first.view()));
    }

    void oneChoicePerColumn()
    {
        OpenBank bank;
        ShownView shown(question(QStringLiteral("V3"), {QStringLiteral("a;b;c"), QStringLiteral("d;e")}));
        const QList<QList<QAbstractButton*>> columns = blankButtons(shown.view());
        click(columns.at(0).at(0));
        click(columns.at(0).at(2));
        // Clicking the chosen cell again must leave it chosen. The click in the other column must
        // not disturb it either, which gives "c;e".
        click(columns.at(0).at(2));
        click(columns.at(1).at(1));
        QVERIFY(!columns.at(0).at(0)->isChecked());
        QVERIFY(columns.at(0).at(2)->isChecked());
        QCOMPARE(shown.view()->getAnswer(), QStringLiteral("c;e"));
    }

    void cellsFormOneFramedList()
    {
        OpenBank bank;
        ShownView shown(question(QStringLiteral("V3"), {QStringLiteral("a;b;c;d;e")}));
        // value(0) gives an empty list when there is no group, so the size check fails cleanly
        // where at(0) would abort.
        const QList<QAbstractButton*> cells = blankButtons(shown.view()).value(0);
        QCOMPARE(cells.size(), 5);
        for (int k = 0; k < cells.size(); ++k) {
            const bool last = k == cells.size() - 1;
            // Comparing with last tests both directions: the fifth cell must start with the full
            // border, and the four above it must not.
            QCOMPARE(cells.at(k)->styleSheet().startsWith(QStringLiteral("QPushButton{border:1px solid black;")), last);
            QVERIFY(cells.at(k)->isCheckable());
            QCOMPARE(cells.at(k)->maximumWidth(), 320);
        }
    }

    void longChoiceCaptionWraps()
    {
        OpenBank bank;
        ShownView shown(question(QStringLiteral("V3"), {QStringLiteral("abcdefghij abcdefghi abcdefghi;abcdefghijkl abcdefghijklm")}));
        const QList<QAbstractButton*> cells = blankButtons(shown.view()).value(0);
        // The 30 characters of the first choice are broken after the second word, with the space
        // kept before the line break. The second choice has 26 and stays on one line.
        QCOMPARE(cells.at(0)->text(), QStringLiteral("abcdefghij abcdefghi \nabcdefghi"));
        QCOMPARE(cells.at(1)->text(), QStringLiteral("abcdefghijkl abcdefghijklm"));
    }

    void panelShowsSeparatorsAsSpaces()
    {
        OpenBank bank;
        Question q = question(QStringLiteral("V3"), {QStringLiteral("x;y"), QStringLiteral("p;q")}, QStringLiteral("x;q"));
        q.q_y_ans = QStringLiteral("x;q");
        ShownView shown(q);
        shown.view()->showAnswer(true);
        const auto* panel = shown.view()->findChild<AnswerView*>();
        QVERIFY(panel->isVisible());
        // Each semicolon turns into two spaces, so "x;q" reads "x  q". The answer given equals the
        // key, hence the colour checked next.
        QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("answer"))->text(), QStringLiteral("x  q"));
        QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("label_2"))->styleSheet(), QStringLiteral("color:#097a00"));
    }
};

QTEST_MAIN(TestTextCompletionView)
#include "tst_textcompletionview.moc"
