/*
 * Runs whole practice quizzes through the widgets a student uses and compares what the page shows,
 * what the bank holds and which signals the runner sends. QuizRun fills a bank, starts the runner
 * and collects its signals; clicks go to the runner's current MathTypeView, and log() and stored()
 * read the outcome back from the tables. An answer reaches the bank by two routes: as a draft
 * after a pause while its question is shown, or at once when Next or the end of the quiz leaves
 * the question. Tests that look for a draft therefore let the event loop run first. The clock is
 * stepped with tick() and setSecond() instead of being waited for.
 */
#include "BaseView.h"
#include "MainMenu.h"
#include "MathTypeView.h"
#include "MessageForEnd.h"
#include "NoteWnd.h"
#include "PracticeFixtures.h"
#include "QuestionPages.h"
#include "QuestionStack.h"
#include "QuestionTypeMainView.h"
#include "ViewTestKit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

using namespace PracticeSelection;
using namespace PracticeFixtures;

namespace {

// A quiz of single-choice questions of pool 1, run in its runner page.
struct QuizRun {
    // The signals are connected before start(), so nothing sent from the first setQuestionSet() on
    // is missed. timeIndex picks the time limit: the tests see no clock for 0, five minutes for 1
    // and seventy-five for 10.
    explicit QuizRun(int count, int timeIndex = 0) {
        for (int i = 0; i < count; ++i)
            addPractice(bank.rows(), 1200, QStringLiteral("M1"), QStringLiteral("C"), QStringLiteral("E"));
        set[MC] = count;
        set[SortEntry] = AllQuestions;
        set[TimeEntry] = timeIndex;
        QObject::connect(&runner, &QuestionTypeMainView::changeIndex, [this](int index) { pages << index; });
        QObject::connect(&runner, &QuestionTypeMainView::setResultSet, [this](int total, Question* q) {
            reports << total;
            records = q;
        });
        runner.resize(1000, 600);
        runner.show();
        start();
    }
    // Tests call this again to begin a new quiz from the same set. That replaces the page, so
    // pointers taken earlier from page() or find() must not be used afterwards.
    void start() { runner.setQuestionSet(set, 1); }
    MathTypeView* page() const { return runner.quizPage(); }
    const QuizSession& quiz() const { return page()->quiz(); }
    template <class T> T* find(const char* name) const { return page()->findChild<T*>(QLatin1String(name)); }
    void press(const char* name) const { find<QPushButton>(name)->click(); }
    // Options count from 0, so 0 is A and 4 is E. The view is fetched at each click, because
    // moving through the quiz changes it.
    void choose(int option) const { ViewTestKit::optionButtons(page()->currentView()).at(option)->click(); }
    QString step() const { return find<QLabel>("label_step")->text(); }
    QString timer() const { return find<QLabel>("label_timer")->text(); }
    // Plays one second of the clock. updateTime is looked up by name, so it has to stay a slot or
    // an invokable method of the page.
    void tick() const { QMetaObject::invokeMethod(page(), "updateTime"); }
    // Goes from the position in the quiz to the question's id, so expectations hold in whatever
    // order the quiz arranges its questions.
    int id(int index) const { return quiz().record(index).q_id; }
    // "q_id:answer" per logged attempt, in order.
    QStringList log() {
        QStringList rows;
        // Rows are fetched one at a time by offset, in order of insertion. In SQL a NULL answer
        // would make the whole joined text NULL, so an expected "5:" also demands that an empty
        // answer is stored as empty text.
        const int n = bank.rows().value(QStringLiteral("SELECT count(*) FROM TQB_RECORD_INFO")).toInt();
        for (int i = 0; i < n; ++i)
            rows << bank.rows()
                        .value(QStringLiteral("SELECT q_id || ':' || q_answer FROM TQB_RECORD_INFO "
                                              "ORDER BY rowid LIMIT 1 OFFSET ?"),
                               {i})
                        .toString();
        return rows;
    }
    QString entry(int index, const QString& answer) const {
        return QStringLiteral("%1:%2").arg(id(index)).arg(answer);
    }
    QVariant stored(int index) {
        return bank.rows().value(QStringLiteral("SELECT q_y_ans FROM TQB_QUESTION_INFO WHERE q_id = ?"),
                                 {id(index)});
    }
    // Hidden boxes are skipped, since a closed one can stay among the top-level widgets until it
    // is deleted. Null means that no confirmation is open.
    static MessageForEnd* confirmation() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<MessageForEnd*>(w);
            if (box && box->isVisible())
                return box;
        }
        return nullptr;
    }
    static void answerConfirmation(const char* button) {
        MessageForEnd* box = confirmation();
        QVERIFY(box);
        box->findChild<QPushButton*>(QLatin1String(button))->click();
        // Deletions requested with deleteLater() normally wait for the event loop; sending them
        // here gets rid of the box before the test goes on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!confirmation());
    }

    // Declared before the runner, so the bank is ready when the runner is built and is destroyed
    // after it.
    ViewTestKit::OpenBank bank;
    int set[SetSize] = {};
    QuestionTypeMainView runner;
    QList<int> pages;
    QList<int> reports;
    // Set when a quiz hands over its report and null until then; it is not freed here.
    Question* records = nullptr;
};

} // namespace

class TestQuizPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { GreTest::initApp(); }

    void answerChangedOnAndOnIsStoredWithinTwoSeconds() {
        QuizRun run(2);
        QCOMPARE(run.stored(0).toString(), QStringLiteral("E"));
        QElapsedTimer since;
        since.start();
        // Faster than the pause that stores, for longer than the longest wait.
        for (int k = 0; since.elapsed() < 2600; ++k) {
            // The clicks walk through A to D and never choose E, so finding the fixture's E
            // afterwards would mean that no draft was stored. Which of the four is found depends
            // on timing.
            run.choose(k % 4);
            QTest::qWait(MathTypeView::DraftDelayMs / 2);
        }
        QVERIFY(QStringList({"A", "B", "C", "D"}).contains(run.stored(0).toString()));
    }

    void nextLogsBackDoesNotAndTheLastNextHandsOverTheReport() {
        QuizRun run(3);
        QCOMPARE(run.step(), QStringLiteral("Question 1 of 3"));
        QVERIFY(!run.find<QPushButton>("button_back")->isEnabled());
        QCOMPARE(run.find<QLabel>("label_test_name")->text(), QStringLiteral("Q-Multiple Choice"));
        QVERIFY(run.find<QWidget>("label_timer")->isHidden());
        QVERIFY(run.find<QWidget>("button_hide_time")->isHidden());
        // Answers stored before the quiz are not loaded into it.
        QVERIFY(run.page()->currentView()->getAnswer().isEmpty());

        run.choose(1);
        run.press("button_next");
        QCOMPARE(run.step(), QStringLiteral("Question 2 of 3"));
        QCOMPARE(run.log(), QStringList({run.entry(0, "B")}));
        // Next writes in two places: a row in the log and the latest answer in the question's own
        // row.
        QCOMPARE(run.stored(0).toString(), QStringLiteral("B"));

        run.press("button_back");
        QCOMPARE(run.log().size(), 1);
        QVERIFY(!run.find<QPushButton>("button_back")->isEnabled());
        QCOMPARE(run.step(), QStringLiteral("Question 1 of 3"));

        run.choose(2);
        run.press("button_next");
        run.press("button_next"); // question 2 left empty
        // An empty attempt is logged but does not overwrite the answer stored earlier, here the
        // fixture's E.
        QCOMPARE(run.stored(1).toString(), QStringLiteral("E"));
        QVERIFY(run.pages.isEmpty());
        run.choose(3);
        run.press("button_next");

        // The first question was left by Next twice, with B and then with C, and has a row for
        // each; its stored answer is the later one.
        QCOMPARE(run.log(),
                 QStringList({run.entry(0, "B"), run.entry(0, "C"), run.entry(1, ""), run.entry(2, "D")}));
        QCOMPARE(run.stored(0).toString(), QStringLiteral("C"));
        QCOMPARE(run.stored(2).toString(), QStringLiteral("D"));
        QCOMPARE(run.reports, QList<int>{3});
        // A finished quiz asks for page 8, while giving up asks for page 2.
        QCOMPARE(run.pages, QList<int>{8});
        QCOMPARE(run.records[0].q_y_ans, QStringLiteral("C"));
        // The report holds the answers of this quiz, so the E still stored for the second question
        // does not appear in it.
        QVERIFY(run.records[1].q_y_ans.isEmpty());
        QCOMPARE(run.records[2].q_y_ans, QStringLiteral("D"));

        // Only the first end of a quiz counts; a later Next changes nothing.
        emit run.page()->nextIndex();
        run.press("button_next");
        QCOMPARE(run.pages, QList<int>{8});
        QCOMPARE(run.log().size(), 4);
    }

    // A changed answer is stored a second later as the question's pending attempt; the
    // move that leaves the question completes that row instead of adding one.
    void answersAreStoredWhileShownAndLoggedOncePerLeaving() {
        QuizRun run(3);
        run.choose(1);
        // QTRY_COMPARE repeats the check while events run, which gives the delayed write time to
        // happen.
        QTRY_COMPARE(run.log(), QStringList({run.entry(0, "B")}));
        QCOMPARE(run.stored(0).toString(), QStringLiteral("B"));
        // The same answer again writes nothing new.
        run.choose(1);
        run.choose(2);
        // Still one row: the pending attempt went from B to C in place.
        QTRY_COMPARE(run.log(), QStringList({run.entry(0, "C")}));
        run.press("button_next");
        QCOMPARE(run.log(), QStringList({run.entry(0, "C")}));
        QCOMPARE(run.quiz().record(0).q_y_ans, QStringLiteral("C"));

        // Back keeps a fresh answer as a draft; leaving the question again logs it once.
        run.choose(3);
        QTRY_COMPARE(run.log().size(), 2);
        run.press("button_back");
        run.press("button_next");
        // Back left the second question with its pending D. Next then left the first question,
        // whose earlier row was already complete, so C gets a new row.
        const QStringList left({run.entry(0, "C"), run.entry(1, "D"), run.entry(0, "C")});
        QCOMPARE(run.log(), left);
        // This Next completes the pending D without adding a row. The following one leaves the
        // third question empty, adds its row and ends the quiz.
        run.press("button_next");
        run.press("button_next");
        QCOMPARE(run.log(), left + QStringList{run.entry(2, "")});
        QCOMPARE(run.reports, QList<int>{3});
    }

    // A draft of a question left only by Back is no attempt: the end of the quiz takes it
    // back and puts back the answer stored before the quiz.
    void theEndWithdrawsDraftsOfQuestionsLeftByBack_data() {
        QTest::addColumn<QString>("end");
        QTest::newRow("exit") << "exit";
        QTest::newRow("time") << "time";
        QTest::newRow("closing") << "closing";
    }
    void theEndWithdrawsDraftsOfQuestionsLeftByBack() {
        QFETCH(QString, end);
        QuizRun run(3, 1);
        // Leaves the first question empty, so its completed row is in the log before the second
        // question gets its draft.
        run.press("button_next");
        run.choose(0);
        QTRY_COMPARE(run.stored(1).toString(), QStringLiteral("A"));
        run.press("button_back");
        QCOMPARE(run.log(), QStringList({run.entry(0, ""), run.entry(1, "A")}));
        if (end == "exit") {
            run.press("button_home");
            QuizRun::answerConfirmation("OkBtn");
        } else if (end == "time") {
            // The 300 seconds of the five minutes are used up, so the next tick ends the quiz.
            run.page()->setSecond(300);
            run.tick();
        } else {
            run.runner.storeProgress();
        }
        // The draft row of the second question is gone. The first question was on screen at the
        // end and so gets a second empty attempt.
        QCOMPARE(run.log(), QStringList({run.entry(0, ""), run.entry(0, "")}));
        QCOMPARE(run.stored(1).toString(), QStringLiteral("E"));
    }

    // A save the bank refuses is told to the student once; the quiz goes on.
    void aRefusedSaveIsToldOnce() {
        QuizRun run(2);
        // The trigger aborts inserts into the log, and its text must turn up in the message box.
        run.bank.rows().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON TQB_RECORD_INFO "
                                            "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        GreTest::Boxes boxes;
        run.choose(1);
        QTRY_COMPARE(boxes.shown.size(), 1);
        QVERIFY(boxes.shown.first().contains(QStringLiteral("refused")));
        run.press("button_next");
        run.press("button_next");
        // Both moves had an attempt to log against the same trigger, yet no second box appeared.
        // The report still has B, so it does not depend on the log.
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(run.reports, QList<int>{2});
        QCOMPARE(run.records[0].q_y_ans, QStringLiteral("B"));
        QVERIFY(run.log().isEmpty());
    }

    // Views are built when shown and dropped behind the student; a dropped view's
    // answer comes back with it, and the report and the log read the same as before.
    void viewsAreBuiltOnDemandAndKeepTheirAnswers() {
        QuizRun run(6);
        QCOMPARE(run.page()->questionStack()->builtViews(), 1);
        run.choose(4);
        for (int i = 0; i < 4; ++i)
            run.press("button_next");
        // The limit is the shown view plus KeptAround views on either side of it.
        QVERIFY(run.page()->questionStack()->builtViews() <= 1 + 2 * QuestionStack::KeptAround);
        for (int i = 0; i < 4; ++i)
            run.press("button_back");
        QCOMPARE(run.page()->currentView()->getAnswer(), QStringLiteral("E"));
        QVERIFY(run.page()->questionStack()->builtViews() <= 1 + 2 * QuestionStack::KeptAround);
        for (int i = 0; i < 6; ++i)
            run.press("button_next");
        QCOMPARE(run.reports, QList<int>{6});
        QCOMPARE(run.records[0].q_y_ans, QStringLiteral("E"));
        // Four Nexts on the way out and six on the last pass make 10 rows; the four Backs add
        // none. The first question was left by Next once in each pass, hence its 2 rows.
        QCOMPARE(run.log().size(), 10);
        QCOMPARE(run.log().count(run.entry(0, "E")), 2);
    }

    void noteIndicatorFollowsTheLoadedNote() {
        QuizRun run(3);
        run.bank.rows().exec(
            QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_note = 'kept' WHERE q_no IN (1, 2)"));
        // The quiz begun in the constructor loaded its questions before the update, so a new one
        // is started to pick up the notes.
        run.start();
        auto* note = run.find<QPushButton>("button_help");
        // Judged by q_no and not by position, because the order of the quiz is not assumed: only
        // number 3 has no note.
        QCOMPARE(note->isChecked(), run.quiz().record(0).q_no != 3);
        run.press("button_next");
        QCOMPARE(note->isChecked(), run.quiz().record(1).q_no != 3);
        // A note written during the quiz shows at once, and the loaded one after moving back.
        const bool loaded = note->isChecked();
        // The loaded state is read before this click, because clicking a checkable button toggles
        // it.
        note->click();
        NoteWnd* window = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            window = window ? window : qobject_cast<NoteWnd*>(w);
        QVERIFY(window);
        // Saves the opposite of what was loaded, nothing over a note or a text over none, so the
        // indicator has to flip in either case.
        window->findChild<QTextBrowser*>()->setPlainText(loaded ? QString() : QStringLiteral("new"));
        window->findChild<QPushButton*>(QStringLiteral("NoteSaveBtn"))->click();
        QCOMPARE(note->isChecked(), !loaded);
        run.press("button_back");
        run.press("button_next");
        QCOMPARE(note->isChecked(), loaded);
    }

    void clockCountsDownAndEndsTheQuiz() {
        QuizRun run(2, 1);
        QVERIFY(!run.find<QWidget>("label_timer")->isHidden());
        // Until the first tick the label reads zero and not the full time.
        QCOMPARE(run.timer(), QStringLiteral("00:00:00"));
        run.tick();
        QCOMPARE(run.timer(), QStringLiteral("00:04:59"));
        // A tick while the window is minimised takes no time off.
        run.runner.showMinimized();
        run.tick();
        QCOMPARE(run.timer(), QStringLiteral("00:04:59"));
        run.runner.showNormal();
        // The value is the seconds already used: 299 and one tick make 300, which leaves 0.
        // Reaching zero does not end the quiz yet; the tick after it does.
        run.page()->setSecond(299);
        run.tick();
        QCOMPARE(run.timer(), QStringLiteral("00:00:00"));
        QVERIFY(run.pages.isEmpty());
        run.press("button_next");
        run.choose(0);
        // Ends the quiz and logs the A on screen, with no Next and no wait for the draft pause.
        run.tick();
        QCOMPARE(run.log(), QStringList({run.entry(0, ""), run.entry(1, "A")}));
        QCOMPARE(run.reports, QList<int>{2});
        QCOMPARE(run.pages, QList<int>{8});
        QCOMPARE(run.records[1].q_y_ans, QStringLiteral("A"));
        run.tick();
        QCOMPARE(run.pages, QList<int>{8});
    }

    void seventyFiveMinutesAreNotWrappedIntoHours() {
        QuizRun run(1, 10);
        run.tick();
        // Seventy-five minutes are 4500 seconds; after one tick 4499 are left, which is 74:59.
        // Carrying into hours would show 01:14:59.
        QCOMPARE(run.timer(), QStringLiteral("00:74:59"));
        run.find<QPushButton>("button_hide_time")->click();
        QCOMPARE(run.find<QLabel>("label_timer")->styleSheet(), QStringLiteral("color:rgb(209,228,239);"));
    }

    // Only OkBtn ends the quiz; closing the box counts as No.
    void exitAsksFirst_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("yes") << "OkBtn" << true;
        QTest::newRow("no") << "NoBtn" << false;
        QTest::newRow("close") << "button_exit" << false;
    }
    void exitAsksFirst() {
        QFETCH(QString, button);
        QFETCH(bool, leaves);
        QuizRun run(2, 1);
        run.choose(4);
        run.press("button_home");
        MessageForEnd* box = QuizRun::confirmation();
        QVERIFY(box);
        QCOMPARE(box->width(), 400);
        QVERIFY(box->height() >= 220);
        QVERIFY(box->isModal());
        // The whole message and both buttons are inside the window, whatever the font.
        auto* content = box->findChild<QLabel*>(QStringLiteral("Content"));
        // Wrapped text needs a height that depends on its width, and the layout may settle only
        // after further events, so the check is repeated.
        QTRY_VERIFY(content->height() >= content->heightForWidth(content->width()));
        for (const char* name : {"OkBtn", "NoBtn"}) {
            const QWidget* answer = box->findChild<QWidget*>(QLatin1String(name));
            // mapTo() turns the button's corner into coordinates of the box, which is what
            // box->rect() can be compared with.
            QVERIFY(box->rect().contains(QRect(answer->mapTo(box, QPoint()), answer->size())));
            QVERIFY(answer->mapTo(box, QPoint()).y() >=
                    content->mapTo(box, QPoint()).y() + content->height());
        }
        QCOMPARE(box->findChild<QLabel*>(QStringLiteral("title"))->text(), QStringLiteral("Exit Quiz"));
        QVERIFY(box->findChild<QLabel*>(QStringLiteral("Content"))
                    ->text()
                    .startsWith("You are about to end your quiz.\n"));
        // The temporary byte array lives until the end of this statement, so the pointer stays
        // valid during the call.
        QuizRun::answerConfirmation(button.toLatin1().constData());
        if (leaves) {
            QCOMPARE(run.pages, QList<int>{2});
            QCOMPARE(run.log(), QStringList{run.entry(0, "E")});
            // 400 seconds lie beyond the five-minute limit, so a clock that could still end the
            // quiz would ask for page 8 here.
            run.page()->setSecond(400);
            run.tick();
            QCOMPARE(run.pages, QList<int>{2});
            QVERIFY(run.reports.isEmpty());
        } else {
            QVERIFY(run.pages.isEmpty());
            QVERIFY(run.log().isEmpty());
            // After No the chosen E is still selected, and Next logs it as usual.
            run.press("button_next");
            QCOMPARE(run.log(), QStringList{run.entry(0, "E")});
        }
    }

    // The confirmation may still be open when the time runs out.
    void yesAfterTheEndLogsNothingMore() {
        QuizRun run(1, 1);
        run.press("button_home");
        run.page()->setSecond(300);
        run.tick();
        QCOMPARE(run.pages, QList<int>{8});
        // The box has outlived the quiz. If Yes still took effect, page 2 would follow page 8 and
        // a second row could be logged.
        QuizRun::answerConfirmation("OkBtn");
        QCOMPARE(run.pages, QList<int>{8});
        QCOMPARE(run.log().size(), 1);
    }

    void emptyQuizEndsAtItsFirstNext() {
        QuizRun run(0);
        run.set[MC] = 2; // the pool has no such questions
        run.start();
        // The total comes from the questions found, not from the 2 asked for, and the report below
        // passes on the same 0.
        QCOMPARE(run.step(), QStringLiteral("Question 0 of 0"));
        run.press("button_next");
        QCOMPARE(run.reports, QList<int>{0});
        QCOMPARE(run.pages, QList<int>{8});
        QVERIFY(run.log().isEmpty());
    }

    void aNewQuizReplacesTheOldOne() {
        QuizRun run(2);
        QPointer<MathTypeView> first = run.page();
        run.start();
        // A QPointer turns null when its object is deleted, so the old page is already gone when
        // start() returns.
        QVERIFY(first.isNull());
        QCOMPARE(run.runner.findChildren<MathTypeView*>().size(), 1);
        // PracticeSetUp is 2 and must arrive exactly once; a doubled connection would list it
        // twice.
        emit run.page()->changeIndex(MainMenu::PracticeSetUp);
        QCOMPARE(run.pages, QList<int>{2});
    }

    // Both practice pages choose a view by the second character of the type code.
    void viewsFollowTheSecondCharacter_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("quiz");
        // The rows show that verbalView() ignores the first letter: M1C gives Q1_ContentView.
        // quizView() has separate views for M, while X3 and V62 go by the digit alone. Codes
        // without a matching view, or too short to have a second character, end in StemOnlyView.
        QTest::addColumn<QString>("tenQuestions");
        QTest::newRow("comparison") << "M1C"
                                    << "M1_ContentView"
                                    << "Q1_ContentView";
        QTest::newRow("data interpretation") << "M4"
                                             << "M4_ContentView"
                                             << "Q4_ContentView";
        QTest::newRow("select in passage") << "V7"
                                           << "Q7_ContentView"
                                           << "StemOnlyView";
        QTest::newRow("other first letter") << "X3"
                                            << "Q3_ContentView"
                                            << "Q3_ContentView";
        QTest::newRow("longer code") << "V62"
                                     << "Q6_ContentView"
                                     << "Q6_ContentView";
        QTest::newRow("no quantitative view") << "M5"
                                              << "StemOnlyView"
                                              << "Q5_ContentView";
        QTest::newRow("too short") << "V"
                                   << "StemOnlyView"
                                   << "StemOnlyView";
        QTest::newRow("empty record") << ""
                                      << "StemOnlyView"
                                      << "StemOnlyView";
    }
    void viewsFollowTheSecondCharacter() {
        QFETCH(QString, code);
        QFETCH(QString, quiz);
        QFETCH(QString, tenQuestions);
        Question q;
        q.typeCode = code;
        QWidget parent;
        // The meta-object gives the class the view really has. Both views belong to parent, which
        // deletes them.
        QCOMPARE(QuestionPages::quizView(q, &parent)->metaObject()->className(), quiz);
        QCOMPARE(QuestionPages::verbalView(q, &parent)->metaObject()->className(), tenQuestions);
    }

    void contentBoxKeepsFiveToThree_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("box");
        // The width follows from the height: 500 * 5 / 3 = 833, and (1000 - 833) / 2 = 83 is left
        // at the side, both rounded down. A window narrower than 5:3 is filled completely, so 1000
        // by 700 keeps its full height.
        QTest::newRow("wide") << QSize(1000, 500) << QRect(83, 0, 833, 500);
        QTest::newRow("tall") << QSize(1000, 700) << QRect(0, 0, 1000, 700);
        QTest::newRow("exactly 5:3") << QSize(1000, 600) << QRect(0, 0, 1000, 600);
    }
    void contentBoxKeepsFiveToThree() {
        QFETCH(QSize, window);
        QFETCH(QRect, box);
        ViewTestKit::OpenBank bank;
        QuestionTypeMainView runner;
        runner.show();
        runner.resize(window);
        // The box gets its place when the resize has been handled, so the check is repeated while
        // events run.
        QTRY_COMPARE(runner.findChild<QWidget*>(QStringLiteral("mainwidget"))->geometry(), box);
    }
};

// Supplies main() with an application object. The moc file is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TestQuizPage)
#include "tst_quizpage.moc"
