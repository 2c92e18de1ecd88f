/*
 * Shows multiple-choice questions on screen, works them with mouse and keyboard as a user would,
 * and compares getAnswer and the visible widgets with what is expected. Apart from
 * markupInQuantityOptions, the tests are table driven: a _data slot fills the rows, and the slot
 * of the same name runs once per row and fetches the columns by name. Each test opens its bank
 * first, adds the passages or questions it needs, and then shows a view built from a question or a
 * stored record. Widgets are looked up by type or object name, so a view that renames one fails
 * here.
 */
#include "AnswerView.h"
#include "ViewTestKit.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QtTest>

using namespace ViewTestKit;

namespace {
// Gives n distinct texts, from "Option A" for index 0 to "Option H" for index 7, so a text that
// lands in the wrong row shows up in a comparison. None of them is empty, which matters because an
// empty option ends the list a view shows.
QStringList letters(int n) {
    QStringList options;
    for (int i = 0; i < n; ++i)
        options << QStringLiteral("Option %1").arg(QChar('A' + i));
    return options;
}

// Joins the letters of the checked buttons without a separator: buttons 0 and 2 give "AC", where
// getAnswer would give "A;C". It looks at the buttons themselves, so the screen is tested apart
// from getAnswer. The position in the list stands for the letter; answerAndRestore compares that
// order with the form rows.
QString checkedLetters(const BaseView* view) {
    QString checked;
    const QList<QAbstractButton*> buttons = optionButtons(view);
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons.at(i)->isChecked())
            checked += QChar('A' + i);
    }
    return checked;
}
} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase once before the
// others. A failing QCOMPARE or QVERIFY returns from the function it stands in, so later lines can
// lean on what earlier ones established, such as a list size or a pointer that isn't null.
class TestChoiceViews : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { GreTest::initApp(); }

    // The column stored is the saved answer a view opens with, startsChecked uses the unseparated
    // form of checkedLetters, clicks holds zero-based option indexes in click order, and answer is
    // what getAnswer must return afterwards.
    void answerAndRestore_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("startsChecked");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("answer");

        const QStringList five = letters(5);
        // A click on a ticked check box clears it: the view opens with A and C, click 0 takes A
        // away, click 1 adds B, and B;C is left.
        QTest::newRow("V1 A;C, A off, B on") << "V1" << five << "A;C"
                                             << "AC" << QList<int>{0, 1} << "B;C";
        // Letters come out in option order, not in click order, so D followed by A still reads
        // A;D.
        QTest::newRow("V1 D then A") << "V1" << five << ""
                                     << "" << QList<int>{3, 0} << "A;D";
        // The empty third text ends the list: two buttons appear, and "four" is not offered
        // although it has text.
        QTest::newRow("V1 options end at the first empty one")
            << "V1" << QStringList{"one", "two", "", "four"} << ""
            << "" << QList<int>{1, 0} << "A;B";
        // With two options there is no button for D, so the stored letter is dropped and the
        // answer reads empty instead of staying D.
        QTest::newRow("V1 stored letter past the options") << "V1" << letters(2) << "D"
                                                           << "" << QList<int>{} << "";
        QTest::newRow("V2 B, then D") << "V2" << five << "B"
                                      << "B" << QList<int>{3} << "D";
        // A click on the checked button of an exclusive group leaves it checked, so a single
        // choice can be moved but not cleared.
        QTest::newRow("V2 checked one clicked again") << "V2" << five << "B"
                                                      << "B" << QList<int>{1} << "B";
        QTest::newRow("V4 eight options, H") << "V4" << letters(8) << ""
                                             << "" << QList<int>{7} << "H";
        QTest::newRow("V4 nothing chosen") << "V4" << five << ""
                                           << "" << QList<int>{} << "";
        // Stored letters are matched by case: "b" does not check B.
        QTest::newRow("V5 lower case checks nothing") << "V5" << five << "b"
                                                      << "" << QList<int>{} << "";
        // An exclusive group holds one checked button at a time, so of the stored A and C just the
        // later one remains.
        QTest::newRow("V5 several stored, last wins") << "V5" << five << "A;C"
                                                      << "C" << QList<int>{} << "C";
        QTest::newRow("M1 C, then A") << "M1" << five << "C"
                                      << "C" << QList<int>{0} << "A";
        // This type code has a third character and must still open as a single-choice view.
        QTest::newRow("M1 comparison code") << "M1x" << letters(4) << ""
                                            << "" << QList<int>{2} << "C";
        QTest::newRow("M3 A;C, then E") << "M3" << five << "A;C"
                                        << "AC" << QList<int>{4} << "A;C;E";
        // Clearing both boxes leaves an empty string, with no stray separator.
        QTest::newRow("M3 all unchecked") << "M3" << five << "A;C"
                                          << "AC" << QList<int>{0, 2} << "";
        QTest::newRow("M3 D then B") << "M3" << five << ""
                                     << "" << QList<int>{3, 1} << "B;D";
        QTest::newRow("M3 eight options") << "M3" << letters(8) << ""
                                          << "" << QList<int>{7, 0} << "A;H";
        QTest::newRow("M4 B, then E") << "M4" << five << "B"
                                      << "B" << QList<int>{4} << "E";
        QTest::newRow("M4 four options, empty fifth")
            << "M4" << QStringList{"1", "2", "3", "4", "", "6"} << ""
            << "" << QList<int>{3} << "D";
    }
    // Runs a row as a round trip: open the question with its stored answer, check the layout and
    // the first marks, click, read the answer, then open the same question again with that answer.
    // The second screen must equal the first one after its clicks, so nothing visible may depend
    // on how the answer was reached.
    void answerAndRestore() {
        QFETCH(QString, type);
        QFETCH(QStringList, options);
        QFETCH(QString, stored);
        QFETCH(QString, startsChecked);
        QFETCH(QList<int>, clicks);
        QFETCH(QString, answer);

        OpenBank bank;
        bank.rows().addPassage(3, QStringLiteral("A data passage."), QStringLiteral("Heading"));
        Question q = question(type, options, QStringLiteral("B"), QString(), 3);
        q.q_y_ans = stored;
        const int id = bank.rows().addQuestion(q);

        ShownView first(storedRecord(id, stored));
        const QList<QAbstractButton*> buttons = optionButtons(first.view());
        // The expected number of buttons comes from the row itself, by counting texts up to the
        // first empty one: {"one", "two", "", "four"} gives 2, and a list without an empty text
        // gives its full size. The size is tested before at(), which must not be called past the
        // end.
        int shown = 0;
        while (shown < options.size() && !options.at(shown).isEmpty())
            ++shown;
        QCOMPARE(buttons.size(), shown);
        // In this table V1, V4 and M3 accept several answers and need check boxes in a
        // non-exclusive group. The remaining types need radio buttons in an exclusive one.
        const bool several =
            type == QLatin1String("V1") || type == QLatin1String("V4") || type == QLatin1String("M3");
        for (QAbstractButton* button : buttons) {
            QCOMPARE(qobject_cast<QCheckBox*>(button) != nullptr, several);
            QCOMPARE(qobject_cast<QRadioButton*>(button) != nullptr, !several);
            // The option's text sits in a label of its own in the same form row, so the button has
            // to carry none.
            QVERIFY(button->text().isEmpty());
        }
        QCOMPARE(first.view()->findChild<QButtonGroup*>()->exclusive(), !several);
        const QFormLayout* rows = first.view()->findChild<QFormLayout*>();
        QCOMPARE(rows->rowCount(), shown);
        // Ties button i to text i. The letters in the answers and the indexes in clicks both rest
        // on this pairing.
        for (int i = 0; i < shown; ++i) {
            QCOMPARE(rows->itemAt(i, QFormLayout::LabelRole)->widget(), buttons.at(i));
            QCOMPARE(qobject_cast<QLabel*>(rows->itemAt(i, QFormLayout::FieldRole)->widget())->text(),
                     options.at(i));
        }
        QCOMPARE(checkedLetters(first.view()), startsChecked);

        for (int option : clicks)
            click(buttons.at(option));
        QCOMPARE(first.view()->getAnswer(), answer);
        // The second read shows that getAnswer doesn't change what it reports.
        QCOMPARE(first.view()->getAnswer(), answer);

        // The first view stays open while this one is shown, because the two screens are compared
        // below.
        ShownView again(storedRecord(id, answer));
        QCOMPARE(again.view()->getAnswer(), answer);
        QCOMPARE(screenState(again.view()), screenState(first.view()));
    }

    void clickOnTextChooses_data() {
        QTest::addColumn<QString>("type");
        for (const char* type : {"V1", "V2", "V4", "V5", "M1", "M3", "M4"})
            QTest::newRow(type) << type;
    }
    // Button and text are separate widgets, so a click on the label has to be carried over to its
    // button. The steps build on each other: each expected answer includes the clicks before it.
    void clickOnTextChooses() {
        QFETCH(QString, type);
        OpenBank bank;
        bank.rows().addPassage(3, QStringLiteral("A data passage."), QStringLiteral("Heading"));
        ShownView shown(question(type, letters(4), QStringLiteral("B"), QString(), 3));
        const QList<QAbstractButton*> buttons = optionButtons(shown.view());
        const QFormLayout* rows = shown.view()->findChild<QFormLayout*>();
        QVERIFY(rows && buttons.size() == 4);
        const bool several = qobject_cast<QCheckBox*>(buttons.first()) != nullptr;
        // The spy has to be connected before the first click, or that signal would go uncounted.
        QSignalSpy changed(shown.view(), &BaseView::answerChanged);
        // Clicks 10 pixels from the label's left edge at half its height. The lambda must return
        // void, because QCOMPARE expands to a bare return when it fails.
        const auto clickText = [rows](int i) {
            QWidget* text = rows->itemAt(i, QFormLayout::FieldRole)->widget();
            QCOMPARE(text->cursor().shape(), Qt::PointingHandCursor);
            QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(10, text->height() / 2));
        };
        for (QAbstractButton* button : buttons)
            QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);

        clickText(2);
        QCOMPARE(shown.view()->getAnswer(), QStringLiteral("C"));
        // One click gives one signal. If both the label and the button acted on it, a check box
        // would be toggled on and off again.
        QCOMPARE(changed.count(), 1);
        QVERIFY(buttons.at(2)->hasFocus());
        clickText(0);
        // With C already chosen, check boxes add A and give A;C, while radio buttons move the
        // choice from C to A.
        QCOMPARE(shown.view()->getAnswer(), several ? QStringLiteral("A;C") : QStringLiteral("A"));
        // A second click on the text does what a second click on the button does.
        clickText(0);
        QCOMPARE(shown.view()->getAnswer(), several ? QStringLiteral("C") : QStringLiteral("A"));
        // A press that leaves the text before it is released chooses nothing.
        QWidget* last = rows->itemAt(3, QFormLayout::FieldRole)->widget();
        // The press lands inside the label and the release 20 pixels below its bottom edge, which
        // is how a user backs out of a click.
        QTest::mousePress(last, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
        QTest::mouseRelease(last, Qt::LeftButton, Qt::NoModifier, QPoint(10, last->height() + 20));
        QVERIFY(!buttons.at(3)->isChecked());
        // The keyboard still chooses on the button.
        buttons.at(1)->setFocus();
        // B has not been touched so far, so Space turns it on for check boxes and radio buttons
        // alike.
        QTest::keyClick(buttons.at(1), Qt::Key_Space);
        QVERIFY(buttons.at(1)->isChecked());
    }

    void passageAndBanner_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("passage");
        QTest::addColumn<QString>("ownHeading");
        QTest::addColumn<QString>("banner");
        QTest::addColumn<QString>("passageText");
        const QString text = QStringLiteral("First paragraph with <b>bold</b> words.\nSecond paragraph.");
        // In this form a line break in the passage becomes a blank line and a four-space indent,
        // and the <b> tags act as markup, so they are missing from the plain text.
        const QString shown = QStringLiteral("First paragraph with bold words.\n\n    Second paragraph.");
        QTest::newRow("V1 from the row") << "V1" << 5 << ""
                                         << "Passage heading" << shown;
        // The question's own heading wins over the one stored with the passage, which serves when
        // the question has none.
        QTest::newRow("V1 own heading first") << "V1" << 5 << "Quiz heading"
                                              << "Quiz heading" << shown;
        // The bank has no passage 99: the text area stays empty, yet the banner still shows the
        // question's own heading.
        QTest::newRow("V2 no such passage") << "V2" << 99 << "Quiz heading"
                                            << "Quiz heading"
                                            << "";
        QTest::newRow("V7 from the row") << "V7" << 5 << ""
                                         << "Passage heading" << shown;
        // M4 keeps the passage's single line break and adds no indent.
        QTest::newRow("M4 as stored") << "M4" << 6 << ""
                                      << "Data"
                                      << "Line one\nLine two";
    }
    void passageAndBanner() {
        QFETCH(QString, type);
        QFETCH(int, passage);
        QFETCH(QString, ownHeading);
        QFETCH(QString, banner);
        QFETCH(QString, passageText);
        OpenBank bank;
        // The passageText column states how this passage must look on screen, so a change to its
        // words or breaks has to be made there too.
        bank.rows().addPassage(5,
                               QStringLiteral("First paragraph with <b>bold</b> words.\nSecond paragraph."),
                               QStringLiteral("Passage heading"));
        bank.rows().addPassage(6, QStringLiteral("Line one\nLine two"), QStringLiteral("Data"));
        Question q = question(type, letters(3), QStringLiteral("A"), QString(), passage);
        q.passageHeading = ownHeading;
        ShownView shown(q);
        QCOMPARE(shown.view()->findChild<QLabel*>(QStringLiteral("p_tip"))->text(), banner);
        auto* browser = shown.view()->findChild<QTextBrowser*>(QStringLiteral("text_question"));
        // Trimming drops white space around the whole text, such as an indent before the first
        // paragraph. The indent between paragraphs is still compared.
        QCOMPARE(browser->toPlainText().trimmed(), passageText);
        // Plain text can't tell whether <b> took effect, so bold is looked for in the HTML, where
        // Qt writes it as a font weight. The M4 passage has no bold words and the absent passage
        // no text, so both are left out.
        if (!passageText.isEmpty() && type != QLatin1String("M4")) {
            QVERIFY(browser->toHtml().contains(QStringLiteral("font-weight:600")));
        }
    }

    void quantityViewsShowTheirDataPassage_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("passage");
        QTest::newRow("M2 with data") << "M2" << 6;
        QTest::newRow("M3 with data") << "M3" << 6;
        QTest::newRow("M2 without") << "M2" << 0;
        QTest::newRow("M3 without") << "M3" << 0;
    }
    void quantityViewsShowTheirDataPassage() {
        QFETCH(QString, type);
        QFETCH(int, passage);
        OpenBank bank;
        bank.rows().addPassage(6, QStringLiteral("Line one\nLine two"), QStringLiteral("Data"));
        Question q = question(type, letters(3), QStringLiteral("A"), QString(), passage);
        q.stem = QStringLiteral("The stem.");
        ShownView shown(q);
        auto* banner = shown.view()->findChild<QLabel*>(QStringLiteral("p_tip"));
        auto* browser = shown.view()->findChild<QTextBrowser*>(QStringLiteral("text_question"));
        // For a question with passage 0 the two widgets must not exist at all, rather than be
        // hidden. Returning here also keeps the lines below away from null pointers.
        if (passage == 0) {
            QVERIFY(!banner);
            QVERIFY(!browser);
            return;
        }
        QVERIFY(banner && browser);
        QCOMPARE(banner->text(), QStringLiteral("Data"));
        QCOMPARE(browser->toPlainText().trimmed(), QStringLiteral("Line one\nLine two"));
        QLabel* stem = nullptr;
        // The stem is found by its words, since a view may wrap them in markup; contains() allows
        // for that.
        for (QLabel* label : shown.view()->findChildren<QLabel*>()) {
            if (label->text().contains(QLatin1String("The stem.")))
                stem = label;
        }
        QVERIFY(stem);
        const QWidget* top = shown.window();
        // Positions are mapped to the window first, because widgets with different parents have
        // coordinates that can't be compared directly.
        QVERIFY(banner->mapTo(top, QPoint()).y() < browser->mapTo(top, QPoint()).y());
        // Beside the question, in the half every view of a data set gives its passage.
        QVERIFY(browser->mapTo(top, QPoint(browser->width(), 0)).x() <= stem->mapTo(top, QPoint()).x());
        // Twice the browser's width may differ from the view's width by at most 8 pixels: in a
        // view 1000 pixels wide, 496 to 504 passes.
        QVERIFY2(qAbs(2 * browser->width() - shown.view()->width()) <= 8,
                 qPrintable(QStringLiteral("%1 of %2").arg(browser->width()).arg(shown.view()->width())));
    }

    void passageSelectableOnlyWhereMeant_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("selectable");
        QTest::newRow("V1") << "V1" << false;
        QTest::newRow("V2") << "V2" << true;
        QTest::newRow("M4") << "M4" << true;
    }
    // No passage is added to the bank, so the interaction flags must be right even when there is
    // no text to select.
    void passageSelectableOnlyWhereMeant() {
        QFETCH(QString, type);
        QFETCH(bool, selectable);
        OpenBank bank;
        ShownView shown(question(type, letters(2)));
        auto* browser = shown.view()->findChild<QTextBrowser*>(QStringLiteral("text_question"));
        QCOMPARE(bool(browser->textInteractionFlags() & Qt::TextSelectableByMouse), selectable);
    }

    void directions_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("tips");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("greyBox");
        QTest::newRow("V1 with directions") << "V1"
                                            << "Select all that apply." << true << true;
        // Without directions V1 keeps the label visible but shrinks it to a strip 5 pixels high
        // without the grey box.
        QTest::newRow("V1 without directions") << "V1"
                                               << "" << true << false;
        // V4 keeps its grey box even when there is nothing to say in it.
        QTest::newRow("V4 without directions") << "V4"
                                               << "" << true << true;
        // V5 hides the label, although its text and box are still set.
        QTest::newRow("V5 with directions") << "V5"
                                            << "Select one." << false << true;
    }
    void directions() {
        QFETCH(QString, type);
        QFETCH(QString, tips);
        QFETCH(bool, visible);
        QFETCH(bool, greyBox);
        OpenBank bank;
        ShownView shown(question(type, letters(2), QString(), tips));
        auto* label = shown.view()->findChild<QLabel*>(QStringLiteral("text_tips"));
        QCOMPARE(label->isVisible(), visible);
        QCOMPARE(label->styleSheet().contains(QStringLiteral("#C9C9C9")), greyBox);
        // Every string contains the empty one, so this line tells something only in the rows that
        // have directions.
        QVERIFY(label->text().contains(tips));
        if (!greyBox)
            QCOMPARE(label->height(), 5);
    }

    void markupInQuantityOptions() {
        OpenBank bank;
        Question q = question(QStringLiteral("M1"), {QStringLiteral("x<sup>2</sup>"), QStringLiteral("2x")});
        q.stem = QStringLiteral("Compare <i>x</i><sup>2</sup> and 2<i>x</i>.");
        ShownView shown(q);
        int rich = 0;
        for (const QLabel* label : shown.view()->findChildren<QLabel*>()) {
            if (label->textFormat() == Qt::RichText && label->text().contains(QStringLiteral("<sup>")))
                ++rich;
        }
        // The stem and the first option are the two rich labels with <sup>. The option "2x" has no
        // markup and isn't counted, so a lower number means one of the two was shown as plain
        // text.
        QCOMPARE(rich, 2);
    }

    void panelHiddenUntilAsked_data() {
        QTest::addColumn<QString>("type");
        QTest::newRow("V1") << "V1";
        QTest::newRow("V5") << "V5";
        QTest::newRow("M3") << "M3";
        QTest::newRow("M4") << "M4";
    }
    // The stored answer equals the key, so the panel is filled for a correct answer. It must stay
    // hidden until showAnswer(true) and go away again with showAnswer(false).
    void panelHiddenUntilAsked() {
        QFETCH(QString, type);
        OpenBank bank;
        Question q = question(type, letters(3), QStringLiteral("A"));
        q.q_y_ans = QStringLiteral("A");
        ShownView shown(q);
        auto* panel = shown.view()->findChild<AnswerView*>();
        QVERIFY(panel);
        QVERIFY(!panel->isVisible());
        shown.view()->showAnswer(true);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("answer"))->styleSheet(),
                 QStringLiteral("color:#097a00"));
        // Later clicks leave the panel as it was filled.
        click(optionButtons(shown.view()).at(1));
        // The click on B has changed the choice, in M3 to A;B, but the panel still reports the A
        // it was filled with.
        QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("y_answer"))->text(), QStringLiteral("A"));
        shown.view()->showAnswer(false);
        QVERIFY(!panel->isVisible());
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output is included at the end, where the
// class is already defined.
QTEST_MAIN(TestChoiceViews)
#include "tst_choiceviews.moc"
