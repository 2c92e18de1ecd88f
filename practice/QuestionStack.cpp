/*
 * Keeps views only around the shown question. build creates a view from the record plus its kept
 * answer, and drop saves the answer back before deleting the view.
 */
#include "QuestionStack.h"

#include "BaseView.h"

QuestionStack::QuestionStack(QuestionPages::ViewMaker make, QWidget* parent)
    : QStackedWidget(parent), make(std::move(make)) {}

void QuestionStack::setQuestions(const QVector<Question>& list) {
    // Dropping writes into answers, so it has to happen while that list still fits the old views.
    for (int i = 0; i < views.size(); ++i)
        drop(i);
    records = list;
    answers.clear();
    for (const Question& q : records)
        answers.append(q.q_y_ans);
    views = QVector<BaseView*>(records.size(), nullptr);
    shown = -1;
}

void QuestionStack::showQuestion(int index) {
    if (index < 0 || index >= records.size())
        return;
    BaseView* view = views.at(index) ? views.at(index) : build(index);
    shown = index;
    setCurrentWidget(view);
    // Moving from question index 4 to 5 drops view 3 and keeps 4, 5 and, if built, 6.
    for (int i = 0; i < views.size(); ++i) {
        if (views.at(i) && qAbs(i - index) > KeptAround)
            drop(i);
    }
}

BaseView* QuestionStack::shownView() const {
    return shown >= 0 ? views.at(shown) : nullptr;
}

int QuestionStack::builtViews() const {
    return int(std::count_if(views.begin(), views.end(), [](BaseView* v) { return v != nullptr; }));
}

BaseView* QuestionStack::build(int index) {
    Question record = records.at(index);
    record.q_y_ans = answers.at(index);
    BaseView* view = make(record, this);
    view->setQuestion(record);
    // Connected after setQuestion, so filling the view is not reported as a change by the student.
    connect(view, &BaseView::answerChanged, this, [this, view] {
        if (currentWidget() == view)
            emit answerChanged();
    });
    addWidget(view);
    views[index] = view;
    return view;
}

void QuestionStack::drop(int index) {
    BaseView* view = views.at(index);
    if (!view)
        return;
    answers[index] = view->getAnswer();
    views[index] = nullptr;
    removeWidget(view);
    delete view;
}
