/*
 * Drives the mock test pages through a real MainMenu on a throwaway FixtureBank and checks what
 * the student sees against what the bank holds. A test usually stores a resume point with
 * makeBank(), shows the list with openList(), enters the runner with continueTest(), then presses
 * buttons and delivers clock ticks through the MockTestDriver helpers. Leaving a test is followed
 * by another openList(), so that resuming is proved from stored data and not from widgets still in
 * memory. The bank and window are shared members, and cleanup() takes them down in a fixed order
 * after each test function or data row.
 */
#include "BaseView.h"
#include "Calculator.h"
#include "Database.h"
#include "EssayForm.h"
#include "GreTest.h"
#include "MainMenu.h"
#include "MessageBox.h"
#include "MockTestDriver.h"
#include "MockTestInfo.h"
#include "MockTestMainView.h"
#include "MockTestView.h"
#include "ReviewView.h"
#include "SectionSessionView.h"
#include "TimeDialog.h"
#include "WritingSessionView.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSqlError>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QtTest>
#include <memory>

using namespace MockTestDriver;

// A student takes mock tests through the real pages of the main window, on a fixture
// bank, and leaves and resumes them.
class TestMockTestPages : public QObject {
    Q_OBJECT

    std::unique_ptr<FixtureBank> bank;
    // Declared after the bank, so that it is also destroyed before it if cleanup() has not already
    // done so.
    std::unique_ptr<MainMenu> window;

    // A bank with mock test 1 in full, stored at the given resume point and mode.
    void makeBank(int session = 0, int step = 0, int second = 0, int mode = -1,
                  const std::function<void()>& more = {}) {
        // The defaults describe a test never started: page 0, index 0, no seconds, and mode -1,
        // meaning that timed (0) or untimed (1) has not been chosen yet.
        bank = std::make_unique<FixtureBank>();
        bank->addFullMockTest(1, QStringLiteral("Mock Test 1"));
        bank->exec(QStringLiteral(
                       "UPDATE TQB_MOCK_TEST_INFO SET mock_test_last_session = ?, mock_test_last_step = ?, "
                       "mock_test_last_second = ?, mode = ? WHERE mock_test_id = 1"),
                   {session, step, second, mode});
        // Extra rows or triggers go in after the full test exists and while the bank is still open
        // for statements.
        if (more)
            more();
        // The fixture's own access ends before openList() creates a window, so the pages work on
        // the finished bank.
        bank->close();
    }
    // A new main window on the bank, showing the list.
    void openList() {
        // The old window must go first: assigning the new one straight away would construct it
        // while the old one was still alive, and a resume would no longer start from stored data
        // alone.
        window.reset();
        window = std::make_unique<MainMenu>();
        window->resize(1200, 720);
        window->show();
        // Of the pages in the main window's stack, these tests meet 1 as the list, 4 as the runner
        // and 5 as the report.
        window->setCurrentIndex(1);
    }
    // Start or Continue on the first row, the stored mode already chosen.
    void continueTest() {
        // A failed check here returns from this helper and not from the test that called it; the
        // test then goes on with its next statement.
        QAbstractButton* begin = listButton(*window, 0, QStringLiteral("button_begin"));
        QVERIFY(begin);
        begin->click();
        QCOMPARE(window->pageStack()->currentIndex(), 4);
    }
    MockTestMainView* runnerView() { return runner(*window); }
    QWidget* page() { return runnerPage(*window); }
    // Null unless the runner currently shows a section. Tests use this both to reach the page and
    // to check its kind, so call it again after a move instead of keeping the pointer across
    // pages.
    SectionSessionView* section() { return qobject_cast<SectionSessionView*>(page()); }
    WritingSessionView* essay() { return qobject_cast<WritingSessionView*>(page()); }
    int shownPage() { return runnerView()->currentPageIndex(); }
    static void timingModes() {
        QTest::addColumn<int>("mode");
        QTest::newRow("timed") << 0;
        QTest::newRow("untimed") << 1;
    }
    // Builds the expected value in the order resumePoint() reports it: runner page, index within
    // that page, elapsed seconds, mode.
    static QList<int> row(int session, int step, int second, int mode) {
        return {session, step, second, mode};
    }
    static QString statusOf(ReviewView* review, bool right, int r) {
        auto* table = review->findChild<QTableWidget*>(right ? QStringLiteral("table_right")
                                                             : QStringLiteral("table_left"));
        // Column 1 holds the status. A row without an item gives an empty string, so a comparison
        // fails cleanly instead of crashing.
        QTableWidgetItem* item = table->item(r, 1);
        return item ? item->text() : QString();
    }
    static void clickRow(ReviewView* review, bool right, int r) {
        auto* table = review->findChild<QTableWidget*>(right ? QStringLiteral("table_right")
                                                             : QStringLiteral("table_left"));
        // The click goes to the centre of the row's first cell on the viewport as a real mouse
        // event, so the table's own rules on selectable rows apply.
        const QRect cell = table->visualRect(table->model()->index(r, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }

private slots:
    void initTestCase() { GreTest::initApp(); }
    // Runs after each test function, and after each row of a data-driven one. The window goes
    // first because its pages may still write to the bank as they close. The handlers are cleared
    // because tests install lambdas that capture local variables by reference, which are dead by
    // now.
    void cleanup() {
        window.reset();
        bank.reset();
        MessageBox::setHandler({});
        Database::setFailureReporter({});
        Database::release();
    }

    // Three rows cover the three states of the list: page 0 is not started, page 3 of 12 is under
    // way, and page 12 is finished. The state decides which buttons a row offers.
    void listShowsEachTestsProgress() {
        bank = std::make_unique<FixtureBank>();
        bank->addMockTest(1, QStringLiteral("New"));
        bank->addMockTest(2, QStringLiteral("Halfway"));
        bank->addMockTest(3, QStringLiteral("Done"));
        bank->exec(QStringLiteral(
            "UPDATE TQB_MOCK_TEST_INFO SET mock_test_last_session = 3 WHERE mock_test_id = 2"));
        bank->exec(QStringLiteral(
            "UPDATE TQB_MOCK_TEST_INFO SET mock_test_last_session = 12 WHERE mock_test_id = 3"));
        bank->close();
        openList();
        auto* table = window->findChild<MockTestInfo*>();
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("Halfway"));
        QCOMPARE(listButton(*window, 0, QStringLiteral("button_begin"))->text(), QStringLiteral("开始测试"));
        // Column 4 stays empty for a test that was never started, as there is nothing to redo.
        QVERIFY(!table->cellWidget(0, 4));
        QCOMPARE(listButton(*window, 1, QStringLiteral("button_begin"))->text(), QStringLiteral("继续测试"));
        QCOMPARE(listButton(*window, 1, QStringLiteral("button_redo"))->text(), QStringLiteral("重新测试"));
        // The bar counts runner pages, not questions: stored page 3 shows as 3 out of 12.
        auto* progress = qobject_cast<QProgressBar*>(table->cellWidget(1, 2));
        QCOMPARE(progress->value(), 3);
        QCOMPARE(progress->maximum(), 12);
        QCOMPARE(listButton(*window, 2, QStringLiteral("button_report"))->text(), QStringLiteral("查看报告"));
        QVERIFY(listButton(*window, 2, QStringLiteral("button_redo")));
        QVERIFY(!listButton(*window, 2, QStringLiteral("button_begin")));

        // The spy has to exist before the click, since it records only what is emitted after its
        // construction.
        QSignalSpy report(window->findChild<MockTestView*>(), &MockTestView::setResultId);
        listButton(*window, 2, QStringLiteral("button_report"))->click();
        QCOMPARE(report.count(), 1);
        // The signal carries the test's id, not its row: row 2 holds the test with id 3.
        QCOMPARE(report.first().first().toInt(), 3);
        QCOMPARE(window->pageStack()->currentIndex(), 5);
    }

    // The choice column lists the dialog buttons to click, in order and separated by commas; the
    // stored column is the mode expected in the bank afterwards.
    void startingAsksForTheModeOnce_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("stored");
        QTest::newRow("timed by default") << QString() << 0;
        QTest::newRow("untimed") << QStringLiteral("noButton") << 1;
        QTest::newRow("untimed then timed") << QStringLiteral("noButton,yesButton") << 0;
        QTest::newRow("closed") << QStringLiteral("close") << -1;
    }
    void startingAsksForTheModeOnce() {
        QFETCH(QString, choice);
        QFETCH(int, stored);
        makeBank();
        openList();
        // Registered before the click that brings the dialog up, so that the choices are made as
        // soon as it is shown.
        whenShown<TimeDialog>([choice](TimeDialog* dialog) {
            // Skipping empty parts makes an empty choice click nothing, which leaves the dialog's
            // default. "noButton,yesButton" gives two clicks, so the last one must win and 0 is
            // stored. "close" ends the dialog by itself, so Continue is not pressed after it.
            for (const QString& name : choice.split(QLatin1Char(','), Qt::SkipEmptyParts))
                dialog->findChild<QAbstractButton*>(name)->click();
            if (!choice.endsWith(QLatin1String("close")))
                dialog->findChild<QAbstractButton*>(QStringLiteral("Continue"))->click();
        });
        listButton(*window, 0, QStringLiteral("button_begin"))->click();
        QCOMPARE(resumePoint(1), row(0, 0, 0, stored));
        // Closing the dialog without a choice leaves the mode at -1 and the student on the list;
        // the runner is not entered.
        if (stored < 0) {
            QCOMPARE(window->pageStack()->currentIndex(), 1);
            return;
        }
        QCOMPARE(window->pageStack()->currentIndex(), 4);
        QCOMPARE(shownPage(), 0);
        QCOMPARE(labelText(page(), QStringLiteral("label_test_name")), QStringLiteral("Mock Test 1"));

        // Once chosen, the mode is not asked again.
        QVERIFY(press(page(), QStringLiteral("button_home")));
        QCOMPARE(window->pageStack()->currentIndex(), 1);
        QObject guard;
        bool asked = false;
        whenShown<TimeDialog>(
            [&asked](TimeDialog* dialog) {
                // Should the dialog appear after all, it is recorded and closed, so that the
                // failure shows up in the check below instead of leaving a dialog open.
                asked = true;
                dialog->close();
            },
            &guard);
        continueTest();
        QVERIFY(!asked);
    }

