#pragma once

#include "BaseSesson.h"
#include "Common.h"
#include "QuizGenerator.h"
#include "QuizSession.h"

#include <memory>

class BaseView;
class QuestionStack;
class QTimer;
class SaveDelay;

namespace Ui {
class MathTypeView;
}

// The page of a running practice quiz: one question view per drawn question, Next
// and Back, the optional countdown, and the tools for the question shown.
class MathTypeView : public BaseSesson {
    Q_OBJECT
public:
    // How long after the last change of an answer it is stored.
    static constexpr int DraftDelayMs = 600;
    // An answer that keeps changing is stored at the latest this long after its first change.
    static constexpr int DraftLatestMs = 2000;

    explicit MathTypeView(QWidget* parent = nullptr);
    ~MathTypeView() override;

    void initContent();
    void saveCurrentAnswer();
    // Ends a running quiz as a confirmed exit does, without leaving the page.
    void storeProgress();
    void updateSectionTitle(const Question& question);
    // The quiz of a selection drawn along a given walk (loadSet draws a random one).
    void loadQuiz(int* set, int type, QuizGenerator::Walk walk);

    const QuizSession& quiz() const { return session; }
    const QuestionStack* questionStack() const { return contentStack; }
    BaseView* currentView() const;

signals:
    void sendSetData(int total, Question* q);

public slots:
    void setTitle(QString title, QString section) override;
    void startTimer() override;
    void initTimer();
    void setSecond(int sec) override;
    void setCurrentIndex(int index) override;
    void loadSet(int* set, int type) override;

protected slots:
    void actionNext();
    void actionBack();
    void actionNote();
    void actionHome(bool ok);
    void actionExit();
    void actionSummit();
    void updateTime();
    void actionHideTimer(bool isHidden);
    void actionCalculator();

private:
    void showQuestion();
    void stopTimer();
    void finish();
    QString shownAnswer() const;
    void saveDraft();

    std::unique_ptr<Ui::MathTypeView> ui;
    QuestionStack* contentStack = nullptr;
    QTimer* timer = nullptr;
    // Stores the shown answer soon after the student changed it.
    std::unique_ptr<SaveDelay> draftDelay;
    QuizSession session;
};
