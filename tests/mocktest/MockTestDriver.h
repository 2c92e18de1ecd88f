#pragma once

#include "GreTestCore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <functional>

class BaseView;
class MainMenu;
class MockTestMainView;
class SectionSessionView;
class WritingSessionView;

// Drives the mock-test pages the way a student does: by the object names of their forms.
namespace MockTestDriver {

// A button that can be pressed: shown on its page and enabled.
QAbstractButton* button(QWidget* page, const QString& name);
// Presses a button; false when it is missing, hidden or disabled.
bool press(QWidget* page, const QString& name);
bool shown(QWidget* page, const QString& name);

MockTestMainView* runner(MainMenu& window);
QWidget* currentMainPage(MainMenu& window);
// The runner page on screen.
QWidget* runnerPage(MainMenu& window);

// The question view a section page shows.
BaseView* shownView(QWidget* sectionPage);
// Chooses the options with these 0-based numbers in the shown question (clicking
// toggles, so choosing a chosen one withdraws it).
bool choose(QWidget* sectionPage, const QList<int>& options);
void writeEssay(QWidget* essayPage, const QString& text);
QString essayText(QWidget* essayPage);
QString labelText(QWidget* page, const QString& name);

// The Start/Continue ("button_begin"), Report or Redo button of a row of the list.
QAbstractButton* listButton(MainMenu& window, int row, const QString& name);
// Delivers clock ticks to a timed page as its timer would.
void tick(QWidget* timedPage, int count = 1);

using GreTest::bankValue;
QString storedAnswer(int qFrom, int qNo);
bool answerIsNull(int qFrom, int qNo);
// mock_test_last_session, mock_test_last_step, mock_test_last_second, mode.
QList<int> resumePoint(int testId);

// Runs action on the first visible top-level widget of type T once it appears, from
// inside the modal loop that shows it. The watch ends with context, if one is given.
template <typename T> void whenShown(const std::function<void(T*)>& action, QObject* context = nullptr) {
    auto* poll = new QTimer(context);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<T*>(w); found && found->isVisible()) {
                poll->stop();
                poll->deleteLater();
                action(found);
                return;
            }
        }
    });
    poll->start();
}

} // namespace MockTestDriver
