/*
 * Declares the text completion page, whose columns are built when setQuestion is called.
 */
#pragma once

#include "BaseView.h"

#include <QVector>
#include <memory>

class AnswerView;
class QButtonGroup;

namespace Ui {
class Q3_ContentView;
}

// Text completion: one column of choices per blank.
class Q3_ContentView : public BaseView
{
    Q_OBJECT
public:
    explicit Q3_ContentView(QWidget* parent = nullptr);
    ~Q3_ContentView() override;

    void setQuestion(Question question) override;
    QString getAnswer() override;
    void showAnswer(bool show) override;

private:
    void initContent();

    std::unique_ptr<Ui::Q3_ContentView> ui;
    Question question;
    AnswerView* answerView = nullptr;
    // Number of columns built; with exactly one, the numbered header is left out.
    int blankCount = 0;
    // One group per blank, in column order; getAnswer relies on that order.
    QVector<QButtonGroup*> blankGroups;
};