    void wholeTestFromStartToReport_data() { timingModes(); }
    // Walks the whole route: pages 0 and 1, the essay on 2, page 3, then four pairs of
    // introduction and section on 4 to 11, and the finish at 12. Both modes must behave alike here
    // because no time limit is reached.
    void wholeTestFromStartToReport() {
        QFETCH(int, mode);
        makeBank(0, 0, 0, mode);
        openList();
        continueTest();
        QSignalSpy report(runnerView(), &MockTestMainView::setResultId);
        QVERIFY(press(page(), QStringLiteral("button_continue")));
        QCOMPARE(resumePoint(1), row(1, 0, 0, mode));
        QVERIFY(press(page(), QStringLiteral("button_continue")));
        QVERIFY(essay());
        QVERIFY(essay()->clockRunning());
        QCOMPARE(labelText(page(), QStringLiteral("label_section_name")), QStringLiteral(" Section 1 of 5"));
        writeEssay(page(), QStringLiteral("My essay."));
        // Next stores the essay and brings up its End-of-Section page, still on runner page 2; the
        // Continue after it moves on to page 3.
        QVERIFY(press(page(), QStringLiteral("button_next")));
        QCOMPARE(EssayForm::toPlain(storedAnswer(1, 1)), QStringLiteral("My essay."));
        QVERIFY(press(page(), QStringLiteral("button_continue")));
        QCOMPARE(resumePoint(1), row(3, 0, 0, mode));

        const QStringList introTexts{QStringLiteral("Tip 4: 12 questions in 18 minutes."),
                                     QStringLiteral("Tip 5: 12 questions in 21 minutes."),
                                     QStringLiteral("Tip 4: 15 questions in 23 minutes."),
                                     QStringLiteral("Tip 5: 15 questions in 26 minutes.")};
        QVERIFY(press(page(), QStringLiteral("button_continue")));
        // Pass s visits introduction page 4 + 2s and then the section after it. For s = 2 that is
        // page 8, then page 9, headed Section 4 of 5 because the essay is Section 1, with 15
        // questions.
        for (int s = 0; s < 4; ++s) {
            QCOMPARE(shownPage(), 4 + 2 * s);
            QCOMPARE(page()->findChild<QTextBrowser*>(QStringLiteral("text_intro"))->toPlainText().trimmed(),
                     introTexts.at(s));
            QVERIFY(press(page(), QStringLiteral("button_continue")));
            QVERIFY(section());
            QVERIFY(section()->clockRunning());
            QCOMPARE(labelText(page(), QStringLiteral("label_section_name")),
                     QStringLiteral(" Section %1 of 5").arg(s + 2));
            const int count = section()->sectionSize();
            QCOMPARE(count, s < 2 ? 12 : 15);
            QCOMPARE(labelText(page(), QStringLiteral("label_step")),
                     QStringLiteral("Question 1 of %1").arg(count));
            // The last Next of the section has no question to move to and shows the End-of-Section
            // page, which is why the step label is empty after the loop.
            for (int i = 0; i < count; ++i) {
                QVERIFY(choose(page(), {1}));
                QVERIFY(press(page(), QStringLiteral("button_next")));
            }
            QVERIFY(labelText(page(), QStringLiteral("label_step")).isEmpty());
            QVERIFY(press(page(), QStringLiteral("button_continue")));
        }
        QCOMPARE(shownPage(), 12);
        QCOMPARE(resumePoint(1), row(12, 0, 0, mode));
        // Reaching page 12 must report the result exactly once, with the id of the test, and bring
        // the main window to the report page.
        QCOMPARE(report.count(), 1);
        QCOMPARE(report.first().first().toInt(), 1);
        QCOMPARE(window->pageStack()->currentIndex(), 5);
        // Choice index 1 is stored as the letter B. The sections hold 12 + 12 + 15 + 15 = 54
        // questions, and the essay, whose answer is text, is not counted.
        QCOMPARE(bankValue(QStringLiteral(
                               "SELECT count(*) FROM TQB_QUESTION_INFO WHERE q_from = 1 AND q_y_ans = 'B'"))
                     .toInt(),
                 54);
        window->setCurrentIndex(1);
        QVERIFY(listButton(*window, 0, QStringLiteral("button_report")));
    }

    // The section on page 5 begins with question 2 of the bank, because question 1 is the essay.
    // Index 0 is therefore stored under number 2, index 1 under 3 and index 2 under 4.
    void leftWithHomeAndResumedInANewWindow() {
        makeBank(5, 0, 0, 0);
        openList();
        continueTest();
        QVERIFY(choose(page(), {0, 2}));
        QVERIFY(press(page(), QStringLiteral("button_next")));
        QVERIFY(choose(page(), {1}));
        QVERIFY(press(page(), QStringLiteral("button_next")));
        tick(page(), 95);
        // This choice is not followed by Next, so Home itself has to store it, together with index
        // 2 and the 95 seconds.
        QVERIFY(choose(page(), {3}));
        QVERIFY(press(page(), QStringLiteral("button_home")));
        QCOMPARE(window->pageStack()->currentIndex(), 1);
        QCOMPARE(resumePoint(1), row(5, 2, 95, 0));
        QCOMPARE(storedAnswer(1, 2), QStringLiteral("A;C"));
        QCOMPARE(storedAnswer(1, 3), QStringLiteral("B"));
        QCOMPARE(storedAnswer(1, 4), QStringLiteral("D"));

        openList();
        QCOMPARE(listButton(*window, 0, QStringLiteral("button_begin"))->text(), QStringLiteral("继续测试"));
        continueTest();
        QCOMPARE(shownPage(), 5);
        QCOMPARE(section()->questionIndex(), 2);
        QCOMPARE(section()->elapsedSeconds(), 95);
        QVERIFY(section()->clockRunning());
        QCOMPARE(labelText(page(), QStringLiteral("label_step")), QStringLiteral("Question 3 of 12"));
        QCOMPARE(shownView(page())->getAnswer(), QStringLiteral("D"));
        // One more tick makes 96 seconds. The section allows 18 minutes, so 1080 - 96 = 984
        // seconds remain, shown as 00:16:24.
        tick(page());
        QCOMPARE(labelText(page(), QStringLiteral("label_timer")), QStringLiteral("00:16:24"));
        QVERIFY(press(page(), QStringLiteral("button_back")));
        QCOMPARE(shownView(page())->getAnswer(), QStringLiteral("B"));
        QVERIFY(press(page(), QStringLiteral("button_back")));
        QCOMPARE(shownView(page())->getAnswer(), QStringLiteral("A;C"));
        QVERIFY(!button(page(), QStringLiteral("button_back"))->isEnabled());
        // Each move stores the question moved to.
        QCOMPARE(resumePoint(1), row(5, 0, 96, 0));
    }

