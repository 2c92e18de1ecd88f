/*
 * Declares the page for a passage question with one answer, filled when setQuestion is called.
 */
#pragma once

#include "BaseView.h"

#include <memory>

class AnswerView;
class QButtonGroup;

namespace Ui {
class Q2_ContentView;
}

// One answer about a passage.
class Q2_ContentView : public BaseView
{
    Q_OBJECT
public:
    explicit Q2_ContentView(QWidget* parent = nullptr);
    ~Q2_ContentView() override;

    void setQuestion(Question question) override;
    QString getAnswer() override;
    void showAnswer(bool show) override;

private:
    void initContent();

    std::unique_ptr<Ui::Q2_ContentView> ui;
    Question question;
    // This pointer and buttonGroup are null until initContent passes their addresses to
    // buildChoicePage, which fills them in.
    AnswerView* answerView = nullptr;
    QButtonGroup* buttonGroup = nullptr;
};
