/*
 * Frames one running practice quiz and relays its signals to the rest of the program.
 * setQuestionTypeId records which question type and group is being practised, and setQuestionSet
 * replaces the old quiz with a freshly loaded one. When the quiz reports its end, setNextIndex
 * marks the group done where there is one, sends the result's ids and only then asks for the
 * report page.
 */
#include "QuestionTypeMainView.h"
#include "MainMenu.h"

#include "MathTypeView.h"
#include "PracticeStore.h"
#include "ReportFrame.h"
#include "ui_QuestionTypeMainView.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QStackedWidget>

QuestionTypeMainView::QuestionTypeMainView(QWidget* parent)
    : MenuPage(parent), ui(new Ui::QuestionTypeMainView) {
    ui->setupUi(this);
    quizStack = new QStackedWidget(this);
    ui->verticalLayout->addWidget(quizStack);
}

// Defined here because the header only forward-declares the Ui class, and unique_ptr needs the
// full type to delete it.
QuestionTypeMainView::~QuestionTypeMainView() = default;

void QuestionTypeMainView::setQuestionSet(int* set, int type) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    nextCount = 0;
    // Deleting the old quiz also takes it out of the stack and ends its connections, so none of
    // its signals can reach this page later.
    delete quiz;
    // Built inside the stack that already sits in the page, so it is styled once.
    quiz = new MathTypeView(quizStack);
    quiz->loadSet(set, type);
    quizStack->addWidget(quiz);
    quizStack->setCurrentWidget(quiz);
    connect(quiz, &MathTypeView::changeIndex, this, &QuestionTypeMainView::actionHome);
    connect(quiz, &MathTypeView::nextIndex, this, &QuestionTypeMainView::setNextIndex);
    connect(quiz, &MathTypeView::sendSetData, this, &QuestionTypeMainView::setResultSetData);
    QGuiApplication::restoreOverrideCursor();
}

void QuestionTypeMainView::setNextIndex() {
    // Only the first end signal of a quiz counts. A second one would open the report again;
    // setQuestionSet sets the counter back to 0.
    if (++nextCount > 1)
        return;
    // The group practice marks its group done; only the five group columns exist.
    if (groupNo >= 1 && groupNo <= PracticeStore::Groups)
        PracticeStore::markGroupDone(questionTypeId, groupNo);
    emit setResultId(questionTypeId, groupNo);
    emit changeIndex(MainMenu::QuizReport);
}

void QuestionTypeMainView::actionHome(int index) {
    emit changeIndex(index);
}

void QuestionTypeMainView::setResultSetData(int total, Question* q) {
    emit setResultSet(total, q);
}

void QuestionTypeMainView::setCurrentIndex(int index) {
    quizStack->setCurrentIndex(index);
}

void QuestionTypeMainView::setQuestionTypeId(int from, int group) {
    questionTypeId = from;
    groupNo = group;
}

void QuestionTypeMainView::storeProgress() {
    if (quiz)
        quiz->storeProgress();
}

void QuestionTypeMainView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ReportFrame::placeContentBox(ui->mainwidget, event->size());
    updateGeometry();
}
