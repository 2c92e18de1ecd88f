#pragma once

#include "BaseSesson.h"
#include "Common.h"

#include <QVector>
#include <memory>

class BaseView;
class QuestionStack;

namespace Ui {
class VerbalTypeView;
}

// Ten consecutive questions of one question set, with Next, Back and the note and
// error-report tools; answers go to q_y_ans only, nothing to the practice log.
class VerbalTypeView : public BaseSesson {
    Q_OBJECT
public:
    static constexpr int Size = 10;

    explicit VerbalTypeView(QWidget* parent = nullptr);
    ~VerbalTypeView() override;

    void loadRange(int q_from, int first);
    void initContent();
    void saveCurrentAnswer();

    int currentQuestion() const { return currentIndex; }
    const Question& record(int index) const { return questions.at(index); }
    BaseView* currentView() const;

public slots:
    void setTitle(QString title, QString section) override;
    void startTimer() override;
    void setSecond(int sec) override;
    void setCurrentIndex(int index) override;

protected slots:
    void actionNext();
    void actionBack();
    void actionNote();
    void actionHome();
    void actionSummit();

private:
    void showQuestion();
    void showIndicators();

    std::unique_ptr<Ui::VerbalTypeView> ui;
    QuestionStack* contentStack = nullptr;
    int currentIndex = 0;
    QVector<Question> questions = QVector<Question>(Size);
};
