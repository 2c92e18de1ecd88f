/*
 * Types, cuts, pastes and undoes in the essay view and follows two results: the text getAnswer
 * returns and the word count on the label. Each test opens a bank and shows the question built by
 * essay(), then reaches the editor, the buttons and the count by object name. The count is
 * expected to follow every change at once, whether it comes from keys, buttons, setEssayText or
 * showAnswer.
 */
#include "ViewTestKit.h"
#include "WritingContentView.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

using namespace ViewTestKit;

namespace {
// The editor is a QTextBrowser like the prompt, so it has to be found by name and not by type
// alone.
QTextBrowser* editorOf(const BaseView* view) {
    return view->findChild<QTextBrowser*>(QStringLiteral("text_answer"));
}

QString countOf(const BaseView* view) {
    return view->findChild<QLabel*>(QStringLiteral("label_word_count"))->text();
}

void press(const BaseView* view, const char* button) {
    click(view->findChild<QPushButton*>(QLatin1String(button)));
}

// The prompt holds markup and a line break so that its display can be checked. The sample answer
// has exactly seven words, which sampleEssayWhateverTheFlag expects as the count.
Question essay() {
    Question q = question(QStringLiteral("W1"));
    q.stem = QStringLiteral("Claim: an <b>essay</b> prompt.\nWrite a response.");
    q.q_ans = QStringLiteral("A sample essay of seven words here.");
    return q;
}
} // namespace

