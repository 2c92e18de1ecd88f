/*
 * Declares the page for a question with one answer and no passage, filled by setQuestion.
 */
#pragma once

#include "BaseView.h"

#include <memory>

class AnswerView;
class QButtonGroup;

namespace Ui {
class Q5_ContentView;
}

// One answer, no passage.
class Q5_ContentView : public BaseView
{
    Q_OBJECT
public:
    explicit Q5_ContentView(QWidget* parent = nullptr);
    ~Q5_ContentView() override;

    void setQuestion(Question question) override;
    QString getAnswer() override;
    void showAnswer(bool show) override;

private:
    void initContent();

    std::unique_ptr<Ui::Q5_ContentView> ui;
    Question question;
    // Null, like buttonGroup, until buildChoicePage sets both; code that uses them belongs after
    // that call in initContent.
    AnswerView* answerView = nullptr;
    QButtonGroup* buttonGroup = nullptr;
};
