/*
 * Chooses a record's view by passing createNumberedView a letter, the type code and the highest
 * number allowed, which is 7 for the quiz's verbal codes but 6 for verbalView.
 */
#include "QuestionPages.h"

#include "BaseView.h"
#include "ViewFactory.h"

namespace QuestionPages {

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
