/*
 * Declares a typed-answer view that holds on to its line edit so the answer can be read at any
 * time.
 */
#pragma once

#include "BaseView.h"

#include <memory>

class AnswerView;
class QLineEdit;

namespace Ui {
class M2_ContentView;
}

// Numeric entry, with an optional unit before or after the box.
class M2_ContentView : public BaseView
{
    Q_OBJECT
public:
    explicit M2_ContentView(QWidget* parent = nullptr);
    // Needs the complete Ui::M2_ContentView, so it is defined in the source file.
    ~M2_ContentView() override;

    void setQuestion(Question question) override;
    QString getAnswer() override;
    void showAnswer(bool show) override;

private:
    void initContent();

    std::unique_ptr<Ui::M2_ContentView> ui;
    Question question;
    AnswerView* answerView = nullptr;
    // Null until initContent creates it; getAnswer checks for that.
    QLineEdit* answerEdit = nullptr;
};
