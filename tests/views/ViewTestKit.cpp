/*
 * Builds question records, shows their views in a real window, drives them with simulated mouse
 * clicks and turns the screen into a string that can be compared. A record from question() goes to
 * ShownView, whose view() then feeds optionButtons() and screenState(). storedRecord() needs no
 * view: it saves an answer, then loads the same id again.
 */
#include "ViewTestKit.h"

#include "Database.h"
#include "QuestionStore.h"
#include "ViewFactory.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace ViewTestKit {

Question question(const QString& type, const QStringList& options, const QString& key, const QString& tips,
                  int passage) {
    Question q;
    q.q_from = 1;
    q.q_no = 2;
    q.typeCode = type;
    q.stem = QStringLiteral("Stem of the %1 question.").arg(type);
    q.tips = tips;
    q.passageId = passage;
    // Options past the eighth are dropped, and a shorter list leaves the remaining slots at their
    // defaults.
    for (int i = 0; i < options.size() && i < 8; ++i)
        q.options[i] = options.at(i);
    q.q_ans = key;
    q.explanation = QStringLiteral("First line.\nSecond line.");
    return q;
}

ShownView::ShownView(const Question& question, QSize size) : hostWindow(new QWidget) {
    auto* layout = new QVBoxLayout(hostWindow.get());
    layout->setContentsMargins(0, 0, 0, 0);
    // The host window owns the view as its Qt parent, so questionView must not be deleted
    // separately and dies with this ShownView.
    questionView = createQuestionView(question.typeCode, hostWindow.get());
    questionView->setQuestion(question);
    layout->addWidget(questionView);
    hostWindow->resize(size);
    hostWindow->show();
    if (!QTest::qWaitForWindowExposed(hostWindow.get()))
        qWarning("view window not exposed");
}

ShownView::~ShownView() = default;

Question storedRecord(int qId, const QString& answer) {
    QuestionStore::saveAnswerById(qId, answer);
    return QuestionStore::loadById(qId);
}

QString screenState(const BaseView* view) {
    QStringList state;
    for (const QAbstractButton* button : view->findChildren<QAbstractButton*>()) {
        if (button->isCheckable())
            state << (button->isChecked() ? QStringLiteral("[x]") : QStringLiteral("[ ]")) + button->text();
    }
    for (const QLineEdit* edit : view->findChildren<QLineEdit*>())
        state << QStringLiteral("edit:") + edit->text();
    for (const QTextBrowser* browser : view->findChildren<QTextBrowser*>()) {
        // Without a selection both numbers are the caret position, so a moved caret changes the
        // state too.
        const QTextCursor cursor = browser->textCursor();
        state << QStringLiteral("%1:%2-%3")
                     .arg(browser->objectName())
                     .arg(cursor.selectionStart())
                     .arg(cursor.selectionEnd());
    }
    return state.join(QLatin1Char('|'));
}

QList<QAbstractButton*> optionButtons(const BaseView* view) {
    const QButtonGroup* group = view->findChild<QButtonGroup*>();
    return group ? group->buttons() : QList<QAbstractButton*>();
}

void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

void clickLinkAt(QTextBrowser* browser, int position) {
    QTextCursor cursor(browser->document());
    // One past the link's start lands inside the link, not on its leading edge. cursorRect() gives
    // viewport coordinates, so the viewport must get the click.
    cursor.setPosition(position + 1);
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier,
                      browser->cursorRect(cursor).center());
}

} // namespace ViewTestKit
