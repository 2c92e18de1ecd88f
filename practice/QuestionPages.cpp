#include "QuestionPages.h"

#include "BaseView.h"
#include "StemOnlyView.h"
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

namespace {
BaseView* viewByDigit(QChar family, const QString& code, QChar last, QWidget* parent) {
    const QChar digit = code.size() >= 2 ? code.at(1) : QChar();
    if (digit < QLatin1Char('1') || digit > last)
        return new StemOnlyView(parent);
    return createQuestionView(QString(family) + digit, parent);
}
} // namespace

BaseView* quizView(const Question& question, QWidget* parent) {
    const QString& code = question.typeCode;
    if (code.startsWith(QLatin1Char('M')))
        return viewByDigit(QLatin1Char('M'), code, QLatin1Char('4'), parent);
    return viewByDigit(QLatin1Char('V'), code, QLatin1Char('7'), parent);
}

BaseView* verbalView(const Question& question, QWidget* parent) {
    return viewByDigit(QLatin1Char('V'), question.typeCode, QLatin1Char('6'), parent);
}

} // namespace QuestionPages