    // Two kinds of saving are told apart here: the elapsed seconds go out on every fifth counted
    // second, while an answer goes out after a short delay that needs the event loop to run.
    void answersSavedAsTheStudentWorks() {
        makeBank(7, 0, 0, 0);
        openList();
        continueTest();
        // Ticks are delivered here before the real clock's: nothing waits in between.
        QVERIFY(choose(page(), {2}));
        QVERIFY(answerIsNull(1, 14));
        // The elapsed seconds are stored every five counted seconds, without a move.
        tick(page(), 4);
        // Four ticks are not enough, so the bank still holds 0 seconds; the fifth one below stores
        // 5.
        QCOMPARE(resumePoint(1), row(7, 0, 0, 0));
        tick(page());
        QCOMPARE(resumePoint(1), row(7, 0, 5, 0));
        tick(page(), 5);
        QCOMPARE(resumePoint(1), row(7, 0, 10, 0));
        // The clock has stored its seconds twice by now, and the answer is still not in the bank:
        // storing the seconds does not carry a pending answer with it.
        QVERIFY(answerIsNull(1, 14));
        // Waiting runs the event loop, which lets the delayed save fire. The real clock may tick
        // meanwhile as well, so the checks after this compare the page and index and leave the
        // exact second open.
        QTRY_COMPARE(storedAnswer(1, 14), QStringLiteral("C"));
        QVERIFY(press(page(), QStringLiteral("button_next")));
        QCOMPARE(resumePoint(1).mid(0, 2), (QList<int>{7, 1}));
        QVERIFY(choose(page(), {1}));
        QTRY_COMPARE(storedAnswer(1, 15), QStringLiteral("B"));
        QCOMPARE(resumePoint(1).mid(0, 2), (QList<int>{7, 1}));
        // After a wait the number of seconds is not predictable, so the stored value is compared
        // with the page's own count instead of a constant.
        QCOMPARE(resumePoint(1).value(2), section()->elapsedSeconds());

        // The essay: saved every few seconds while it changes, the seconds every five.
        window.reset();
        // The first window and its connection are dropped before a second bank takes the place of
        // the first.
        Database::release();
        makeBank(2, 0, 0, 0);
        openList();
        continueTest();
        writeEssay(page(), QStringLiteral("A first draft"));
        tick(page(), 5);
        QCOMPARE(resumePoint(1), row(2, 0, 5, 0));
        QVERIFY(answerIsNull(1, 1));
        // The essay is saved at longer intervals than a choice, so the wait is allowed more than
        // the default five seconds.
        QTRY_COMPARE_WITH_TIMEOUT(EssayForm::toPlain(storedAnswer(1, 1)), QStringLiteral("A first draft"),
                                  10000);
    }

    // A delay that restarts with each change would never run out while the student keeps changing
    // the answer. There has to be an upper limit on the wait as well, and this test checks it.
    void answerChangedOnAndOnIsStoredWithinTwoSeconds() {
        makeBank(5, 0, 0, 0);
        openList();
        continueTest();
        QElapsedTimer since;
        since.start();
        // Faster than the pause that stores, for longer than the longest wait.
        for (int k = 0; since.elapsed() < 2600; ++k) {
            QVERIFY(choose(page(), {k % 5}));
            // Half the delay passes between two choices, so the pause that normally triggers the
            // save never occurs. The loop lasts 2.6 seconds, which leaves some room beyond the
            // limit of two.
            QTest::qWait(SectionSessionView::SaveDelayMs / 2);
        }
        QVERIFY(!answerIsNull(1, 2));
    }

    // Views are built around the shown question and dropped further away, so answers must survive
    // a view being destroyed and built again. Section 9 holds questions 26 to 40: the two answers
    // set below belong to index 0, not visited until the walk back, and index 13, which is passed
    // without a choice.
    void viewsBuiltNearTheShownQuestion() {
        makeBank(9, 6, 40, 0, [this] {
            bank->exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = 'D' WHERE q_no IN (26, 39)"));
        });
        openList();
        continueTest();
        // Resumed: only the resumed page and its shown question are built.
        for (int p = 0; p < 12; ++p)
            QCOMPARE(runnerView()->page(p) != nullptr, p == 9);
        QCOMPARE(section()->builtViews(), 1);
        QCOMPARE(section()->questionIndex(), 6);
        // Goes from the resumed index 6 to the end of the section. Index 13 is left alone, so that
        // its stored D has to survive a view that was shown but never touched.
        for (int i = 6; i < 15; ++i) {
            QVERIFY(section()->builtViews() <= 5);
            if (i != 13)
                QVERIFY(choose(page(), {i % 5}));
            QVERIFY(press(page(), QStringLiteral("button_next")));
        }
        // The last Next led to the End-of-Section page. Return goes back to index 14, and fourteen
        // steps back then reach index 0.
        QVERIFY(press(page(), QStringLiteral("button_return")));
        for (int i = 14; i > 0; --i)
            QVERIFY(press(page(), QStringLiteral("button_back")));
        QVERIFY(section()->builtViews() <= 3);
        // Answers of views dropped and rebuilt, and of questions never shown, are as stored.
        QCOMPARE(shownView(page())->getAnswer(), QStringLiteral("D"));
        for (int i = 1; i < 15; ++i) {
            // Expected are D at index 13, nothing at 1 to 5, which were skipped by the resume, and
            // elsewhere the letter chosen above: index 7 gives 'A' + 2 = C, and index 10 gives 'A'
            // + 0 = A.
            QVERIFY(press(page(), QStringLiteral("button_next")));
            const QString expected = i == 13 ? QStringLiteral("D")
                                     : i < 6 ? QString()
                                             : QString(QChar('A' + i % 5));
            QCOMPARE(shownView(page())->getAnswer(), expected);
        }
        QVERIFY(press(page(), QStringLiteral("button_review")));
        auto* review = page()->findChild<ReviewView*>();
        QCOMPARE(statusOf(review, false, 0), QStringLiteral("Answered"));
        QCOMPARE(statusOf(review, false, 1), QStringLiteral("Not Answered"));
        // The left table takes the first eight questions, so row 5 of the right one is index 8 + 5
        // = 13, question 39.
        QCOMPARE(statusOf(review, true, 5), QStringLiteral("Answered"));
        QCOMPARE(storedAnswer(1, 39), QStringLiteral("D"));
    }

