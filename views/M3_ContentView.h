/*
 * Declares a choice view with the same members as M1_ContentView, differing in how initContent
 * builds the page.
 */
#pragma once

#include "BaseView.h"

#include <memory>

class AnswerView;
class QButtonGroup;

namespace Ui {
class M3_ContentView;
}

// Several answers.
class M3_ContentView : public BaseView
{
    Q_OBJECT
public:
    explicit M3_ContentView(QWidget* parent = nullptr);
    // Defined where Ui::M3_ContentView is complete, which unique_ptr's deleter requires.
    ~M3_ContentView() override;

    void setQuestion(Question question) override;
    QString getAnswer() override;
    void showAnswer(bool show) override;

private:
    void initContent();

    std::unique_ptr<Ui::M3_ContentView> ui;
    Question question;
    AnswerView* answerView = nullptr;
    // Set by buildChoicePage; null before the first question.
    QButtonGroup* buttonGroup = nullptr;
};
