#pragma once

#include <QVector>

class MainMenu;
class QWidget;

// How the benchmarks work the program as a student does. Everything that knows about
// the pages is in this file: the page indices of the main window, the pages' signals
// and slots, and the object names of the forms' controls. Pages are MainMenu::Page.
namespace PageDrive {

QWidget* page(MainMenu& window, int index);
// Shows the window maximised, filling the screen as a desktop's window manager does.
void showMaximized(QWidget& window);
// Clicks the visible button of that object name on the page; exits when there is none.
void click(MainMenu& window, int index, const char* name);
// An empty page added to the window's stack: the reference that shows nothing.
int addBlankPage(MainMenu& window);

void openNotebook(MainMenu& window);
void openPracticeSetUp(MainMenu& window);

// The first mock test of the list, stored as not started (timed), or as left on its
// first section page at its sixth question.
int firstMockTest();
void storeMockNotStarted(int testId);
void storeMockInSection(int testId);
// On the mock-test list: the student opens the test's row.
void openMockTest(MainMenu& window, int testId);

// On the practice set-up: unanswered questions of the first pool, ten passages of each
// passage type and counts of the single-question types up to `total` in all; returns
// the count of single questions chosen.
int chooseQuiz(MainMenu& window, int total);
void startQuiz(MainMenu& window);
void nextQuestion(MainMenu& window);
// Next until the quiz ends on its report; the ids of its questions in order.
QVector<int> finishQuiz(MainMenu& window);
// From the quiz report to the single-question review of its question `at`, and back.
void openReview(MainMenu& window, QVector<int>& ids, int at = 0);
void returnFromReview(MainMenu& window);
void nextInReview(MainMenu& window);

} // namespace PageDrive
