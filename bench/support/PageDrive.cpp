/*
 * Steers the main window through its pages from code, by clicking buttons found by object name,
 * setting combo boxes and invoking signals or slots by name. page() and combo() do the look-up,
 * and missing() ends the process if something is absent, so their callers need no null checks.
 * Calls have to follow the program's own path, since click() accepts visible buttons only: set-up,
 * quiz, report, then review. Names are plain strings, so a renamed control shows up at run time,
 * not at compile time.
 */
#include "PageDrive.h"

#include "Common.h"
#include "FrameTimer.h"
#include "MainMenu.h"
#include "MockTestLayout.h"
#include "MockTestStore.h"
#include "PracticeSelection.h"
#include "QuestionTypeMainView.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QMetaObject>
#include <QScreen>
#include <QStackedWidget>
#include <cstdio>
#include <cstdlib>

namespace PageDrive {

namespace {

// Exits with status 3. As it never returns, callers can use a pointer right after their null test.
[[noreturn]] void missing(const char* what, int index) {
    std::fprintf(stderr, "bench: page %d has no %s\n", index, what);
    std::exit(3);
}

QComboBox* combo(MainMenu& window, const char* name) {
    auto* box = page(window, MainMenu::PracticeSetUp)->findChild<QComboBox*>(QLatin1String(name));
    if (!box)
        missing(name, MainMenu::PracticeSetUp);
    return box;
}

} // namespace

QWidget* page(MainMenu& window, int index) {
    QWidget* shown = window.page(index);
    if (!shown)
        missing("page", index);
    return shown;
}

void showMaximized(QWidget& window) {
    window.showMaximized();
    // Without a window manager (a bare Xvfb) nobody maximises it.
    if (QScreen* screen = window.screen())
        window.setGeometry(screen->availableGeometry());
}

void click(MainMenu& window, int index, const char* name) {
    // A name can occur more than once on a page, so the first visible match is taken. Buttons on a
    // page that is not the stack's current one are not visible, and the call then ends in
    // missing().
    for (QAbstractButton* button : page(window, index)->findChildren<QAbstractButton*>(QLatin1String(name))) {
        if (button->isVisible()) {
            button->click();
            return;
        }
    }
    missing(name, index);
}

int addBlankPage(MainMenu& window) {
    // Appended behind the existing pages, so their indices stay valid; the stack becomes the
    // owner.
    return window.pageStack()->addWidget(new QWidget);
}

void openNotebook(MainMenu& window) {
    click(window, MainMenu::Start, "button_review_questions");
}

void openPracticeSetUp(MainMenu& window) {
    click(window, MainMenu::Start, "button_question_type");
}

int firstMockTest() {
    const QVector<MockTestStore::TestRow> tests = MockTestStore::loadAll();
    // 0 stands for an empty list.
    return tests.isEmpty() ? 0 : tests.first().id;
}

void storeMockNotStarted(int testId) {
    MockTestStore::redo(testId);
    MockTestStore::setMode(testId, 0);
}

void storeMockInSection(int testId) {
    // Goes back to not started first; with no verbal page in the layout the test would simply stay
    // so.
    storeMockNotStarted(testId);
    for (int index = 0; index < MockTestLayout::PageCount; ++index) {
        if (MockTestLayout::page(index).kind == MockTestLayout::PageKind::Verbal) {
            MockTestStore::enterPage(testId, index);
            // The 5 is the sixth question, counted from 0.
            MockTestStore::saveSection(testId, 0, QString(), 5, 120);
            return;
        }
    }
}

void openMockTest(MainMenu& window, int testId) {
    // False means that the page has no invokable method of this name taking one int.
    if (!QMetaObject::invokeMethod(page(window, MainMenu::MockList), "goToTestById", Q_ARG(int, testId)))
        missing("goToTestById", MainMenu::MockList);
}

int chooseQuiz(MainMenu& window, int total) {
    // The filter the page opens with, unanswered questions; passages of both passage types
    // take at most PassageQuestions of the quiz, the plain types share the rest.
    combo(window, "value_sort")->setCurrentIndex(PracticeSelection::Unanswered);
    constexpr int Passages = 10, PassageQuestions = 160;
    int chosen = 0;
    for (const char* name : {"v_RC", "v_DI"}) {
        QComboBox* box = combo(window, name);
        // Clamped to the last entry, and to 0 for an empty box, where count() - 1 is -1.
        box->setCurrentIndex(std::max(0, std::min(box->count() - 1, Passages)));
    }
    const char* const plain[] = {"v_MA", "v_MC", "v_NE", "v_QC", "v_TC", "v_SE"};
    for (const char* name : plain) {
        QComboBox* box = combo(window, name);
        // The index is taken as the number of questions. A total of 800 leaves 640 for six types:
        // 106 each after rounding down, 636 in all. A total well below 160 gives a negative
        // number, which max() turns into 0.
        const int wanted = std::min(box->count() - 1, (total - PassageQuestions) / 6);
        box->setCurrentIndex(std::max(0, wanted));
        chosen += std::max(0, wanted);
    }
    return chosen;
}

void startQuiz(MainMenu& window) {
    click(window, MainMenu::PracticeSetUp, "button_start");
}

void nextQuestion(MainMenu& window) {
    click(window, MainMenu::Quiz, "button_next");
}

QVector<int> finishQuiz(MainMenu& window) {
    QVector<int> ids;
    auto* quiz = qobject_cast<QuestionTypeMainView*>(page(window, MainMenu::Quiz));
    if (!quiz)
        missing("quiz frame", MainMenu::Quiz);
    // The report's rows come with the signal.
    const QMetaObject::Connection rows =
        QObject::connect(quiz, &QuestionTypeMainView::setResultSet, [&ids](int total, Question* q) {
            // Copies the ids while the signal is being handled, as q is only a pointer to the
            // sender's rows. Clearing first leaves the list of the last emission.
            ids.clear();
            for (int i = 0; i < total; ++i)
                ids << q[i].q_id;
        });
    // Leaving the quiz page ends the loop before a further click, which would find no visible
    // button and exit. The guard stops a quiz that never moves on.
    for (int guard = 0; guard < 5000 && window.pageStack()->currentIndex() == MainMenu::Quiz; ++guard) {
        nextQuestion(window);
        FrameTimer::settle(0);
    }
    // The lambda refers to the local `ids`, so the connection must not outlive this function.
    QObject::disconnect(rows);
    return ids;
}

void openReview(MainMenu& window, QVector<int>& ids, int at) {
    QObject* report = page(window, MainMenu::QuizReport);
    // Emits the page's own signals, first the set of questions, then the page change. The first
    // hands over a raw pointer into `ids`, so the vector must stay alive and unchanged during the
    // call.
    if (!QMetaObject::invokeMethod(report, "reviewBySetAndIndex", Q_ARG(int*, ids.data()), Q_ARG(int, at),
                                   Q_ARG(int, ids.size()), Q_ARG(int, MainMenu::QuizReport)) ||
        !QMetaObject::invokeMethod(report, "changeIndex", Q_ARG(int, MainMenu::SingleReview)))
        missing("reviewBySetAndIndex / changeIndex signals", MainMenu::QuizReport);
}

void returnFromReview(MainMenu& window) {
    click(window, MainMenu::SingleReview, "button_home");
}

void nextInReview(MainMenu& window) {
    click(window, MainMenu::SingleReview, "next");
}

} // namespace PageDrive
