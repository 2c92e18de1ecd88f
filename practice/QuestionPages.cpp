#include "QuestionPages.h"

#include "BaseView.h"
#include "NoteWnd.h"
#include "SummitDialog.h"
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

BaseView* standardView(const Question& question, QWidget* parent) {
    return createQuestionView(question.typeCode, parent);
}

void openNote(const Question& question, QAbstractButton* noteButton) {
    auto* note = new NoteWnd;
    note->setQuestion(question, noteButton);
    note->show();
}

void openErrorReport(const Question& question) {
    auto* dialog = new SummitDialog;
    dialog->setQuestion(question);
    dialog->show();
}

} // namespace QuestionPages
