/*
 * Declares the page for a typed answer about a passage, filled by setQuestion.
 */
#pragma once

#include "BaseView.h"

#include <memory>

class AnswerView;
class QLineEdit;

namespace Ui {
class Q7_ContentView;
}

// A typed answer about a passage.
class Q7_ContentView : public BaseView
{
    Q_OBJECT
public:
    explicit Q7_ContentView(QWidget* parent = nullptr);
    ~Q7_ContentView() override;

    void setQuestion(Question question) override;
    QString getAnswer() override;
    void showAnswer(bool show) override;

private:
    void initContent();

    std::unique_ptr<Ui::Q7_ContentView> ui;
    Question question;
    AnswerView* answerView = nullptr;
    // Created in initContent and null before that, which getAnswer checks; kept so that the typed
    // text can be read at any time.
    QLineEdit* answerEdit = nullptr;
};
