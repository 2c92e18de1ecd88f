#include "QuestionPages.h"

#include "BaseView.h"
#include "ViewFactory.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace QuestionPages {

QStackedWidget* rebuildStack(QWidget* page, QVBoxLayout* layout, QStackedWidget* stack,
                             const QVector<Question>& records, QVector<BaseView*>& views,
                             const ViewMaker& make) {
    if (stack) {
        layout->removeWidget(stack);
        delete stack;
    }
    views.clear();
    stack = new QStackedWidget(page);
    for (const Question& record : records) {
        BaseView* view = make(record, stack);
        view->setQuestion(record);
        views.append(view);
        stack->addWidget(view);
    }
    layout->addWidget(stack);
    return stack;
}

BaseView* quizView(const Question& question, QWidget* parent) {
    const QString& code = question.typeCode;
    if (code.startsWith(QLatin1Char('M')))
        return createNumberedView(QLatin1Char('M'), code, 4, parent);
    return createNumberedView(QLatin1Char('V'), code, 7, parent);
}

BaseView* verbalView(const Question& question, QWidget* parent) {
    return createNumberedView(QLatin1Char('V'), question.typeCode, 6, parent);
}

} // namespace QuestionPages
