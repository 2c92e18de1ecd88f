/*
 * Declares the page for a passage question with several answers; its content is built by
 * setQuestion, not by the constructor.
 */
#pragma once

#include "BaseView.h"

#include <memory>

class AnswerView;
class QButtonGroup;

namespace Ui {
class Q1_ContentView;
}

// Several answers about a passage.
class Q1_ContentView : public BaseView
{
    Q_OBJECT
public:
    explicit Q1_ContentView(QWidget* parent = nullptr);
    ~Q1_ContentView() override;

    void setQuestion(Question question) override;
    QString getAnswer() override;
    void showAnswer(bool show) override;

private:
    void initContent();

    // The Ui type is incomplete here, so the destructor is defined in the .cpp, where the
    // generated header completes it.
    std::unique_ptr<Ui::Q1_ContentView> ui;
    Question question;
    AnswerView* answerView = nullptr;
    QButtonGroup* buttonGroup = nullptr;
};
