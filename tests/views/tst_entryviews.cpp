/*
 * Types into the one-line entry of the M2 and V7 views and checks the answer they return, the unit
 * label beside the entry and the panel that shows the accepted answers. Questions are added to a
 * bank and opened through storedRecord with a saved answer, or shown directly where nothing is
 * saved. What getAnswer returns is fed into a second view in the restore tests, so reading and
 * restoring have to agree with each other. The panel is hidden at first and is examined after
 * showAnswer(true).
 */
#include "AnswerView.h"
#include "ViewTestKit.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QtTest>

using namespace ViewTestKit;

namespace {
// Returns the first line edit below the view, or null if there is none, and so relies on the view
// having just one.
QLineEdit* entryOf(const BaseView* view) {
    return view->findChild<QLineEdit*>();
}

// Finds a label by its exact text among those without an object name; named labels are skipped, so
// one that happens to hold the same text can't be taken for the unit. Returns null when nothing
// matches. An empty text can match any unnamed empty label.
QLabel* labelWithText(const BaseView* view, const QString& text) {
    for (QLabel* label : view->findChildren<QLabel*>()) {
        if (label->text() == text && label->objectName().isEmpty())
            return label;
    }
    return nullptr;
}

// Reads a label inside the answer panel by object name. Both the panel and the label must exist,
// as neither pointer is tested.
QString panelText(const BaseView* view, const char* name) {
    return view->findChild<AnswerView*>()->findChild<QLabel*>(QLatin1String(name))->text();
}
} // namespace

