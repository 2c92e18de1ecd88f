/*
 * Declares a choice view that keeps its question beside the widgets its later calls read.
 */
#pragma once

#include "BaseView.h"

#include <memory>

class AnswerView;
class QButtonGroup;

namespace Ui {
class M1_ContentView;
}

// One answer; also the quantitative comparisons.
class M1_ContentView : public BaseView
{
    Q_OBJECT
public:
    explicit M1_ContentView(QWidget* parent = nullptr);
    // Defined in the source file, where Ui::M1_ContentView is complete, as unique_ptr needs to
    // delete it.
    ~M1_ContentView() override;

    void setQuestion(Question question) override;
    QString getAnswer() override;
    void showAnswer(bool show) override;

private:
    void initContent();

    std::unique_ptr<Ui::M1_ContentView> ui;
    Question question;
    // Null until setQuestion has run.
    AnswerView* answerView = nullptr;
    QButtonGroup* buttonGroup = nullptr;
};
