/*
 * Runs a maths quiz through the real main window and checks what reaches the report, the set-up
 * page and the bank. The window keeps its pages in a stack: the tests use index 2 for the set-up,
 * 7 for the quiz and 8 for the report. Questions go into the bank first, then a helper picks two
 * of them on the set-up page and starts the quiz. From there the tests press the quiz page's own
 * buttons.
 */
#include "BaseView.h"
#include "MainMenu.h"
#include "MathTypeView.h"
#include "PracticeFixtures.h"
#include "QuestionTypeMainView.h"
#include "QuestionTypeView.h"
#include "RecordInfo.h"
#include "ViewTestKit.h"

#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>

using namespace PracticeFixtures;

// The road of a quiz through the main window: set-up, quiz, report, back to the set-up.
class TestPracticeRoad : public QObject {
    Q_OBJECT

    static void addThreeQuestions(FixtureBank& rows) {
        for (int i = 0; i < 3; ++i)
            addPractice(rows, 1200, QStringLiteral("M1"), QStringLiteral("B"), QString());
    }
    // A quiz of two multiple-choice questions, started from the set-up page.
    static MathTypeView* startQuiz(MainMenu& window) {
        window.show();
        window.setCurrentIndex(2);
        auto* setup = qobject_cast<QuestionTypeView*>(window.pageStack()->widget(2));
        // The combo box starts at zero questions, so entry 2 asks for two. The bank must already
        // hold that many unanswered ones for the entry to exist.
        setup->findChild<QComboBox*>(QStringLiteral("v_MC"))->setCurrentIndex(2);
        setup->findChild<QPushButton*>(QStringLiteral("button_start"))->click();
        return qobject_cast<QuestionTypeMainView*>(window.pageStack()->widget(7))->quizPage();
    }

private slots:
    void initTestCase() { GreTest::initApp(); }

    void quizRunsFromSetUpToReport() {
        ViewTestKit::OpenBank bank;
        addThreeQuestions(bank.rows());
        MainMenu window;
        MathTypeView* quiz = startQuiz(window);
        QStackedWidget* stack = window.pageStack();
        auto* setup = qobject_cast<QuestionTypeView*>(stack->widget(2));
        QCOMPARE(stack->currentIndex(), 7);

        QCOMPARE(quiz->quiz().count(), 2);
        // Option 1 is B, the key of each question, so the first answer is right. The second next
        // leaves its question unanswered and ends the quiz.
        ViewTestKit::optionButtons(quiz->currentView()).at(1)->click();
        quiz->findChild<QPushButton*>(QStringLiteral("button_next"))->click();
        quiz->findChild<QPushButton*>(QStringLiteral("button_next"))->click();
        QCOMPARE(stack->currentIndex(), 8);
        // The report lists the quiz: the answered question right, the other wrong.
        auto* report = stack->widget(8)->findChild<QTableView*>();
        QVERIFY(report);
        QCOMPARE(report->model()->rowCount(), 2);
        QCOMPARE(report->model()->index(0, 5).data().toString(), QStringLiteral("True"));
        QCOMPARE(report->model()->index(1, 5).data().toString(), QStringLiteral("False"));

        window.setCurrentIndex(2);
        // Both questions count as records, the unanswered one too.
        QCOMPARE(setup->recordTable()->rowCount(), 2);
        // The unanswered filter now offers the question that was not answered and the one never drawn.
        QCOMPARE(setup->findChild<QComboBox*>(QStringLiteral("v_MC"))->count(), 3);
    }

    void closingTheWindowLogsTheShownAnswer_data() {
        QTest::addColumn<bool>("closeEvent");
        QTest::newRow("closed") << true;
        QTest::newRow("destroyed") << false;
    }
    // The first question is passed without an answer and the second has C chosen but no next
    // pressed. Its answer can therefore reach the bank only through the window going away.
    void closingTheWindowLogsTheShownAnswer() {
        QFETCH(bool, closeEvent);
        ViewTestKit::OpenBank bank;
        addThreeQuestions(bank.rows());
        int shownId = 0;
        {
            MainMenu window;
            MathTypeView* quiz = startQuiz(window);
            quiz->findChild<QPushButton*>(QStringLiteral("button_next"))->click();
            ViewTestKit::optionButtons(quiz->currentView()).at(2)->click();
            // record counts from 0, so this is the second question. Its id is read now because the
            // quiz page does not outlive the window.
            shownId = quiz->quiz().record(1).q_id;
            if (closeEvent)
                QVERIFY(window.close());
        }
        // One record comes from the next press and one from the closing. In the "closed" case the
        // window is closed and then destroyed at the end of the block, and the count of 2 shows
        // that this does not log the answer twice.
        QCOMPARE(bank.rows().value(QStringLiteral("SELECT count(*) FROM TQB_RECORD_INFO")).toInt(), 2);
        QCOMPARE(bank.rows()
                     .value(QStringLiteral("SELECT q_answer FROM TQB_RECORD_INFO WHERE q_id = ?"), {shownId})
                     .toString(),
                 QStringLiteral("C"));
        // The answer must be in the question row as well as in the record.
        QCOMPARE(bank.rows()
                     .value(QStringLiteral("SELECT q_y_ans FROM TQB_QUESTION_INFO WHERE q_id = ?"), {shownId})
                     .toString(),
                 QStringLiteral("C"));
    }
};

QTEST_MAIN(TestPracticeRoad)
#include "tst_practiceroad.moc"