    // The trigger goes in once the questions exist, so it only hits the saves made by the pages.
    // Moving between questions must still work when those saves fail.
    void failedSavesReachTheStudentOnce() {
        // A bank that refuses every change of an answer, as a full disk would.
        makeBank(5, 0, 0, 0, [this] {
            bank->exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF q_y_ans ON TQB_QUESTION_INFO "
                                      "BEGIN SELECT RAISE(ABORT, 'disk is full'); END"));
        });
        QStringList told;
        // Installed before the window exists, so that no failure can be missed. Each text is
        // collected, which makes the number of reports checkable.
        Database::setFailureReporter([&told](const QString&, const QString& text) { told << text; });
        openList();
        continueTest();
        QVERIFY(choose(page(), {1}));
        QVERIFY(press(page(), QStringLiteral("button_next")));
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(QLatin1String("disk is full")), qPrintable(told.first()));
        // The answer and the move went together or not at all; the page keeps the answer.
        QVERIFY(answerIsNull(1, 2));
        // The bank still says index 0 although the page has moved to index 1: the move is undone
        // along with the refused answer.
        QCOMPARE(resumePoint(1), row(5, 0, 0, 0));
        QVERIFY(choose(page(), {2}));
        QVERIFY(press(page(), QStringLiteral("button_back")));
        QVERIFY(answerIsNull(1, 3));
        // The second failed save adds no second report, and the choice made on the first question
        // is still there in the page, although the bank never accepted it.
        QCOMPARE(shownView(page())->getAnswer(), QStringLiteral("B"));
        QCOMPARE(told.size(), 1);
    }

    // Questions that cannot be read are no empty section nor empty essay: the student is told
    // once, the runner goes back to the list, and nothing stored of the test changes.
    void unreadQuestionsStoreNothing_data() {
        QTest::addColumn<int>("runnerPage");
        QTest::newRow("verbal section") << 5;
        QTest::newRow("essay") << 2;
    }
    void unreadQuestionsStoreNothing() {
        // This local hides the helper function of the same name, which page() calls; inside such a
        // test, use page() to reach the widget.
        QFETCH(int, runnerPage);
        // Index 3, 200 seconds, mode 1 and the answer 'kept' all differ from a fresh start, so a
        // reset or an empty save would show in the comparisons at the end.
        makeBank(runnerPage, 3, 200, 1, [this] {
            bank->exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = 'kept' WHERE q_from = 1"));
        });
        QStringList told;
        Database::setFailureReporter([&told](const QString&, const QString& text) { told << text; });
        openList();
        // The questions' table is out of reach; the test's own row stays readable and writable.
        QSqlQuery alter;
        QVERIFY2(alter.exec(QStringLiteral("ALTER TABLE TQB_QUESTION_INFO RENAME TO questions_away")),
                 qPrintable(alter.lastError().text()));
        // continueTest() is not used because it expects the runner to stay on screen, and here the
        // student ends up back on the list.
        listButton(*window, 0, QStringLiteral("button_begin"))->click();
        QTRY_COMPARE(window->pageStack()->currentIndex(), 1);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(QLatin1String("could not be read")), qPrintable(told.first()));
        QVERIFY(alter.exec(QStringLiteral("ALTER TABLE questions_away RENAME TO TQB_QUESTION_INFO")));
        // Assigning an empty query releases the statement, so that nothing holds on to the
        // connection when the window closes it.
        alter = QSqlQuery();
        window.reset();
        // Destroying the window has closed the connection, so the bank is opened again to look at
        // what was stored.
        QVERIFY(Database::instance()->isOpen());
        QCOMPARE(resumePoint(1), row(runnerPage, 3, 200, 1));
        QCOMPARE(storedAnswer(1, 1), QStringLiteral("kept"));
        QCOMPARE(storedAnswer(1, 2), QStringLiteral("kept"));
        // Leaving the runner and destroying the window tried no save that would have been reported
        // as well.
        QCOMPARE(told.size(), 1);
    }

    // Each row resumes at the section's limit, so one tick is enough to end the time: 18 minutes
    // are 1080 seconds, 21 are 1260 and 26 are 1560. The last row starts at 1500, already beyond
    // the 23 minutes (1380 seconds) of its section. Timed tests move on to the next page; untimed
    // ones stay.
    void timeUp_data() {
        QTest::addColumn<int>("runnerPage");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("nextPage");
        QTest::newRow("verbal, timed") << 5 << 0 << 1080 << 6;
        QTest::newRow("verbal, untimed") << 5 << 1 << 1080 << 5;
        QTest::newRow("quantitative, timed") << 7 << 0 << 1260 << 8;
        QTest::newRow("quantitative, untimed") << 7 << 1 << 1260 << 7;
        QTest::newRow("second quantitative, timed") << 11 << 0 << 1560 << 12;
        QTest::newRow("untimed, resumed past the limit") << 9 << 1 << 1500 << 9;
    }
    void timeUp() {
        QFETCH(int, runnerPage);
        QFETCH(int, mode);
        QFETCH(int, second);
        QFETCH(int, nextPage);
        makeBank(runnerPage, 1, second, mode);
        openList();
        continueTest();
        // Kept in a variable because the tick may move the runner on, after which section()
        // returns null while the clock of this page is still to be checked.
        SectionSessionView* sectionPage = section();
        QVERIFY(sectionPage);
        // The resume index is 1, so the answer belongs to the second question of the section: the
        // sections start at questions 2, 14, 26 and 41.
        const int qNo = runnerPage == 5 ? 3 : runnerPage == 7 ? 15 : runnerPage == 9 ? 27 : 42;
        QVERIFY(choose(page(), {4}));
        tick(sectionPage);
        // The end of the time stores the pending choice at once in both modes, without a move by
        // the student and without waiting for the save delay.
        QCOMPARE(storedAnswer(1, qNo), QStringLiteral("E"));
        QVERIFY(!sectionPage->clockRunning());
        QCOMPARE(shownPage(), nextPage);
        if (nextPage != runnerPage) {
            // The next page starts with index and seconds at 0; nothing of the finished section's
            // time is carried over.
            QCOMPARE(resumePoint(1), row(nextPage, 0, 0, mode));
            return;
        }
        // Untimed: the section goes on without a clock and keeps the seconds counted.
        QCOMPARE(resumePoint(1), row(runnerPage, 1, second + 1, mode));
        QCOMPARE(labelText(page(), QStringLiteral("label_timer")), QStringLiteral("00:00:00"));
        // These three ticks come after the clock has stopped and must not count: the Next that
        // follows stores second + 1 again.
        tick(sectionPage, 3);
        QVERIFY(press(page(), QStringLiteral("button_next")));
        QCOMPARE(resumePoint(1), row(runnerPage, 2, second + 1, mode));
        QVERIFY(press(page(), QStringLiteral("button_review")));
        QVERIFY(press(page(), QStringLiteral("button_return")));
        QCOMPARE(section()->questionIndex(), 2);
    }

    void essayTimeUp_data() { timingModes(); }
    // The essay allows 30 minutes, so at 1800 seconds the first tick ends the time. The text is
    // changed once more after Next has stored it, which shows when the later wording reaches the
    // bank in each mode.
    void essayTimeUp() {
        QFETCH(int, mode);
        makeBank(2, 0, 1800, mode);
        openList();
        continueTest();
        // As a timed test leaves page 2 on the tick, the pointer is taken beforehand; essay()
        // would return null afterwards.
        WritingSessionView* essayPage = essay();
        writeEssay(page(), QStringLiteral("Last words"));
        QVERIFY(press(page(), QStringLiteral("button_next")));
        writeEssay(essayPage, QStringLiteral("Last words, revised"));
        tick(essayPage);
        QVERIFY(!essayPage->clockRunning());
        if (mode == 0) {
            QCOMPARE(shownPage(), 3);
            QCOMPARE(EssayForm::toPlain(storedAnswer(1, 1)), QStringLiteral("Last words, revised"));
            QCOMPARE(resumePoint(1), row(3, 0, 0, 0));
            return;
        }
        QCOMPARE(shownPage(), 2);
        // In untimed mode the end of the time does not store the text: the bank still has the
        // wording from Next, and the revision gets there when Home is pressed.
        QCOMPARE(EssayForm::toPlain(storedAnswer(1, 1)), QStringLiteral("Last words"));
        QCOMPARE(labelText(page(), QStringLiteral("label_timer")), QStringLiteral("00:00:00"));
        QVERIFY(press(page(), QStringLiteral("button_home")));
        QCOMPARE(EssayForm::toPlain(storedAnswer(1, 1)), QStringLiteral("Last words, revised"));
        // The tick that ended the time was counted, so 1801 is stored. Resuming therefore starts
        // beyond the limit, which is the case checked next.
        QCOMPARE(resumePoint(1), row(2, 0, 1801, 1));
        // Resumed past the limit, the first tick ends the time again and nothing goes negative.
        openList();
        continueTest();
        tick(page());
        QVERIFY(!essay()->clockRunning());
        QCOMPARE(labelText(page(), QStringLiteral("label_timer")), QStringLiteral("00:00:00"));
        QVERIFY(press(page(), QStringLiteral("button_next")));
        QVERIFY(press(page(), QStringLiteral("button_continue")));
        QCOMPARE(resumePoint(1), row(3, 0, 0, 1));
    }

    // Covers both directions: stored markup is turned into text for the editor, and typed text
    // that looks like markup has to come back unchanged.
    void essayStoredAndPutBackVerbatim() {
        // An essay stored by an earlier version comes back as it always did.
        makeBank(2, 0, 0, 0, [this] {
            bank->exec(
                QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = ? WHERE q_from = 1 AND q_no = 1"),
                {QStringLiteral("<p>It&#39;s one.</p><p>&amp; two.</p>")});
        });
        openList();
        continueTest();
        // Paragraphs become lines and &#39; becomes an apostrophe, but &amp; is not decoded and
        // stays as it is written.
        QCOMPARE(essayText(page()), QStringLiteral("It's one.\n&amp; two."));
        // The label shows zeros until the first tick, which then gives 1800 - 1 seconds, or
        // 00:29:59.
        QCOMPARE(labelText(page(), QStringLiteral("label_timer")), QStringLiteral("00:00:00"));
        tick(page());
        QCOMPARE(labelText(page(), QStringLiteral("label_timer")), QStringLiteral("00:29:59"));
        // Tags, an entity and blank lines typed by the student are text like any other; if storing
        // or loading interpreted them, the comparison below would fail.
        const QString typed = QStringLiteral("<p>It's &#39; one.</p><p>\n\nTwo.</p>");
        writeEssay(page(), typed);
        tick(page(), 29);
        // Next and Return go to the End-of-Section page and back to the editor, so Home is pressed
        // while writing. The 1 + 29 ticks make the 30 seconds checked below.
        QVERIFY(press(page(), QStringLiteral("button_next")));
        QVERIFY(press(page(), QStringLiteral("button_return")));
        QVERIFY(press(page(), QStringLiteral("button_home")));
        QCOMPARE(EssayForm::toPlain(storedAnswer(1, 1)), typed);
        QCOMPARE(resumePoint(1), row(2, 0, 30, 0));

        openList();
        continueTest();
        QCOMPARE(essayText(page()), typed);
        QCOMPARE(essay()->elapsedSeconds(), 30);
        QVERIFY(essay()->clockRunning());
        // Next without Continue tells the editor from the End-of-Section page, so this shows that
        // the resume goes back to writing.
        QVERIFY(shown(page(), QStringLiteral("button_next")));
        QVERIFY(!shown(page(), QStringLiteral("button_continue")));
        QVERIFY(!button(page(), QStringLiteral("button_back"))->isEnabled());

        // Emptying the essay has to replace the stored text; otherwise the old one would return at
        // the next resume.
        writeEssay(page(), QString());
        QVERIFY(press(page(), QStringLiteral("button_next")));
        QCOMPARE(EssayForm::toPlain(storedAnswer(1, 1)), QString());
        QVERIFY(press(page(), QStringLiteral("button_home")));
        openList();
        continueTest();
        QVERIFY(essayText(page()).isEmpty());
    }

    // Prepares one question for each status in the untimed section on page 9: index 0 with one of
    // two choices, index 1 passed without an answer, index 2 answered and marked, and the rest
    // never visited.
    void reviewGridShowsStatusesAndMarks() {
        // The first question is a sentence equivalence: it asks for two choices.
        makeBank(9, 0, 0, 1, [this] {
            bank->exec(
                QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_type = 'V4' WHERE q_from = 1 AND q_no = 26"));
        });
        openList();
        continueTest();
        QVERIFY(choose(page(), {0}));
        QVERIFY(press(page(), QStringLiteral("button_next")));
        QVERIFY(press(page(), QStringLiteral("button_next")));
        QVERIFY(choose(page(), {2}));
        QVERIFY(press(page(), QStringLiteral("button_mark")));
        QVERIFY(press(page(), QStringLiteral("button_review")));
        // Opening the review stores the question the student was on, not a position inside the
        // review.
        QCOMPARE(resumePoint(1), row(9, 2, 0, 1));
        auto* review = page()->findChild<ReviewView*>();
        QVERIFY(review->isVisible());
        for (const char* name :
             {"button_next", "button_back", "button_mark", "button_review", "button_summit"})
            QVERIFY(!shown(page(), QLatin1String(name)));
        QVERIFY(shown(page(), QStringLiteral("button_go_to_question")));
        QCOMPARE(labelText(page(), QStringLiteral("label_step")), QStringLiteral("Question 3 of 15"));

        auto* left = review->findChild<QTableWidget*>(QStringLiteral("table_left"));
        auto* right = review->findChild<QTableWidget*>(QStringLiteral("table_right"));
        // The question the student was on is picked and highlighted.
        QCOMPARE(review->getSelectRow(), 2);
        QCOMPARE(left->selectionModel()->selectedRows(), QModelIndexList{left->model()->index(2, 0)});
        QVERIFY(!right->selectionModel()->hasSelection());
        QCOMPARE(left->currentRow(), 2);
        // The help text shows the mark it speaks of, as the Marked column draws it.
        auto* help = review->findChild<QTextEdit*>(QStringLiteral("textEdit"));
        const QTextCursor mark = help->document()->find(QStringLiteral("indicated with a \u221A."));
        QVERIFY2(!mark.isNull(), qPrintable(help->toPlainText()));
        QTextCursor glyph(help->document());
        // The match ends behind the full stop, so the sign lies between its end minus 2 and its
        // end minus 1.
        glyph.setPosition(mark.selectionEnd() - 1);
        glyph.setPosition(mark.selectionEnd() - 2, QTextCursor::KeepAnchor);
        QCOMPARE(glyph.selectedText(), QStringLiteral("\u221A"));
        // A cursor's charFormat() describes the character before its position. Selecting the sign
        // has left the cursor in front of it, so it is put behind the sign again before the format
        // is read.
        glyph.setPosition(mark.selectionEnd() - 1);
        QCOMPARE(glyph.charFormat().foreground().color(), left->item(2, 2)->foreground().color().isValid()
                                                              ? left->item(2, 2)->foreground().color()
                                                              : QColor(Qt::black));
        QCOMPARE(glyph.charFormat().font().family(), left->font().family());
        QCOMPARE(glyph.charFormat().font().pointSize(), left->font().pointSize());
        QCOMPARE(left->rowCount(), 8);
        // Both tables have eight rows, but 15 questions fill only seven on the right: row 6 is
        // question 15, and row 7 has no items at all.
        QCOMPARE(right->rowCount(), 8);
        QCOMPARE(statusOf(review, false, 0), QStringLiteral("Incomplete"));
        QCOMPARE(statusOf(review, false, 1), QStringLiteral("Not Answered"));
        QCOMPARE(statusOf(review, false, 2), QStringLiteral("Answered"));
        QCOMPARE(left->item(2, 2)->text(), QStringLiteral("\u221A"));
        // An unmarked question has a single space in the Marked column, not an empty text.
        QCOMPARE(left->item(1, 2)->text(), QStringLiteral(" "));
        QCOMPARE(statusOf(review, false, 3), QStringLiteral("Not Encountered"));
        QVERIFY(!(left->item(3, 0)->flags() & Qt::ItemIsSelectable));
        QCOMPARE(right->item(6, 0)->text(), QStringLiteral("15"));
        QVERIFY(!right->item(7, 0));

        // A question not yet encountered cannot be chosen.
        clickRow(review, true, 2);
        // The click on a row that cannot be selected also clears the earlier pick. With -1 picked,
        // Go to Question does nothing and the review stays open.
        QCOMPARE(review->getSelectRow(), -1);
        QVERIFY(press(page(), QStringLiteral("button_go_to_question")));
        QVERIFY(review->isVisible());

        clickRow(review, false, 0);
        QCOMPARE(review->getSelectRow(), 0);
        QVERIFY(press(page(), QStringLiteral("button_go_to_question")));
        QCOMPARE(section()->questionIndex(), 0);
        // Review again: the question now shown is the one picked; Go to Question stays on it.
        QVERIFY(press(page(), QStringLiteral("button_review")));
        QCOMPARE(review->getSelectRow(), 0);
        QCOMPARE(left->selectionModel()->selectedRows(), QModelIndexList{left->model()->index(0, 0)});
        QVERIFY(press(page(), QStringLiteral("button_go_to_question")));
        QCOMPARE(section()->questionIndex(), 0);
        QVERIFY(!button(page(), QStringLiteral("button_back"))->isEnabled());
        QVERIFY(!button(page(), QStringLiteral("button_mark"))->isChecked());

        // Withdrawing the answer makes the question not answered, in the grid and the bank.
        QVERIFY(choose(page(), {0}));
        QVERIFY(press(page(), QStringLiteral("button_review")));
        QCOMPARE(statusOf(review, false, 0), QStringLiteral("Not Answered"));
        // An answer taken back is stored as NULL, not as an empty text, so it looks the same in
        // the bank as one never given.
        QVERIFY(answerIsNull(1, 26));
        QVERIFY(press(page(), QStringLiteral("button_return")));
        QCOMPARE(section()->questionIndex(), 0);
        QVERIFY(shown(page(), QStringLiteral("button_review")));

        clickRow(review, false, 2);
        QVERIFY(press(page(), QStringLiteral("button_review")));
        // Opening the review picks the question being shown, so the row has to be clicked after it
        // to take effect.
        clickRow(review, false, 2);
        QVERIFY(press(page(), QStringLiteral("button_go_to_question")));
        QCOMPARE(section()->questionIndex(), 2);
        QVERIFY(button(page(), QStringLiteral("button_back"))->isEnabled());
        QVERIFY(button(page(), QStringLiteral("button_mark"))->isChecked());

        // Marks live in memory only.
        QVERIFY(press(page(), QStringLiteral("button_home")));
        openList();
        continueTest();
        // Index and answers come from the bank and are back in the new window; the mark on the
        // same question is gone.
        QCOMPARE(section()->questionIndex(), 2);
        QCOMPARE(shownView(page())->getAnswer(), QStringLiteral("C"));
        QVERIFY(!button(page(), QStringLiteral("button_mark"))->isChecked());
        QVERIFY(press(page(), QStringLiteral("button_back")));
        QVERIFY(press(page(), QStringLiteral("button_back")));
        QVERIFY(shownView(page())->getAnswer().isEmpty());
    }

    // Each row names the page, the question type put on the first question of that section, and an
    // answer in the form this type stores. Taking the answer away must give the same result for
    // all of them.
    void withdrawnAnswerIsStoredAsNotAnswered_data() {
        QTest::addColumn<int>("runnerPage");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("stored");
        QTest::newRow("boxes unticked") << 5 << "V1"
                                        << "A;C";
        QTest::newRow("verbal entry cleared") << 5 << "V7"
                                              << "cogent";
        QTest::newRow("numeric entry cleared") << 7 << "M2"
                                               << "12";
        QTest::newRow("blanks emptied") << 9 << "V3"
                                        << "x;q";
    }
    void withdrawnAnswerIsStoredAsNotAnswered() {
        QFETCH(int, runnerPage);
        QFETCH(QString, type);
        QFETCH(QString, stored);
        const int qNo = runnerPage == 5 ? 2 : runnerPage == 7 ? 14 : 26;
        bank = std::make_unique<FixtureBank>();
        bank->addFullMockTest(1, QStringLiteral("Mock Test 1"));
        // No WHERE is needed, as this bank holds a single test.
        bank->exec(QStringLiteral("UPDATE TQB_MOCK_TEST_INFO SET mock_test_last_session = ?, mode = 0"),
                   {runnerPage});
        bank->exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_type = ?, q_y_ans = ? WHERE q_no = ?"),
                   {type, stored, qNo});
        // The choices of a blank are separated by two semicolons, so 'x;;y' offers x and y, and
        // the third blank is left without any. The stored answer "x;q" then fills the first blank
        // with x and the second with q.
        if (type == QLatin1String("V3"))
            bank->exec(
                QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_option_a = 'x;;y', q_option_b = 'p;;q', "
                               "q_option_c = '' WHERE q_no = ?"),
                {qNo});
        bank->close();
        openList();
        continueTest();
        BaseView* view = shownView(page());
        // The stored answer must be loaded first; otherwise the withdrawal below would have
        // nothing to withdraw.
        QCOMPARE(view->getAnswer(), stored);

        if (type == QLatin1String("V1")) {
            // These are the two boxes that the stored "A;C" has ticked, so clicking them again
            // clears both.
            QVERIFY(choose(page(), {0, 2}));
        } else if (type == QLatin1String("V3")) {
            // The empty choice of a blank empties it.
            for (QButtonGroup* blank : view->findChildren<QButtonGroup*>())
                blank->buttons().at(1)->click();
        } else {
            // The entry is emptied with a real key press instead of setText(), so the page hears
            // of it just as it does when a student types.
            auto* entry = view->findChild<QLineEdit*>();
            entry->setFocus();
            entry->selectAll();
            QTest::keyClick(entry, Qt::Key_Backspace);
        }
        // Nothing of the stored form may remain, such as a lone separator between two empty
        // blanks.
        QCOMPARE(view->getAnswer(), QString());
        QVERIFY(press(page(), QStringLiteral("button_next")));
        QVERIFY(answerIsNull(1, qNo));
        QVERIFY(press(page(), QStringLiteral("button_home")));

        openList();
        continueTest();
        // Home was pressed on the second question, so the resume opens there and Back leads to the
        // one under test.
        QVERIFY(press(page(), QStringLiteral("button_back")));
        QCOMPARE(shownView(page())->getAnswer(), QString());
        QVERIFY(press(page(), QStringLiteral("button_review")));
        QCOMPARE(statusOf(page()->findChild<ReviewView*>(), false, 0), QStringLiteral("Not Answered"));
    }

    // The expected label is the limit less three seconds: 30 minutes give 00:29:57, 18 give
    // 00:17:57 and 26 give 00:25:57.
    void clockStandsStillWhileMinimised_data() {
        QTest::addColumn<int>("runnerPage");
        QTest::addColumn<QString>("afterThree");
        QTest::newRow("essay") << 2 << "00:29:57";
        QTest::newRow("verbal") << 5 << "00:17:57";
        QTest::newRow("quantitative") << 11 << "00:25:57";
    }
    void clockStandsStillWhileMinimised() {
        QFETCH(int, runnerPage);
        QFETCH(QString, afterThree);
        makeBank(runnerPage, 0, 0, 0);
        openList();
        continueTest();
        QWidget* timed = page();
        // Both kinds of page keep their own count of seconds; this reads whichever one is on
        // screen.
        const auto seconds = [this] {
            return section() ? section()->elapsedSeconds() : essay()->elapsedSeconds();
        };
        tick(timed, 3);
        QCOMPARE(seconds(), 3);
        QCOMPARE(labelText(timed, QStringLiteral("label_timer")), afterThree);

        // The ticks still arrive while the window is minimised, but they must change neither the
        // count nor the label. The first tick after restoring it goes on from 3 to 4.
        window->setWindowState(Qt::WindowMinimized);
        tick(timed, 5);
        QCOMPARE(seconds(), 3);
        QCOMPARE(labelText(timed, QStringLiteral("label_timer")), afterThree);
        window->setWindowState(Qt::WindowNoState);
        tick(timed);
        QCOMPARE(seconds(), 4);

        // Hiding the time only recolours it.
        QVERIFY(press(timed, QStringLiteral("button_hide_time")));
        auto* timer = timed->findChild<QLabel*>(QStringLiteral("label_timer"));
        QCOMPARE(timer->styleSheet(), QStringLiteral("color:rgb(209,228,239);"));
        tick(timed);
        // The clock goes on counting while its time is hidden, and the five seconds counted in all
        // are what Home stores.
        QCOMPARE(seconds(), 5);
        QVERIFY(press(timed, QStringLiteral("button_hide_time")));
        QCOMPARE(timer->styleSheet(), QStringLiteral("color:rgb(0,0,0);"));
        QVERIFY(press(timed, QStringLiteral("button_home")));
        QCOMPARE(resumePoint(1), row(runnerPage, 0, 5, 0));
    }

    // Starts on the last question, index 11 of 12, with 10 seconds used, so that a single Next
    // reaches the End-of-Section page. That page is stored as index 12, one past the last
    // question.
    void endOfSectionAndCalculator() {
        // The bar's "|" stands between the section's name and a counter, and goes with the counter.
        const auto separatorShown = [this] {
            const auto* separator = page()->findChild<QLabel*>(QStringLiteral("label_2"));
            // isVisibleTo() asks whether the label would show if its page did, so the answer does
            // not depend on the state of the window around it.
            return separator && separator->isVisibleTo(page());
        };
        makeBank(7, 11, 10, 0);
        openList();
        continueTest();
        QVERIFY(shown(page(), QStringLiteral("button_calculator")));
        QList<Calculator*> opened;
        // Opening the calculator twice shows that closing it does not keep it from being opened
        // again.
        for (int i = 0; i < 2; ++i) {
            whenShown<Calculator>([&opened](Calculator* calculator) {
                opened << calculator;
                calculator->close();
            });
            QVERIFY(press(page(), QStringLiteral("button_calculator")));
        }
        QCOMPARE(opened.size(), 2);
        QVERIFY(separatorShown());
        QVERIFY(press(page(), QStringLiteral("button_next")));
        QVERIFY(labelText(page(), QStringLiteral("label_step")).isEmpty());
        QVERIFY(!separatorShown());
        for (const char* name : {"button_calculator", "button_next", "button_back", "button_review"})
            QVERIFY(!shown(page(), QLatin1String(name)));
        // The End-of-Section page is where a resume goes once it is shown.
        QCOMPARE(resumePoint(1), row(7, 12, 10, 0));
        // Time also runs on the End-of-Section page: the 10 seconds become 15, and Return stores
        // them together with index 11.
        tick(page(), 5);
        QVERIFY(press(page(), QStringLiteral("button_return")));
        QCOMPARE(labelText(page(), QStringLiteral("label_step")), QStringLiteral("Question 12 of 12"));
        QVERIFY(separatorShown());
        QVERIFY(shown(page(), QStringLiteral("button_calculator")));
        QCOMPARE(resumePoint(1), row(7, 11, 15, 0));
        QVERIFY(press(page(), QStringLiteral("button_next")));
        QCOMPARE(resumePoint(1), row(7, 12, 15, 0));

        // Left there, the test resumes on it.
        tick(page(), 3);
        QVERIFY(press(page(), QStringLiteral("button_home")));
        QCOMPARE(resumePoint(1), row(7, 12, 18, 0));
        openList();
        continueTest();
        QCOMPARE(shownPage(), 7);
        // The index equals the section's size, so no question is shown; the empty step label and
        // the Continue button below confirm it.
        QCOMPARE(section()->questionIndex(), 12);
        QCOMPARE(section()->elapsedSeconds(), 18);
        QVERIFY(section()->clockRunning());
        QVERIFY(labelText(page(), QStringLiteral("label_step")).isEmpty());
        QVERIFY(!separatorShown());
        QVERIFY(shown(page(), QStringLiteral("button_continue")));
        QVERIFY(shown(page(), QStringLiteral("button_return")));
        for (const char* name : {"button_calculator", "button_next", "button_back", "button_review"})
            QVERIFY(!shown(page(), QLatin1String(name)));
        QVERIFY(press(page(), QStringLiteral("button_return")));
        QCOMPARE(section()->questionIndex(), 11);
        QVERIFY(press(page(), QStringLiteral("button_next")));
        QVERIFY(press(page(), QStringLiteral("button_continue")));
        QCOMPARE(shownPage(), 8);
        // Only Continue leaves the section, and the next page begins with index and seconds at 0.
        QCOMPARE(resumePoint(1), row(8, 0, 0, 0));
    }

    void homeOnEveryIntroPage_data() {
        QTest::addColumn<int>("introPage");
        // These are the runner pages without a clock or questions: the essay on 2, the sections on
        // 5, 7, 9 and 11, and the finish at 12 are left out.
        for (int p : {0, 1, 3, 4, 6, 8, 10})
            QTest::newRow(qPrintable(QStringLiteral("page %1").arg(p))) << p;
    }
    void homeOnEveryIntroPage() {
        QFETCH(int, introPage);
        makeBank(introPage, 0, 0, 0);
        openList();
        continueTest();
        QCOMPARE(shownPage(), introPage);
        QVERIFY(press(page(), QStringLiteral("button_home")));
        QCOMPARE(window->pageStack()->currentIndex(), 1);
        QCOMPARE(resumePoint(1), row(introPage, 0, 0, 0));
    }

    // A page outside the test falls back to page 0, and an index outside the section to its first
    // question, not to the nearest valid one: 99 becomes 0, not 11 or 12. A valid page is kept
    // even if its index is not.
    void storedResumePointOutOfRange_data() {
        QTest::addColumn<int>("session");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("expectedPage");
        QTest::addColumn<int>("expectedIndex");
        QTest::newRow("page past the test") << 40 << 3 << 0 << 0;
        QTest::newRow("negative page") << -2 << 0 << 0 << 0;
        QTest::newRow("index past the section") << 5 << 99 << 5 << 0;
        QTest::newRow("negative index") << 9 << -4 << 9 << 0;
        QTest::newRow("essay with an index") << 2 << 7 << 2 << 0;
    }
    void storedResumePointOutOfRange() {
        QFETCH(int, session);
        QFETCH(int, step);
        QFETCH(int, expectedPage);
        QFETCH(int, expectedIndex);
        makeBank(session, step, 0, 0);
        openList();
        continueTest();
        QCOMPARE(shownPage(), expectedPage);
        if (section())
            QCOMPARE(section()->questionIndex(), expectedIndex);
        // The essay has no questions to count, so a stored index of 7 must open the editor,
        // recognised by its Next button, and not the End-of-Section page.
        if (essay())
            QVERIFY(shown(page(), QStringLiteral("button_next")));
        // A finished test handed to the runner directly starts at its first page too.
        runnerView()->setMockTestId(1, 0);
        QVERIFY(page());
    }

    // The rows removed here leave questions 2 to 9 in the first verbal section, which makes its
    // size 8, and none at all in the section on page 7. The size has to follow the rows found, not
    // a fixed number.
    void sectionWithMissingRowsAndUnknownTypes() {
        bank = std::make_unique<FixtureBank>();
        bank->addFullMockTest(1, QStringLiteral("Mock Test 1"));
        bank->exec(QStringLiteral("UPDATE TQB_MOCK_TEST_INFO SET mock_test_last_session = 5, mode = 0"));
        bank->exec(
            QStringLiteral("DELETE FROM TQB_QUESTION_INFO WHERE q_from = 1 AND q_no BETWEEN 10 AND 13"));
        bank->exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_type = 'V9' WHERE q_no = 2"));
        bank->exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_type = '' WHERE q_no = 3"));
        // Both answers sit on questions whose type accepts none. They are hidden from the student,
        // so the views report an empty answer, and moving past them must not write that emptiness
        // back.
        bank->exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = 'kept' WHERE q_no IN (2, 3)"));
        bank->exec(
            QStringLiteral("DELETE FROM TQB_QUESTION_INFO WHERE q_from = 1 AND q_no BETWEEN 14 AND 25"));
        bank->close();
        openList();
        continueTest();
        QCOMPARE(section()->sectionSize(), 8);
        QCOMPARE(labelText(page(), QStringLiteral("label_step")), QStringLiteral("Question 1 of 8"));
        QVERIFY(shownView(page()));
        QVERIFY(shownView(page())->getAnswer().isEmpty());
        QVERIFY(press(page(), QStringLiteral("button_next")));
        // An empty code inside a section shows its stem, not an essay editor.
        QVERIFY(!shownView(page())->findChild<QTextEdit*>(QStringLiteral("text_answer")));
        QVERIFY(shownView(page())->getAnswer().isEmpty());
        // One Next was already pressed, so seven more go from index 1 past index 7 to the
        // End-of-Section page.
        for (int i = 1; i < 8; ++i)
            QVERIFY(press(page(), QStringLiteral("button_next")));
        // Questions that take no answer keep what the bank holds for them.
        QCOMPARE(storedAnswer(1, 2), QStringLiteral("kept"));
        QCOMPARE(storedAnswer(1, 3), QStringLiteral("kept"));
        QVERIFY(press(page(), QStringLiteral("button_continue")));
        QVERIFY(press(page(), QStringLiteral("button_continue")));
        // A section without any rows offers only its End-of-Section page.
        QCOMPARE(shownPage(), 7);
        QCOMPARE(section()->sectionSize(), 0);
        QVERIFY(shown(page(), QStringLiteral("button_continue")));
        // Without a question to go back to, Return is not offered.
        QVERIFY(!shown(page(), QStringLiteral("button_return")));
        QVERIFY(press(page(), QStringLiteral("button_home")));
        // With a size of 0, index 0 already stands for the End-of-Section page, and the resume
        // below opens it again.
        QCOMPARE(resumePoint(1), row(7, 0, 0, 0));
        openList();
        continueTest();
        QVERIFY(press(page(), QStringLiteral("button_continue")));
        QCOMPARE(shownPage(), 8);
    }

    // First refuses the confirmation and then accepts it. The mode question that follows is
    // closed, so that the reset state can be seen before a new attempt begins.
    void redoShowsTheTestAsNotStarted() {
        bank = std::make_unique<FixtureBank>();
        bank->addFullMockTest(1, QStringLiteral("Mock Test 1"));
        bank->exec(QStringLiteral("UPDATE TQB_MOCK_TEST_INFO SET mock_test_last_session = 12, mode = 1"));
        bank->exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = 'B', q_note = 'kept'"));
        bank->close();
        openList();
        QString asked;
        // Takes the place of the message box: it records the title and text and answers No, after
        // which the stored page, the mode and the answers must be unchanged.
        MessageBox::setHandler([&asked](QMessageBox::Icon, const QString& title, const QString& text) {
            asked = title + QLatin1Char('|') + text;
            return QMessageBox::No;
        });
        listButton(*window, 0, QStringLiteral("button_redo"))->click();
        QCOMPARE(asked, QStringLiteral("提醒|请确定要重新测试这套题吗？\n\n"
                                       "（注意：选择YES，清空上一次的做题记录，重新开始测试）"));
        QCOMPARE(resumePoint(1), row(12, 0, 0, 1));
        QCOMPARE(storedAnswer(1, 5), QStringLiteral("B"));

        MessageBox::setHandler(
            [](QMessageBox::Icon, const QString&, const QString&) { return QMessageBox::Yes; });
        // Has to be in place before the click, as accepting the redo goes straight on to asking
        // for the mode.
        whenShown<TimeDialog>([](TimeDialog* dialog) { dialog->close(); });
        listButton(*window, 0, QStringLiteral("button_redo"))->click();
        QCOMPARE(window->pageStack()->currentIndex(), 1);
        // The mode is cleared along with the progress, so that a test being redone asks for it
        // again.
        QCOMPARE(resumePoint(1), row(0, 0, 0, -1));
        QCOMPARE(bankValue(QStringLiteral("SELECT count(*) FROM TQB_QUESTION_INFO WHERE q_y_ans IS NOT NULL"))
                     .toInt(),
                 0);
        // Redoing removes the answers but not the student's notes: all 55 questions, the essay and
        // 54 others, still have theirs.
        QCOMPARE(
            bankValue(QStringLiteral("SELECT count(*) FROM TQB_QUESTION_INFO WHERE q_note = 'kept'")).toInt(),
            55);
        // The list may only be rebuilt once the event loop runs, so the button is waited for.
        QTRY_VERIFY(listButton(*window, 0, QStringLiteral("button_begin")));
        QCOMPARE(listButton(*window, 0, QStringLiteral("button_begin"))->text(), QStringLiteral("开始测试"));
        QVERIFY(!window->findChild<MockTestInfo*>()->cellWidget(0, 4));
        QCOMPARE(qobject_cast<QProgressBar*>(window->findChild<MockTestInfo*>()->cellWidget(0, 2))->value(),
                 0);
    }

    // A window may be closed by the student or simply be destroyed, in which case no close event
    // comes first. Both ways have to store the work.
    void closingTheWindowKeepsTheWork_data() {
        QTest::addColumn<int>("runnerPage");
        QTest::addColumn<bool>("closeEvent");
        QTest::newRow("verbal section, closed") << 5 << true;
        QTest::newRow("verbal section, window destroyed") << 5 << false;
        QTest::newRow("essay, closed") << 2 << true;
        QTest::newRow("essay, window destroyed") << 2 << false;
    }
    void closingTheWindowKeepsTheWork() {
        QFETCH(int, runnerPage);
        QFETCH(bool, closeEvent);
        makeBank(runnerPage, 0, 0, 0);
        openList();
        continueTest();
        if (runnerPage == 2) {
            writeEssay(page(), QStringLiteral("Closed in the middle\nof a line"));
        } else {
            // Moves to index 1, question 3 of the bank, so that an index other than 0 must be
            // stored too.
            QVERIFY(press(page(), QStringLiteral("button_next")));
            QVERIFY(choose(page(), {1, 3}));
        }
        // The regular saves stop at second 40, since they come every five seconds. Finding 42 in
        // the bank proves that closing stored the last two.
        tick(page(), 42);
        if (closeEvent)
            QVERIFY(window->close());
        window.reset();
        // Passing false asks for the connection without opening it, so this sees whether the
        // window has really closed it.
        QVERIFY(!QSqlDatabase::database(QSqlDatabase::defaultConnection, false).isOpen());

        // Opens the bank again for the checks below. It is released before the next window is
        // created, which then opens it by itself.
        Database::instance();
        if (runnerPage == 2) {
            QCOMPARE(EssayForm::toPlain(storedAnswer(1, 1)),
                     QStringLiteral("Closed in the middle\nof a line"));
            QCOMPARE(resumePoint(1), row(2, 0, 42, 0));
        } else {
            QCOMPARE(storedAnswer(1, 3), QStringLiteral("B;D"));
            QCOMPARE(resumePoint(1), row(5, 1, 42, 0));
        }
        Database::release();
        openList();
        continueTest();
        if (runnerPage == 2) {
            QCOMPARE(essayText(page()), QStringLiteral("Closed in the middle\nof a line"));
            QCOMPARE(essay()->elapsedSeconds(), 42);
        } else {
            QCOMPARE(section()->questionIndex(), 1);
            QCOMPARE(shownView(page())->getAnswer(), QStringLiteral("B;D"));
            QCOMPARE(section()->elapsedSeconds(), 42);
        }
    }

    // Home has stored 3 seconds. The value is then changed to 77 behind the runner's back: were
    // the hidden page to write once more while closing, 3 would be back.
    void closingAfterHomeStoresNothingMore() {
        makeBank(5, 0, 0, 0);
        openList();
        continueTest();
        QVERIFY(choose(page(), {1}));
        tick(page(), 3);
        QVERIFY(press(page(), QStringLiteral("button_home")));
        QCOMPARE(resumePoint(1), row(5, 0, 3, 0));
        // A test left with Home is not on screen: closing the window must not write it again.
        QSqlQuery later;
        QVERIFY(later.exec(QStringLiteral("UPDATE TQB_MOCK_TEST_INFO SET mock_test_last_second = 77")));
        QVERIFY(window->close());
        window.reset();
        Database::instance();
        QCOMPARE(resumePoint(1), row(5, 0, 77, 0));
        QCOMPARE(storedAnswer(1, 2), QStringLiteral("B"));
    }
};

// Supplies main() with the application object that the widgets need. The class is defined in a
// source file, so the moc output for its Q_OBJECT has to be included after it.
QTEST_MAIN(TestMockTestPages)
#include "tst_mocktestpages.moc"
