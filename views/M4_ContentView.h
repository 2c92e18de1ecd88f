/*
 * Declares a choice view that keeps its question, button group and answer panel between calls.
 */
#pragma once

#include "BaseView.h"

#include <memory>

class AnswerView;
class QButtonGroup;

namespace Ui {
class M4_ContentView;
}

// One answer about a data passage.
class M4_ContentView : public BaseView
{
    Q_OBJECT
public:
    explicit M4_ContentView(QWidget* parent = nullptr);
    // Defined in the source file because deleting the form needs its complete type.
    ~M4_ContentView() override;

    void setQuestion(Question question) override;
    QString getAnswer() override;
    void showAnswer(bool show) override;

private:
    void initContent();

    std::unique_ptr<Ui::M4_ContentView> ui;
    Question question;
    // Null until initContent passes its address to buildChoicePage.
    AnswerView* answerView = nullptr;
    QButtonGroup* buttonGroup = nullptr;
};
