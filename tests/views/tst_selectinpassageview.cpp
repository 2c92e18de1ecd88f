/*
 * Checks the view for V6 questions, where the answer is a piece of the passage text. A test writes
 * passage and question into an open bank, reads the question back with a chosen stored answer
 * through storedRecord and shows it in a ShownView. The answer is then changed by mouse, by the
 * browser's link signal or by a text selection, and read with getAnswer. Restoring is tested by
 * opening a second view from that answer and comparing the screen state of both.
 */
#include "AnswerView.h"
#include "SentenceLinks.h"
#include "ViewParts.h"
#include "ViewTestKit.h"

#include <QLabel>
#include <QTextBrowser>
#include <QtTest>

using namespace ViewTestKit;

namespace {
QTextBrowser* passageOf(const BaseView* view) {
    return view->findChild<QTextBrowser*>(QStringLiteral("text_question"));
}

// As a window system sends it: a click, then a second press that is a double click.
void doubleClick(QTextBrowser* browser, QPoint spot) {
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, spot);
    QTest::mouseDClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, spot);
    QTest::mouseRelease(browser->viewport(), Qt::LeftButton, Qt::NoModifier, spot);
}

QVector<SentenceLinks::Link> linksOf(const QTextBrowser* browser) {
    return ViewParts::sentenceLinksIn(browser->document());
}

// The passage number 8 joins the two rows: addPassage and the last argument of question() have to
// agree, or the question would have no passage, as in noPassageRow. The returned id is what
// storedRecord needs to read the question back.
int storedPassageQuestion(FixtureBank& rows, const QString& passage, const QString& key = QString()) {
    rows.addPassage(8, passage, QStringLiteral("Passage heading"));
    Question q = question(QStringLiteral("V6"), {}, key, QStringLiteral("Select the sentence that ..."), 8);
    return rows.addQuestion(q);
}
} // namespace

