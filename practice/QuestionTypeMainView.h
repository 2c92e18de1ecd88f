#pragma once

#include "Common.h"
#include "MenuPage.h"

#include <memory>

class MathTypeView;
class QStackedWidget;

namespace Ui {
class QuestionTypeMainView;
}

// The Quiz page: the frame one practice quiz runs in. A new selection replaces the quiz.
class QuestionTypeMainView : public MenuPage {
    Q_OBJECT
public:
    explicit QuestionTypeMainView(QWidget* parent = nullptr);
    ~QuestionTypeMainView() override;

    MathTypeView* quizPage() const { return quiz; }

signals:
    void setResultSet(int total, Question* q);
    void setResultId(int questionTypeId, int groupNo);

public slots:
    void setQuestionSet(int* set, int type);
    void setNextIndex();
    void actionHome(int index);
    void setResultSetData(int total, Question* q);
    void setCurrentIndex(int index);
    void setQuestionTypeId(int from, int group);
    // The window is closing: a running quiz logs the shown answer as a confirmed exit would.
    void storeProgress();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<Ui::QuestionTypeMainView> ui;
    QStackedWidget* quizStack = nullptr;
    MathTypeView* quiz = nullptr;
    int nextCount = 0;
    int questionTypeId = 0;
    int groupNo = 0;
};
