/*
 * Lets tests work the mock test screens as a user would, by finding widgets through type or object
 * name and clicking them, and then reads back what the bank stored. A test goes from the main
 * window to the runner's current page, from a section page to the view it shows, and from there to
 * its answer buttons. Lookups that find no widget mostly give null, false or an empty value for
 * the test to assert on.
 */
#include "MockTestDriver.h"

#include "BaseView.h"
#include "MainMenu.h"
#include "MockTestInfo.h"
#include "MockTestMainView.h"

#include <QButtonGroup>
#include <QLabel>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTextEdit>

namespace MockTestDriver {

QAbstractButton* button(QWidget* page, const QString& name) {
    return page ? page->findChild<QAbstractButton*>(name) : nullptr;
}

bool shown(QWidget* page, const QString& name) {
    QAbstractButton* b = button(page, name);
    // isVisibleTo asks whether the button would show if the page did, so the page itself need not
    // be on screen.
    return b && b->isVisibleTo(page);
}

bool press(QWidget* page, const QString& name) {
    QAbstractButton* b = button(page, name);
    // click() would also work on a hidden button, so visibility is checked first to allow only
    // what a user could do.
    if (!b || !b->isVisibleTo(page) || !b->isEnabled()) {
        qWarning("cannot press %s", qPrintable(name));
        return false;
    }
    b->click();
    return true;
}

MockTestMainView* runner(MainMenu& window) {
    return window.findChild<MockTestMainView*>();
}

QWidget* currentMainPage(MainMenu& window) {
    return window.pageStack()->currentWidget();
}

// Needs a runner in the window. The name pageStack is used at two levels: here it is searched from
// the runner, in shownView from a section page.
QWidget* runnerPage(MainMenu& window) {
    auto* stack = runner(window)->findChild<QStackedWidget*>(QStringLiteral("pageStack"));
    return stack ? stack->currentWidget() : nullptr;
}

BaseView* shownView(QWidget* sectionPage) {
    auto* stack = sectionPage->findChild<QStackedWidget*>(QStringLiteral("pageStack"));
    return stack ? qobject_cast<BaseView*>(stack->currentWidget()) : nullptr;
}

// Options are button group ids, clicked in the given order. An unknown id gives false, but the
// clicks before it have already taken effect.
bool choose(QWidget* sectionPage, const QList<int>& options) {
    BaseView* view = shownView(sectionPage);
    auto* group = view ? view->findChild<QButtonGroup*>() : nullptr;
    if (!group)
        return false;
    for (int option : options) {
        QAbstractButton* b = group->button(option);
        if (!b)
            return false;
        b->click();
    }
    return true;
}

static QTextEdit* essayEditor(QWidget* essayPage) {
    // The editor stays reachable while the confirmation page is shown.
    return essayPage ? essayPage->findChild<QTextEdit*>(QStringLiteral("text_answer")) : nullptr;
}

void writeEssay(QWidget* essayPage, const QString& text) {
    if (QTextEdit* editor = essayEditor(essayPage))
        editor->setPlainText(text);
}

QString essayText(QWidget* essayPage) {
    QTextEdit* editor = essayEditor(essayPage);
    return editor ? editor->toPlainText() : QString();
}

QString labelText(QWidget* page, const QString& name) {
    auto* label = page ? page->findChild<QLabel*>(name) : nullptr;
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

QAbstractButton* listButton(MainMenu& window, int row, const QString& name) {
    auto* table = window.findChild<MockTestInfo*>();
    if (!table || row >= table->rowCount())
        return nullptr;
    // The row's buttons are cell widgets in columns 3 and 4; the object name decides between them.
    for (int column : {3, 4})
        if (auto* b = qobject_cast<QAbstractButton*>(table->cellWidget(row, column));
            b && b->objectName() == name)
            return b;
    return nullptr;
}

void tick(QWidget* timedPage, int count) {
    // Calling updateTime by name through the meta-object works even if it is not public, and lets
    // time pass without waiting for a timer.
    for (int i = 0; i < count; ++i)
        QMetaObject::invokeMethod(timedPage, "updateTime");
}

// A NULL answer also reads as an empty string here; answerIsNull tells the two apart.
QString storedAnswer(int qFrom, int qNo) {
    return bankValue(QStringLiteral("SELECT q_y_ans FROM TQB_QUESTION_INFO WHERE q_from = ? AND q_no = ?"),
                     {qFrom, qNo})
        .toString();
}

bool answerIsNull(int qFrom, int qNo) {
    return bankValue(
               QStringLiteral("SELECT q_y_ans IS NULL FROM TQB_QUESTION_INFO WHERE q_from = ? AND q_no = ?"),
               {qFrom, qNo})
        .toBool();
}

// Gives session, step, second and mode in that order, or an empty list if the query fails or the
// id has no row.
QList<int> resumePoint(int testId) {
    QSqlQuery query;
    query.prepare(
        QStringLiteral("SELECT mock_test_last_session, mock_test_last_step, mock_test_last_second, mode "
                       "FROM TQB_MOCK_TEST_INFO WHERE mock_test_id = ?"));
    query.addBindValue(testId);
    if (!query.exec() || !query.next())
        return {};
    return {query.value(0).toInt(), query.value(1).toInt(), query.value(2).toInt(), query.value(3).toInt()};
}

} // namespace MockTestDriver
