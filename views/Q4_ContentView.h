/*
 * Declares the page for a question with several answers and no passage, filled by setQuestion.
 */
#pragma once

#include "BaseView.h"

#include <memory>

class AnswerView;
class QButtonGroup;

namespace Ui {
class Q4_ContentView;
}

// Several answers, no passage.
class Q4_ContentView : public BaseView
{
    Q_OBJECT
public:
    explicit Q4_ContentView(QWidget* parent = nullptr);
    ~Q4_ContentView() override;

    void setQuestion(Question question) override;
    QString getAnswer() override;
    void showAnswer(bool show) override;

private:
    void initContent();

    // Held by pointer to an incomplete type, hence the destructor that is declared here and
    // defined in the .cpp.
    std::unique_ptr<Ui::Q4_ContentView> ui;
    Question question;
    AnswerView* answerView = nullptr;
    QButtonGroup* buttonGroup = nullptr;
};