class TestEssayView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { GreTest::initApp(); }

    void promptShownAndEditorEmpty() {
        OpenBank bank;
        Question q = essay();
        q.q_y_ans = QStringLiteral("<p>Stored essay</p>");
        ShownView shown(q);
        auto* prompt = shown.view()->findChild<QTextBrowser*>(QStringLiteral("text_question"));
        QCOMPARE(prompt->toPlainText().trimmed(),
                 QStringLiteral("Claim: an essay prompt.\n\n    Write a response."));
        QCOMPARE(prompt->textInteractionFlags(), Qt::NoTextInteraction);
        // The question carries a stored essay in q_y_ans, yet the view opens empty: it doesn't
        // load that field by itself.
        QCOMPARE(shown.view()->getAnswer(), QString());
        QCOMPARE(countOf(shown.view()), QStringLiteral("0"));
        // Qt makes a QTextBrowser read-only by default, so the view must have turned that off for
        // typing to work.
        QVERIFY(!editorOf(shown.view())->isReadOnly());
    }

    void typingCountsLive_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("count");
        QTest::newRow("two words, two spaces") << "one  two"
                                               << "2";
        // Words are split at white space alone: the hyphen and the apostrophe don't divide, so the
        // three are "well-known,", "isn't" and "it?".
        QTest::newRow("punctuation") << "well-known, isn't it?"
                                     << "3";
        // The spaces remain part of the answer, but no empty word is counted between them.
        QTest::newRow("only spaces") << "   "
                                     << "0";
    }
    void typingCountsLive() {
        QFETCH(QString, typed);
        QFETCH(QString, count);
        OpenBank bank;
        ShownView first(essay());
        QTextBrowser* editor = editorOf(first.view());
        editor->setFocus();
        QTest::keyClicks(editor, typed);
        QCOMPARE(first.view()->getAnswer(), typed);
        QCOMPARE(countOf(first.view()), count);

        // The essay page puts a stored essay back with setEssayText.
        ShownView again(essay());
        // The static_cast checks nothing at run time; it relies on a W1 question being shown by a
        // WritingContentView.
        static_cast<WritingContentView*>(again.view())->setEssayText(first.view()->getAnswer());
        QCOMPARE(again.view()->getAnswer(), typed);
        QCOMPARE(countOf(again.view()), count);
    }

    void linesAndCount() {
        OpenBank bank;
        ShownView shown(essay());
        QTextBrowser* editor = editorOf(shown.view());
        editor->setFocus();
        QTest::keyClicks(editor, QStringLiteral("one"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, QStringLiteral("two"));
        QCOMPARE(shown.view()->getAnswer(), QStringLiteral("one\ntwo"));
        // The line break separates words as a space does, so "one\ntwo" counts 2 and not 1.
        QCOMPARE(countOf(shown.view()), QStringLiteral("2"));
    }

    // The steps form one chain, since each relies on the text, the selection, the clipboard and
    // the undo history left by the step before.
    void cutPasteUndoRedo() {
        OpenBank bank;
        ShownView shown(essay());
        const BaseView* view = shown.view();
        QTextBrowser* editor = editorOf(view);
        editor->setFocus();
        QTest::keyClicks(editor, QStringLiteral("alpha beta gamma"));

        editor->selectAll();
        press(view, "button_copy");
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("alpha beta gamma"));
        QCOMPARE(view->findChild<QTextBrowser*>(QStringLiteral("text_answer"))->toPlainText(),
                 QStringLiteral("alpha beta gamma"));

        // Copying must have left the selection in place, because the cut works on it without
        // selecting again.
        press(view, "button_cut");
        QCOMPARE(shown.view()->getAnswer(), QString());
        QCOMPARE(countOf(view), QStringLiteral("0"));

        press(view, "button_paste");
        // The second paste goes in right behind the first with no space between, so "gammaalpha"
        // is one word and the count is 5, not 6.
        press(view, "button_paste");
        QCOMPARE(shown.view()->getAnswer(), QStringLiteral("alpha beta gammaalpha beta gamma"));
        QCOMPARE(countOf(view), QStringLiteral("5"));

        // Each paste is one undo step: the first undo removes the second paste, the next one
        // empties the editor, and the redo brings the first paste back.
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shown.view()->getAnswer(), QStringLiteral("alpha beta gamma"));
        QCOMPARE(countOf(view), QStringLiteral("3"));
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shown.view()->getAnswer(), QString());
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(shown.view()->getAnswer(), QStringLiteral("alpha beta gamma"));
        QCOMPARE(countOf(view), QStringLiteral("3"));
    }

    void pasteFromOutside() {
        OpenBank bank;
        ShownView shown(essay());
        // The text is put on the clipboard without the view's own copy or cut, so button_paste
        // must read the system clipboard.
        QApplication::clipboard()->setText(QStringLiteral("pasted from elsewhere"));
        editorOf(shown.view())->setFocus();
        press(shown.view(), "button_paste");
        QCOMPARE(shown.view()->getAnswer(), QStringLiteral("pasted from elsewhere"));
        QCOMPARE(countOf(shown.view()), QStringLiteral("3"));
    }

    void sampleEssayWhateverTheFlag_data() {
        QTest::addColumn<bool>("flag");
        QTest::newRow("true") << true;
        QTest::newRow("false") << false;
    }
    // Calling showAnswer with either value replaces the draft by the sample essay. From then on
    // getAnswer returns the sample and no longer what was typed, and the editor can still be
    // written in.
    void sampleEssayWhateverTheFlag() {
        QFETCH(bool, flag);
        OpenBank bank;
        ShownView shown(essay());
        QTest::keyClicks(editorOf(shown.view()), QStringLiteral("draft"));
        shown.view()->showAnswer(flag);
        QCOMPARE(shown.view()->getAnswer(), QStringLiteral("A sample essay of seven words here."));
        QCOMPARE(countOf(shown.view()), QStringLiteral("7"));
        QVERIFY(!editorOf(shown.view())->isReadOnly());
    }

    void countReadableOnItsBar() {
        OpenBank bank;
        ShownView shown(essay());
        const QLabel* count = shown.view()->findChild<QLabel*>(QStringLiteral("label_word_count"));
        QVERIFY(count->isVisible());
        QVERIFY(!count->styleSheet().contains(QStringLiteral("#d3d3d3")));
        // Some pixel of the label differs clearly from the bar behind it.
        QWidget* bar = shown.view()->findChild<QWidget*>(QStringLiteral("widget"));
        const QImage image = bar->grab().toImage();
        // The label's geometry is relative to its parent, so it fits the bar's image only while
        // the label is a direct child of the bar.
        const QRect area = count->geometry();
        // Three pixels left of the label, at mid height, the bar itself is sampled as the
        // background.
        const QColor background = image.pixelColor(area.left() - 3, area.center().y());
        int contrast = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                contrast = qMax(contrast, qAbs(qGray(image.pixel(x, y)) - qGray(background.rgb())));
        }
        // Grey levels run from 0 to 255. Text of level 200 on a bar of 160 gives 40 and fails;
        // level 20 on the same bar gives 140 and passes.
        QVERIFY2(contrast > 100, qPrintable(QString::number(contrast)));
    }
};

QTEST_MAIN(TestEssayView)
#include "tst_essayview.moc"
