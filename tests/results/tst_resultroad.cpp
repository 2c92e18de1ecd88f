/*
 * Walks the main window from a mock test's report to a review and back, then through the notebook,
 * and checks that a change made on one page shows on the next. Pages are addressed by their index
 * in the window's stack: 1 lists the mock tests, 3 is the notebook, 5 the report and 6 the review.
 * The bank is rebuilt for each test before the window is made, and rows are changed behind the
 * window's back to tell what a page rereads from what it keeps. A second test compares widget
 * positions right after a step with those some events later.
 */
#include "BaseView.h"
#include "Database.h"
#include "GreTest.h"
#include "MainMenu.h"
#include "MessageBox.h"
#include "MockTestView.h"
#include "ResultInfo.h"
#include "ReviewQuestionInfo.h"
#include "SingleSessonView.h"
#include "TableProbe.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Gives null when the page has no such button; the callers click the result directly, so the name
// must exist.
QPushButton* button(QWidget* page, const char* name) {
    return page->findChild<QPushButton*>(QLatin1String(name));
}

QString cellText(const QTableView* table, int row, int column) {
    return TableProbe::text(*table, row, column);
}

// Where every shown widget of a page stands: what the next frame draws of it.
QHash<const QWidget*, QRect> sceneOf(QWidget* page) {
    // Positions are taken relative to the page, so nested widgets compare alike whichever parent
    // moved them. Hidden widgets are left out, which makes a widget that appears or vanishes later
    // a difference too.
    QHash<const QWidget*, QRect> scene;
    for (const QWidget* w : page->findChildren<QWidget*>()) {
        if (w->isVisible())
            scene.insert(w, QRect(w->mapTo(page, QPoint(0, 0)), w->size()));
    }
    return scene;
}

} // namespace

// The road of a report through the main window: report, review, back, notebook.
class TestResultRoad : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<FixtureBank> bank;

    void setAnswer(int qNo, const QString& answer) {
        bank->exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = ? WHERE q_from = 1 AND q_no = ?"),
                   {answer, qNo});
    }
    int collectOf(int qNo) {
        return bank
            ->value(QStringLiteral("SELECT collect FROM TQB_QUESTION_INFO WHERE q_from = 1 AND q_no = ?"),
                    {qNo})
            .toInt();
    }