class TestEntryViews : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { GreTest::initApp(); }

    // The column startsWith is the text the entry opens with, typed is added at its end, and
    // answer is what getAnswer must return then. An empty typed leaves the entry as it was
    // restored.
    void typeAndRestore_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("startsWith");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::newRow("M2 typed") << "M2"
                                  << ""
                                  << ""
                                  << "42"
                                  << "42";
        // The view hands spaces on as typed; panelByAcceptedAnswers shows that they are trimmed
        // when the answer is judged.
        QTest::newRow("M2 spaces kept") << "M2"
                                        << ""
                                        << ""
                                        << " 12 "
                                        << " 12 ";
        QTest::newRow("M2 stored, appended") << "M2"
                                             << "3.1"
                                             << "3.1"
                                             << "4"
                                             << "3.14";
        // A stored semicolon is shown as two spaces, and the answer is read from the entry, so
        // "3;4" comes back as "3  4". Opened again with that text, it stays the same.
        QTest::newRow("M2 stored with separator, untouched") << "M2"
                                                             << "3;4"
                                                             << "3  4"
                                                             << ""
                                                             << "3  4";
        QTest::newRow("V7 typed") << "V7"
                                  << ""
                                  << ""
                                  << "insouciant"
                                  << "insouciant";
        QTest::newRow("V7 stored") << "V7"
                                   << "word"
                                   << "word"
                                   << ""
                                   << "word";
        // The entry holds plain text, so < and & must come back unchanged, neither escaped nor
        // taken for tags.
        QTest::newRow("V7 characters that look like markup") << "V7"
                                                             << ""
                                                             << ""
                                                             << "a<b & c"
                                                             << "a<b & c";
    }
    void typeAndRestore() {
        QFETCH(QString, type);
        QFETCH(QString, stored);
        QFETCH(QString, startsWith);
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        OpenBank bank;
        bank.rows().addPassage(4, QStringLiteral("A passage.\nIts second paragraph."),
                               QStringLiteral("Heading"));
        // One question serves both types: the key 42 and the unit given by A% must not leak into
        // the entry, which is expected to hold just the stored text.
        const int id =
            bank.rows().addQuestion(question(type, {}, QStringLiteral("42"), QStringLiteral("A%"), 4));

        ShownView first(storedRecord(id, stored));
        QLineEdit* entry = entryOf(first.view());
        QVERIFY(entry);
        QCOMPARE(entry->text(), startsWith);
        QCOMPARE(first.view()->getAnswer(), startsWith);
        entry->setFocus();
        // Puts the cursor behind the restored text and drops any selection, which the first key
        // would otherwise replace. Thus "3.1" and a typed 4 give "3.14".
        entry->end(false);
        QTest::keyClicks(entry, typed);
        QCOMPARE(first.view()->getAnswer(), answer);

        ShownView again(storedRecord(id, answer));
        QCOMPARE(again.view()->getAnswer(), answer);
        // Equal answers aren't enough: the reopened view must also look like the one that was
        // typed into.
        QCOMPARE(screenState(again.view()), screenState(first.view()));
    }

    // The first character of tips gives the place, A for after the entry and B for before it, and
    // the rest is the unit: "B$" puts $ in front. In the side column 1 means right of the entry,
    // -1 left of it and 0 no unit label.
    void unitPlacement_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("tips");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("side");
        QTest::newRow("after") << "M2"
                               << "A%"
                               << "%" << 1;
        QTest::newRow("before") << "M2"
                                << "B$"
                                << "$" << -1;
        // A place without a unit still creates a visible label with empty text, to the right of
        // the entry.
        QTest::newRow("empty unit after") << "M2"
                                          << "A"
                                          << "" << 1;
        QTest::newRow("no unit") << "M2"
                                 << ""
                                 << "" << 0;
        QTest::newRow("V7 shows no unit") << "V7"
                                          << "A%"
                                          << "%" << 0;
    }
    void unitPlacement() {
        QFETCH(QString, type);
        QFETCH(QString, tips);
        QFETCH(QString, unit);
        QFETCH(int, side);
        OpenBank bank;
        ShownView shown(question(type, {}, QString(), tips));
        const QLineEdit* entry = entryOf(shown.view());
        const QLabel* label = labelWithText(shown.view(), unit);
        if (side == 0) {
            // For V7 the % label must be missing. With an empty unit an unrelated empty label
            // could match, so any result is accepted there.
            QVERIFY(!label || unit.isEmpty());
            return;
        }
        QVERIFY(label);
        QVERIFY(label->isVisible());
        const int unitX = label->mapTo(shown.window(), QPoint()).x();
        const int entryX = entry->mapTo(shown.window(), QPoint()).x();
        // Both left edges are taken in window coordinates, and their order is turned into 1 or -1
        // to match the column.
        QCOMPARE(unitX > entryX ? 1 : -1, side);
    }

    // The key lists accepted answers separated by |. The column correct is what the panel shows as
    // the right answer: the user's own form if it was accepted, otherwise the whole key.
    void panelByAcceptedAnswers_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("yours");
        QTest::addColumn<QString>("colour");
        const QString green = QStringLiteral("color:#097a00"), red = QStringLiteral("color:#ff0000");
        QTest::newRow("M2 one of the accepted") << "M2"
                                                << "0.5|1/2"
                                                << "1/2"
                                                << "1/2"
                                                << "1/2" << green;
        QTest::newRow("M2 none of the accepted") << "M2"
                                                 << "0.5|1/2"
                                                 << "2"
                                                 << "0.5|1/2"
                                                 << "2" << red;
        // Numbers are compared by value: 2/4 equals 1/2 and 0.5, so it is accepted though it isn't
        // listed, and the panel repeats it as 2/4 without reducing it.
        QTest::newRow("M2 same value") << "M2"
                                       << "0.5|1/2"
                                       << "2/4"
                                       << "2/4"
                                       << "2/4" << green;
        // V7 compares by value too, even with a key that mixes a number and words: 12.50 matches
        // 12.5.
        QTest::newRow("V7 same value") << "V7"
                                       << "12.5|twelve and a half"
                                       << "12.50"
                                       << "12.50"
                                       << "12.50" << green;
        QTest::newRow("M2 trimmed") << "M2"
                                    << "12"
                                    << " 12 "
                                    << "12"
                                    << "12" << green;
        // An empty answer counts as wrong, and the key is trimmed before it is shown.
        QTest::newRow("M2 unanswered") << "M2"
                                       << " 12 "
                                       << ""
                                       << "12"
                                       << "" << red;
        QTest::newRow("V7 one of the accepted") << "V7"
                                                << "apt|fitting"
                                                << "fitting"
                                                << "fitting"
                                                << "fitting" << green;
        // Words are compared by case, so Apt doesn't match apt and the full key is shown.
        QTest::newRow("V7 case matters") << "V7"
                                         << "apt|fitting"
                                         << "Apt"
                                         << "apt|fitting"
                                         << "Apt" << red;
    }
    void panelByAcceptedAnswers() {
        QFETCH(QString, type);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, correct);
        QFETCH(QString, yours);
        QFETCH(QString, colour);
        OpenBank bank;
        const int id = bank.rows().addQuestion(question(type, {}, key));
        ShownView shown(storedRecord(id, stored));
        auto* panel = shown.view()->findChild<AnswerView*>();
        QVERIFY(!panel->isVisible());
        shown.view()->showAnswer(true);
        QVERIFY(panel->isVisible());
        QCOMPARE(panelText(shown.view(), "answer"), correct);
        QCOMPARE(panelText(shown.view(), "y_answer"), yours);
        // The verdict is read from the colour of label_2: green for an accepted answer, red for a
        // wrong or empty one.
        QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("label_2"))->styleSheet(), colour);
        // Nothing in this test sets an explanation, so the expected text has to follow the one the
        // test kit supplies. Its line break reaches the label as a <br/> tag.
        QCOMPARE(panelText(shown.view(), "exp"), QStringLiteral("First line.<br/>Second line."));
    }

    void clearedEntryAnswersNothing_data() {
        QTest::addColumn<QString>("type");
        QTest::newRow("M2") << "M2";
        QTest::newRow("V7") << "V7";
    }
    // Starts from a stored 12, which is also the key, and deletes it. Neither the old answer nor
    // the key may turn up again when the question is reopened with the empty answer.
    void clearedEntryAnswersNothing() {
        QFETCH(QString, type);
        OpenBank bank;
        const int id = bank.rows().addQuestion(question(type, {}, QStringLiteral("12")));
        ShownView first(storedRecord(id, QStringLiteral("12")));
        QLineEdit* entry = entryOf(first.view());
        entry->setFocus();
        // Selecting the whole text lets a single Backspace empty the entry, whatever its length.
        entry->selectAll();
        QTest::keyClick(entry, Qt::Key_Backspace);
        QCOMPARE(first.view()->getAnswer(), QString());

        ShownView again(storedRecord(id, first.view()->getAnswer()));
        QCOMPARE(entryOf(again.view())->text(), QString());
        QCOMPARE(again.view()->getAnswer(), QString());
    }

    void passageBesideTheEntry() {
        OpenBank bank;
        bank.rows().addPassage(4, QStringLiteral("A passage.\nIts second paragraph."),
                               QStringLiteral("Heading"));
        ShownView shown(question(QStringLiteral("V7"), {}, QString(), QString(), 4));
        auto* browser = shown.view()->findChild<QTextBrowser*>(QStringLiteral("text_question"));
        QCOMPARE(browser->toPlainText().trimmed(), QStringLiteral("A passage.\n\n    Its second paragraph."));
        // The passage has to start further left than the entry. Window coordinates make the two
        // comparable whatever their parents are.
        QVERIFY(browser->mapTo(shown.window(), QPoint()).x() <
                entryOf(shown.view())->mapTo(shown.window(), QPoint()).x());
    }
};

QTEST_MAIN(TestEntryViews)
#include "tst_entryviews.moc"
