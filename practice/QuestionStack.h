#pragma once

#include "Common.h"
#include "QuestionPages.h"

#include <QStackedWidget>
#include <QVector>

class BaseView;

// The question views of a practice page, built when a question is first shown and
// dropped again when the student has moved on, so a move costs the same at question
// 800 as at question 2. The answer of a dropped view is kept and shown again.
class QuestionStack : public QStackedWidget {
    Q_OBJECT
public:
    // Views of the questions this close to the shown one stay built.
    static constexpr int KeptAround = 1;

    explicit QuestionStack(QuestionPages::ViewMaker make, QWidget* parent = nullptr);

    // Drops every view; a question's view first shows its record's q_y_ans.
    void setQuestions(const QVector<Question>& records);
    int questionCount() const { return records.size(); }
    void showQuestion(int index);
    // The view of the shown question, or null before the first.
    BaseView* shownView() const;
    int shownIndex() const { return shown; }
    // How many views are built now.
    int builtViews() const;

signals:
    // The shown view's answer changed.
    void answerChanged();

private:
    BaseView* build(int index);
    void drop(int index);

    QuestionPages::ViewMaker make;
    QVector<Question> records;
    QVector<QString> answers;
    QVector<BaseView*> views;
    int shown = -1;
};
