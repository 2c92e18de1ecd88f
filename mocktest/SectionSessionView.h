#pragma once

#include "BaseSesson.h"
#include "Common.h"

#include <QVector>
#include <memory>

class BaseView;
class ExamClock;
class FinishView;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;
class QVBoxLayout;
class ReviewView;
class SaveDelay;

// What the verbal and quantitative section pages share: one question at a time with
// Next and Back, Mark, the review grid, the End-of-Section page and the section clock.
// An answer is saved soon after it changes (at the latest SaveLatestMs after its first
// change) and at once when the student moves; every save stores where the student is. A
// question's view is built when it is first shown, and only the views near the shown
// question are kept.
class SectionSessionView : public BaseSesson {
    Q_OBJECT
public:
    ~SectionSessionView() override;
    using BaseSesson::load;

    int questionIndex() const { return currentIndex; }
    int elapsedSeconds() const;
    int sectionSize() const { return questionCount; }
    bool clockRunning() const;
    // How many question views exist now.
    int builtViews() const;
    // The wait between a change of the answer and its save: short enough that an answer
    // shown for a second is in the bank, long enough that typing is not a write per key.
    static constexpr int SaveDelayMs = 600;
    // How long after a question is shown the next one is made: long enough for the frame
    // of the question just shown to be drawn first.
    static constexpr int PrepareDelayMs = 150;
    // An answer that keeps changing is stored at the latest this long after its first change.
    static constexpr int SaveLatestMs = 2000;

public slots:
    void setTitle(QString title, QString section) override;
    void startTimer() override;
    void setSecond(int sec) override;
    void setCurrentIndex(int index) override;
    void load(int q_from, int q_no, int count, int minutes, int mode) override;
    void updateTime();
    void actionHideTimer(bool isHidden);
    void actionHome();
    void actionSummit();
    void actionNote();
    void actionMark();
    void actionReview();
    void actionBack();
    void actionNext();
    void actionReturn();
    void actionGoToQuestion();
    void actionContinue();
    // Stores what Home stores, without leaving: the main window is closing.
    void storeProgress();

protected:
    // The controls of the page's form.
    struct Bar {
        QVBoxLayout* layout;
        QLabel* testName;
        QLabel* sectionName;
        QLabel* step;
        QLabel* stepSeparator; // between the section's name and the counter
        QLabel* timer;
        QPushButton* home;
        QPushButton* summit;
        QPushButton* note;
        QPushButton* calculator; // quantitative sections only
        QPushButton* mark;
        QPushButton* review;
        QPushButton* back;
        QPushButton* next;
        QPushButton* ret;
        QPushButton* goToQuestion;
        QPushButton* cont;
        QPushButton* hideTime;
    };

    // family: 'V' verbal or 'M' quantitative, the views the section's questions get.
    SectionSessionView(QWidget* parent, QChar family);
    void setBar(const Bar& bar);
    void showEvent(QShowEvent* event) override;

private:
    enum class State { Question, EndOfSection, Review };

    void initContent();
    void initTimer();
    // Saves the shown question's answer with `resumeStep` as the question to resume at.
    void saveCurrentAnswer(int resumeStep);
    void saveChangedAnswer();
    void answerChanged();
    // Where a resume should go: the shown question, or the End-of-Section page (the index
    // past the last question).
    int resumeStep() const;
    BaseView* viewAt(int index);
    void dropFarViews();
    void showState(State state);
    void showQuestion();
    void updateStep();
    void updateToggles();

    Bar bar{};
    QChar family;
    QStackedWidget* pageStack = nullptr;
    FinishView* finishView = nullptr;
    ReviewView* reviewView = nullptr;
    std::unique_ptr<SaveDelay> saveDelay;
    QTimer* prepareTimer = nullptr;
    int testId = 0;
    int currentIndex = 0;
    int questionCount = 0;
    int minutes = 0;
    int mode = 0;
    int reachedCount = 0;
    std::unique_ptr<ExamClock> clock;
    QVector<Question> questions;
    // Null until the question is first shown, and again once it is far from the shown one.
    QVector<BaseView*> contentViews;
};