private slots:
    void initTestCase() {
        GreTest::initApp();
        // Message boxes are answered with Ok at once; a real one would wait for a user and block
        // the test.
        MessageBox::setHandler(
            [](QMessageBox::Icon, const QString&, const QString&) { return QMessageBox::Ok; });
    }
    void init() {
        Database::release();
        bank = std::make_unique<FixtureBank>();
        bank->addFullMockTest(1, QStringLiteral("Mock Test 1"));
    }
    void cleanup() {
        bank.reset();
        Database::release();
    }

    void reportReviewAndNotebook() {
        // A single right answer in the first question of the "4-Verbal" section lifts the verbal
        // score from 130 to 131.
        setAnswer(26, QStringLiteral("B"));
        MainMenu window;
        window.resize(1200, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStackedWidget* stack = window.pageStack();
        QWidget* report = window.page(5);
        auto* list = qobject_cast<MockTestView*>(window.page(1));
        // invokeMethod returns false when no such method exists, so the check also catches a
        // renamed one.
        QVERIFY(QMetaObject::invokeMethod(list, "goToResultById", Q_ARG(int, 1)));
        QCOMPARE(stack->currentIndex(), 5);
        auto* verbal = report->findChild<QLabel*>(QStringLiteral("verbal"));
        QCOMPARE(verbal->text(), QStringLiteral("131"));

        // Showing the page again rereads the notebook flags, not the answers or the score lines.
        button(report, "button_type_3")->click();
        auto* sections = report->findChild<QStackedWidget*>();
        auto* table = qobject_cast<ResultInfo*>(sections->currentWidget());
        QCOMPARE(cellText(table, 0, 5), QStringLiteral("True"));
        bank->exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET collect = 1 WHERE q_from = 1 AND q_no = 27"));
        // The page is already current; asking for it again must still refresh the flags. Row 1 is
        // question 27, by 26 + 1.
        window.setCurrentIndex(5);
        QCOMPARE(cellText(table, 1, 8), QStringLiteral("移出错题本"));
        QCOMPARE(verbal->text(), QStringLiteral("131"));
        // Question 27 is taken out again so that the notebook later lists 29 alone.
        bank->exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET collect = 0 WHERE q_from = 1 AND q_no = 27"));

        // Row 3 of "4-Verbal" is question 29; the review returns to the same section.
        QApplication::processEvents();
        TableProbe::click(*table, 3, 6);
        QCOMPARE(stack->currentIndex(), 6);
        auto* review = qobject_cast<SingleSessonView*>(window.page(6));
        QVERIFY(review->shownView());
        // The review opens in the middle of the list, at row 3, so there are questions to go back
        // to.
        QVERIFY(button(review, "back")->isEnabled());
        button(review, "button_collect")->click();
        QCOMPARE(collectOf(29), 1);
        button(review, "button_home")->click();
        QCOMPARE(stack->currentIndex(), 5);
        // The same widget must be current, not just the same page, so the chosen section outlasts
        // the review.
        QCOMPARE(sections->currentWidget(), table);
        QApplication::processEvents();
        QCOMPARE(cellText(table, 3, 8), QStringLiteral("移出错题本"));
        QCOMPARE(verbal->text(), QStringLiteral("131"));

        // The notebook lists it; taken out during a review from there, it is gone on return.
        window.setCurrentIndex(3);
        auto* notebook = window.page(3)->findChild<ReviewQuestionInfo*>();
        QCOMPARE(notebook->rowsLoaded(), 1);
        // Unlike the report, the notebook shows the question's own number in its first column.
        QCOMPARE(cellText(notebook, 0, 0), QStringLiteral("29"));
        QApplication::processEvents();
        TableProbe::click(*notebook, 0, 7);
        QCOMPARE(stack->currentIndex(), 6);
        button(review, "button_collect")->click();
        QCOMPARE(collectOf(29), 0);
        button(review, "button_home")->click();
        QCOMPARE(stack->currentIndex(), 3);
        // Coming back has to reload the list, since the row that opened the review no longer
        // belongs in it.
        QCOMPARE(notebook->rowsLoaded(), 0);
    }

    // After Next or Back the page stands as it will stay, before any event runs: the next
    // frame shows no view half laid out, with scroll bars it drops a frame later.
    void aStepShowsTheQuestionWhole() {
        // Sixty copies of the sentence add 1440 characters to questions 3 and 4, so their text
        // needs far more room than that of their neighbours.
        bank->exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_stem = q_stem || ? WHERE q_no IN (3, 4)"),
                   {QStringLiteral(" A long stem that wraps.").repeated(60)});
        // The review gets a bare pointer to these ids. The vector is declared before the window
        // and thus outlives it.
        QVector<int> ids;
        for (int no = 1; no <= 8; ++no)
            ids << bank->value(
                           QStringLiteral("SELECT q_id FROM TQB_QUESTION_INFO WHERE q_from = 1 AND q_no = ?"),
                           {no})
                       .toInt();
        MainMenu window;
        window.resize(1280, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* review = qobject_cast<SingleSessonView*>(window.page(6));
        review->initBySetAndIndex(ids.data(), 0, ids.size(), 5);
        window.setCurrentIndex(6);
        QApplication::processEvents();
        // From question 1 the steps lead to 5, back to 4 and on to 8. Question 4 with its long
        // stem is entered from both sides, and short and long ones follow each other.
        for (const char* step : {"next", "next", "next", "next", "back", "next", "next", "next", "next"}) {
            button(review, step)->click();
            const QHash<const QWidget*, QRect> first = sceneOf(review);
            // Several rounds are run because handling one layout event can post another.
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
            // Without a visible view both scenes could match while showing no question.
            QVERIFY(review->shownView()->isVisible());
            QCOMPARE(first, sceneOf(review));
        }
    }
};

QTEST_MAIN(TestResultRoad)
#include "tst_resultroad.moc"