// Qt Test runs each private slot as a test, except that initTestCase runs once before them and a
// slot ending in _data supplies the rows for the slot it is named after.
class TestSelectInPassageView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { GreTest::initApp(); }

    // A sentence runs to its end mark, and the space between two sentences belongs to the later
    // one, hence " Second sentence." with a leading space. Text that no mark closes is not a
    // sentence: "A Title" and "Beta" get no link, which leaves two sentences in that row.
    void everySentenceClickedAndRestored_data() {
        QTest::addColumn<QString>("passage");
        QTest::addColumn<QStringList>("sentences");
        QTest::newRow("one paragraph")
            << "First sentence. Second sentence." << QStringList{"First sentence.", " Second sentence."};
        QTest::newRow("two paragraphs") << "One. Two.\nThree." << QStringList{"One.", " Two.", "Three."};
        QTest::newRow("title line and tail")
            << "A Title\nAlpha. Beta\nGamma." << QStringList{"Alpha.", "Gamma."};
        // The question mark ends the sentence, yet the expected answer closes with a full stop.
        QTest::newRow("question mark") << "Is it? Yes." << QStringList{"Is it.", " Yes."};
        QTest::newRow("markup") << "<i>Word</i> here. <b>Bold</b> there.\nPlain <u>end</u>."
                                << QStringList{"Word here.", " Bold there.", "Plain end."};
        // Answers hold the text as displayed: entities are decoded and a run of spaces counts as
        // one, so "pepper.  Two  spaces" yields " Two spaces here.".
        QTest::newRow("entity and runs of spaces")
            << "Salt &amp; pepper.  Two  spaces here. Last one.\nNext &lt;paragraph&gt;. Final."
            << QStringList{"Salt & pepper.", " Two spaces here.", " Last one.", "Next <paragraph>.",
                           " Final."};
        QTest::newRow("carriage returns") << "One.\r\nTwo. Three.\r\n\r\nFour.\r\n"
                                          << QStringList{"One.", "Two.", " Three.", "Four."};
        // Only the leading space tells the two apart: "Again." is the first and " Again." the
        // second, so a stored answer has to keep it.
        QTest::newRow("same sentence twice")
            << "Again. Again. Once." << QStringList{"Again.", " Again.", " Once."};
    }
    void everySentenceClickedAndRestored() {
        QFETCH(QString, passage);
        QFETCH(QStringList, sentences);
        OpenBank bank;
        const int id = storedPassageQuestion(bank.rows(), passage);

        ShownView first(storedRecord(id, QString()));
        QTextBrowser* browser = passageOf(first.view());
        // The links are read once and their positions used for every click, which relies on a
        // selection leaving the text of the document as it is.
        const QVector<SentenceLinks::Link> links = linksOf(browser);
        // Has to come before the loop, which uses one index for both lists.
        QCOMPARE(links.size(), sentences.size());
        QCOMPARE(first.view()->getAnswer(), QString());

        QSignalSpy changed(first.view(), &BaseView::answerChanged);
        for (int k = 0; k < links.size(); ++k) {
            // By mouse, in the middle of the sentence.
            clickLinkAt(browser, (links.at(k).range.start + links.at(k).range.end) / 2);
            QCOMPARE(first.view()->getAnswer(), sentences.at(k));
            // Each click moves to another sentence and must emit exactly one signal, so after
            // click k there are k + 1.
            QCOMPARE(changed.count(), k + 1);
            // The link names the range it selects.
            QCOMPARE(links.at(k).href,
                     QStringLiteral("%1?%2").arg(links.at(k).range.start).arg(links.at(k).range.end));

            // This view is built from the stored text alone, without a click, and must end up
            // looking like the one that was clicked.
            ShownView again(storedRecord(id, sentences.at(k)));
            QCOMPARE(again.view()->getAnswer(), sentences.at(k));
            QCOMPARE(screenState(again.view()), screenState(first.view()));
        }
    }

    void clickOutsideTheSentencesKeepsTheAnswer() {
        OpenBank bank;
        const int id =
            storedPassageQuestion(bank.rows(), QStringLiteral("A Title\nFirst sentence. Second sentence."));
        ShownView first(storedRecord(id, QStringLiteral(" Second sentence.")));
        QTextBrowser* browser = passageOf(first.view());
        QCOMPARE(first.view()->getAnswer(), QStringLiteral(" Second sentence."));
        QSignalSpy changed(first.view(), &BaseView::answerChanged);
        // Below the last line and in the indent of the paragraph, where no sentence is.
        QTextCursor indent(browser->document());
        indent.setPosition(linksOf(browser).first().range.start - 2);
        for (const QPoint& spot :
             {QPoint(browser->viewport()->width() / 2, browser->viewport()->height() - 5),
              browser->cursorRect(indent).center()}) {
            // Makes sure the spot really lies on no link; otherwise the checks that follow would
            // test an ordinary sentence click.
            QVERIFY(browser->anchorAt(spot).isEmpty());
            QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, spot);
            QCOMPARE(first.view()->getAnswer(), QStringLiteral(" Second sentence."));
            // A text browser selects the word under a double click, and selected text can be an
            // answer here (see draggedSelectionRestored), so this gesture could replace the
            // sentence with a word or with nothing.
            doubleClick(browser, spot);
            QCOMPARE(first.view()->getAnswer(), QStringLiteral(" Second sentence."));
        }
        QCOMPARE(changed.count(), 0);

        // Another sentence is another answer, clicked once or twice.
        QTextCursor word(browser->document());
        // Three characters in is the middle of "First". The double click there must still give the
        // whole sentence and not that word.
        word.setPosition(linksOf(browser).first().range.start + 3);
        doubleClick(browser, browser->cursorRect(word).center());
        QCOMPARE(first.view()->getAnswer(), QStringLiteral("First sentence."));
        // How many signals a click followed by a double click emits is left open; only their
        // absence would be wrong.
        QVERIFY(changed.count() >= 1);
    }

    void linkSignalSelectsTheSentence() {
        OpenBank bank;
        const int id = storedPassageQuestion(bank.rows(), QStringLiteral("First sentence. Second sentence."));
        ShownView shown(storedRecord(id, QString()));
        // The link reads start?end in document positions. 16 to 33 covers 17 characters, the
        // length of " Second sentence." with its leading space.
        emit passageOf(shown.view())->anchorClicked(QUrl(QStringLiteral("16?33")));
        QCOMPARE(shown.view()->getAnswer(), QStringLiteral(" Second sentence."));
        // A link past the end of the passage selects nothing.
        emit passageOf(shown.view())->anchorClicked(QUrl(QStringLiteral("900?950")));
        // The earlier choice is dropped, unlike after a click beside the sentences, which keeps
        // it.
        QCOMPARE(shown.view()->getAnswer(), QString());
    }

    void draggedSelectionRestored() {
        OpenBank bank;
        const int id = storedPassageQuestion(bank.rows(), QStringLiteral("First sentence. Second sentence."));
        ShownView first(storedRecord(id, QString()));
        QTextBrowser* browser = passageOf(first.view());
        QTextCursor cursor = browser->textCursor();
        const int at = browser->toPlainText().indexOf(QStringLiteral("cond sen"));
        cursor.setPosition(at);
        // KeepAnchor leaves the anchor at the first position, so the eight characters of "cond
        // sen" become selected. The answer is that text as it stands, cut words included.
        cursor.setPosition(at + 8, QTextCursor::KeepAnchor);
        browser->setTextCursor(cursor);
        QCOMPARE(first.view()->getAnswer(), QStringLiteral("cond sen"));
        ShownView again(storedRecord(id, QStringLiteral("cond sen")));
        QCOMPARE(screenState(again.view()), screenState(first.view()));
    }

    void storedAnswerNotInThePassage() {
        OpenBank bank;
        const int id = storedPassageQuestion(bank.rows(), QStringLiteral("First sentence."));
        ShownView shown(storedRecord(id, QStringLiteral("Elsewhere.")));
        // Stored text that the passage does not contain is not handed back as the answer; the view
        // counts as unanswered.
        QCOMPARE(shown.view()->getAnswer(), QString());
        QVERIFY(!passageOf(shown.view())->textCursor().hasSelection());
    }

    void noPassageRow() {
        OpenBank bank;
        // No passage 42 is added to the bank. The view must still open, without links, and take
        // its heading from the question itself.
        Question q = question(QStringLiteral("V6"), {}, QString(), QStringLiteral("Prompt"), 42);
        q.passageHeading = QStringLiteral("Own heading");
        ShownView shown(q);
        QCOMPARE(linksOf(passageOf(shown.view())).size(), 0);
        QCOMPARE(shown.view()->getAnswer(), QString());
        QCOMPARE(shown.view()->findChild<QLabel*>(QStringLiteral("p_tip"))->text(),
                 QStringLiteral("Own heading"));
    }

    void promptFromTheDirections() {
        OpenBank bank;
        const int id = storedPassageQuestion(bank.rows(), QStringLiteral("One."));
        ShownView shown(storedRecord(id, QString()));
        const QString prompt = shown.view()->findChild<QLabel*>(QStringLiteral("text_tips"))->text();
        QVERIFY(prompt.contains(QStringLiteral("Select the sentence that ...")));
        QVERIFY(!prompt.contains(QStringLiteral("Stem of")));
    }

    // The key carries no leading space while a clicked later sentence does, so comparing them
    // untrimmed would mark the right sentence as wrong. An empty answer gets the same colour as a
    // wrong one.
    void panelComparesTrimmed_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("colour");
        QTest::newRow("leading space") << "Second sentence."
                                       << " Second sentence."
                                       << "color:#097a00";
        QTest::newRow("other sentence") << "Second sentence."
                                        << "First sentence."
                                        << "color:#ff0000";
        QTest::newRow("unanswered") << "Second sentence."
                                    << ""
                                    << "color:#ff0000";
    }
    void panelComparesTrimmed() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, colour);
        OpenBank bank;
        const int id =
            storedPassageQuestion(bank.rows(), QStringLiteral("First sentence. Second sentence."), key);
        ShownView shown(storedRecord(id, stored));
        auto* panel = shown.view()->findChild<AnswerView*>();
        // The panel already exists as a child before the answer is shown, so findChild succeeds
        // and visibility is what changes.
        QVERIFY(!panel->isVisible());
        shown.view()->showAnswer(true);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("y_answer"))->text(), stored.trimmed());
        QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("answer"))->styleSheet(), colour);
    }
};

QTEST_MAIN(TestSelectInPassageView)
#include "tst_selectinpassageview.moc"
