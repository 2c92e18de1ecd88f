/*
 * Checks the note window against a question bank built anew for each test. init() stores one
 * question without a note and one with a note, then opens the bank through Database. The tests
 * hand a question id and a checkable button to NoteWnd::setQuestion(), save or close the window,
 * and compare three things: the editor's text, the button's state and the stored row. That row is
 * read with a query of its own, so a window that merely remembers its text would not pass.
 */
#include "Database.h"
#include "GreTest.h"
#include "MessageBox.h"
#include "NoteWnd.h"

#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTextBrowser>
#include <QtTest>

namespace {

// Reads through the default database connection, so it works only while that is open. The text
// "<no row>" keeps a missing question apart from one whose note is empty.
QString storedNote(int qId) {
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT q_note FROM TQB_QUESTION_INFO WHERE q_id = ?"));
    query.addBindValue(qId);
    query.exec();
    return query.next() ? query.value(0).toString() : QStringLiteral("<no row>");
}

// Only the id is filled in. A note that shows up in the window must therefore come from the bank
// and not from the q_note of this object.
Question withId(int qId) {
    Question q;
    q.q_id = qId;
    return q;
}

QTextBrowser* editor(NoteWnd* wnd) {
    return wnd->findChild<QTextBrowser*>(QStringLiteral("NoteTextBrowser"));
}

} // namespace

class TestNoteWnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { GreTest::initApp(); }

    void init() {
        // The rows are written and the bank is closed before Database::instance() is called, so
        // the tests find both questions there.
        bank.reset(new FixtureBank);
        plain = bank->addQuestion(1, 2, QStringLiteral("V1"), QStringLiteral("No note yet"));
        Question noted;
        noted.q_no = 3;
        noted.q_from = 1;
        noted.typeCode = QStringLiteral("V1");
        noted.q_note = QStringLiteral("remember the trap");
        withNote = bank->addQuestion(noted);
        bank->close();
        Database::instance();
        toggle.reset(new QPushButton);
        // A button that is not checkable ignores setChecked(), and every check of its state would
        // then read false.
        toggle->setCheckable(true);
    }

    void cleanup() {
        // The handlers set by tests capture local variables of those tests, so the handler goes
        // first, before anything else could report through it.
        MessageBox::setHandler({});
        toggle.reset();
        // The database is released before the bank it was opened on is destroyed.
        Database::release();
        bank.reset();
    }

    void formIsTheSmallModalWindow() {
        auto* wnd = new NoteWnd;
        QCOMPARE(wnd->windowTitle(), QStringLiteral("做题笔记"));
        QCOMPARE(wnd->objectName(), QStringLiteral("NoteWnd"));
        // Equal minimum and maximum sizes keep the window at 280 by 320.
        QCOMPARE(wnd->minimumSize(), QSize(280, 320));
        QCOMPARE(wnd->maximumSize(), QSize(280, 320));
        QCOMPARE(wnd->windowModality(), Qt::ApplicationModal);
        QVERIFY(!editor(wnd)->isReadOnly());
        QCOMPARE(wnd->findChild<QPushButton*>(QStringLiteral("NoteSaveBtn"))->text(),
                 QStringLiteral("保存并退出"));
        delete wnd;
    }

    void openingSetsEditorAndToggle_data() {
        QTest::addColumn<bool>("noted");
        QTest::addColumn<bool>("toggleBefore");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("toggleAfter");
        // Both questions are opened with the button in either state, since the result must depend
        // on the stored note alone.
        QTest::newRow("no note unchecks") << false << true << QString() << false;
        QTest::newRow("no note stays unchecked") << false << false << QString() << false;
        QTest::newRow("note checks") << true << false << QStringLiteral("remember the trap") << true;
        QTest::newRow("note stays checked") << true << true << QStringLiteral("remember the trap") << true;
    }
    void openingSetsEditorAndToggle() {
        QFETCH(bool, noted);
        QFETCH(bool, toggleBefore);
        QFETCH(QString, shown);
        QFETCH(bool, toggleAfter);
        toggle->setChecked(toggleBefore);
        auto* wnd = new NoteWnd;
        wnd->setQuestion(withId(noted ? withNote : plain), toggle.get());
        QCOMPARE(editor(wnd)->toPlainText(), shown);
        QCOMPARE(toggle->isChecked(), toggleAfter);
        delete wnd;
    }

    void questionWithoutRowOpensEmpty() {
        toggle->setChecked(true);
        auto* wnd = new NoteWnd;
        // The id 999 belongs to no question. It opens like a question without a note, so a button
        // left checked is unchecked.
        wnd->setQuestion(withId(999), toggle.get());
        QVERIFY(editor(wnd)->toPlainText().isEmpty());
        QVERIFY(!toggle->isChecked());
        delete wnd;
    }

    void typedNoteIsSavedAndShownAgain() {
        // The window deletes itself after saving, so it is held in a QPointer, which turns null
        // when that happens.
        QPointer<NoteWnd> wnd = new NoteWnd;
        wnd->setQuestion(withId(plain), toggle.get());
        wnd->show();
        QVERIFY(QTest::qWaitForWindowExposed(wnd));
        QTest::keyClicks(editor(wnd), QStringLiteral("mind the units"));
        QTest::mouseClick(wnd->findChild<QPushButton*>(QStringLiteral("NoteSaveBtn")), Qt::LeftButton);
        QVERIFY(toggle->isChecked());
        QCOMPARE(storedNote(plain), QStringLiteral("mind the units"));
        // The deletion takes place in the event loop, which this macro keeps running while it
        // waits.
        QTRY_VERIFY(wnd.isNull());

        // Unchecked by hand, so that the second opening can check it again only because of the
        // stored note.
        toggle->setChecked(false);
        auto* again = new NoteWnd;
        again->setQuestion(withId(plain), toggle.get());
        QCOMPARE(editor(again)->toPlainText(), QStringLiteral("mind the units"));
        QVERIFY(toggle->isChecked());
        delete again;
    }

    void savedTextSurvivesExactly_data() {
        QTest::addColumn<QString>("note");
        // This text would end the SQL string early if the note were pasted into the statement
        // instead of being bound to it.
        QTest::newRow("quotes") << QStringLiteral("it's \"the\" answer'); DROP TABLE TQB_QUESTION_INFO;--");
        QTest::newRow("chinese") << QStringLiteral("注意：单位换算，别忘了“约分”。");
        QTest::newRow("markup") << QStringLiteral("<b>bold</b> &amp; <i>not</i> a tag <br> x < y > z");
        // QTextEdit::setText() guesses the format and would take text that starts with a tag for
        // HTML, dropping the tags. The window has to load the note as plain text.
        QTest::newRow("leading tag") << QStringLiteral("<p>starts like HTML</p>");
        QTest::newRow("several lines") << QStringLiteral("first line\n\n  indented third\tline");
        QTest::newRow("backslash and percent") << QStringLiteral("100% \\n is not a line break");
    }
    void savedTextSurvivesExactly() {
        QFETCH(QString, note);
        // Two rounds show that loading and saving are exact opposites: an escape or line break
        // added on each pass would make the second comparison fail.
        for (int round = 0; round < 2; ++round) {
            // The second round saves what the window showed, unedited.
            auto* wnd = new NoteWnd;
            wnd->setQuestion(withId(plain), toggle.get());
            if (round == 0)
                editor(wnd)->setPlainText(note);
            QCOMPARE(editor(wnd)->toPlainText(), note);
            // Calls the slot by name, without showing the window. There is no delete afterwards
            // because a successful save makes the window delete itself.
            QMetaObject::invokeMethod(wnd, "on_NoteSaveBtn_clicked");
            QCOMPARE(storedNote(plain), note);
            QVERIFY(toggle->isChecked());
        }
    }

    void savingEmptyClearsNoteAndToggle() {
        QPointer<NoteWnd> wnd = new NoteWnd;
        wnd->setQuestion(withId(withNote), toggle.get());
        QVERIFY(toggle->isChecked());
        editor(wnd)->clear();
        QTest::mouseClick(wnd->findChild<QPushButton*>(QStringLiteral("NoteSaveBtn")), Qt::LeftButton);
        // The row remains and its note is empty; had the row been deleted, this would read "<no
        // row>".
        QCOMPARE(storedNote(withNote), QString(""));
        QVERIFY(!toggle->isChecked());
        QTRY_VERIFY(wnd.isNull());
    }

    void closingFromTitleBarSavesNothing() {
        QPointer<NoteWnd> wnd = new NoteWnd;
        wnd->setQuestion(withId(withNote), toggle.get());
        wnd->show();
        QVERIFY(QTest::qWaitForWindowExposed(wnd));
        // The editor is emptied first, so a save on closing would wipe the stored note and be
        // noticed below.
        editor(wnd)->setPlainText(QString());
        toggle->setChecked(false);
        QVERIFY(wnd->close());
        QTRY_VERIFY(wnd.isNull());
        QCOMPARE(storedNote(withNote), QStringLiteral("remember the trap"));
        // Closing must not set the button back to match the stored note either.
        QVERIFY(!toggle->isChecked());
    }

    void failedSaveKeepsTheText() {
        QStringList shown;
        // The handler answers in place of a message box, which would otherwise wait for a click,
        // and collects the texts.
        MessageBox::setHandler([&](QMessageBox::Icon, const QString&, const QString& text) {
            shown << text;
            return QMessageBox::Ok;
        });
        QPointer<NoteWnd> wnd = new NoteWnd;
        // No row has this id, so the save finds nothing to change and has to be reported as
        // failed.
        wnd->setQuestion(withId(999), toggle.get());
        wnd->show();
        editor(wnd)->setPlainText(QStringLiteral("nowhere to go"));
        QTest::mouseClick(wnd->findChild<QPushButton*>(QStringLiteral("NoteSaveBtn")), Qt::LeftButton);
        // The bank's one report of a failed save, naming the bank's folder.
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.first().startsWith(QStringLiteral("A change could not be saved to the question bank")));
        QVERIFY(shown.first().contains(QStringLiteral("999")));
        QVERIFY(!toggle->isChecked());
        // Carries out any deletion already requested. If the failed save had scheduled one, the
        // window would be gone at the next line and the typed text with it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!wnd.isNull());
        QVERIFY(wnd->isVisible());
        QCOMPARE(editor(wnd)->toPlainText(), QStringLiteral("nowhere to go"));
        delete wnd;
    }

    // A note that could not be read says so and cannot be overwritten by the empty editor.
    void unreadNoteIsNotOverwritten() {
        QStringList shown;
        MessageBox::setHandler([&](QMessageBox::Icon, const QString&, const QString& text) {
            shown << text;
            return QMessageBox::Ok;
        });
        // With the database released, reading the note fails when the question is set, before
        // anything is typed.
        Database::release();
        auto* wnd = new NoteWnd;
        wnd->setQuestion(withId(withNote), toggle.get());
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.first().contains(QStringLiteral("could not be read")));
        // The disabled button is what keeps the empty editor from replacing the note that could
        // not be read.
        QVERIFY(!wnd->findChild<QPushButton*>(QStringLiteral("NoteSaveBtn"))->isEnabled());
        delete wnd;
        // Opened again only so that storedNote() can query the bank.
        Database::instance();
        QCOMPARE(storedNote(withNote), QStringLiteral("remember the trap"));
    }

    // The editor opens centred over the main window, wherever that stands.
    void opensCentredOverTheMainWindow() {
        QMainWindow main;
        main.setGeometry(120, 80, 1000, 600);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QPointer<NoteWnd> wnd = new NoteWnd;
        wnd->setQuestion(withId(plain), toggle.get());
        wnd->show();
        QVERIFY(QTest::qWaitForWindowExposed(wnd));
        const QPoint offset = wnd->frameGeometry().center() - main.frameGeometry().center();
        // Allows for rounding when sizes are halved: an offset of (1,1) passes, one of (2,1) does
        // not.
        QVERIFY2(offset.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
        delete wnd;
    }

    void pageGoneBeforeSaving() {
        auto* wnd = new NoteWnd;
        wnd->setQuestion(withId(plain), toggle.get());
        // Deletes the button while the window is still open. Saving must notice that it is gone
        // and still store the note.
        toggle.reset();
        editor(wnd)->setPlainText(QStringLiteral("page closed meanwhile"));
        QMetaObject::invokeMethod(wnd, "on_NoteSaveBtn_clicked");
        QCOMPARE(storedNote(plain), QStringLiteral("page closed meanwhile"));
    }

private:
    // The two ids below belong to this bank and change their meaning with each init().
    std::unique_ptr<FixtureBank> bank;
    // Owned by the test; the window gets only a plain pointer to it.
    std::unique_ptr<QPushButton> toggle;
    int plain = 0;
    int withNote = 0;
};

QTEST_MAIN(TestNoteWnd)
#include "tst_notewnd.moc"
