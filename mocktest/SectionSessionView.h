#pragma once

#include "BaseSesson.h"
#include "Common.h"

#include <QVector>
#include <memory>

class BaseView;
class ExamClock;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class ReviewView;

// What the verbal and quantitative section pages share: one question at a time with
// Next and Back, Mark, the review grid, the End-of-Section page and the section clock.
// Every move saves the shown question's answer and the resume point at once.
class SectionSessionView : public BaseSesson {
    Q_OBJECT
public:
    ~SectionSessionView() override;
    using BaseSesson::load;

    int questionIndex() const { return currentIndex; }
    int elapsedSeconds() const;
    int sectionSize() const { return questionCount; }
    bool clockRunning() const;

signals:
    void changeIndex(int index);
    void nextIndex();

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

private:
    enum class State { Question, EndOfSection, Review };

    void initContent();
    void initTimer();
    void saveCurrentAnswer();
    void showState(State state);
    void showQuestion();
    void updateStep();
    void updateToggles();

    Bar bar{};
    QChar family;
    QStackedWidget* pageStack = nullptr;
    ReviewView* reviewView = nullptr;
    int testId = 0;
    int currentIndex = 0;
    int questionCount = 0;
    int minutes = 0;
    int mode = 0;
    int reachedCount = 0;
    std::unique_ptr<ExamClock> clock;
    QVector<Question> questions;
    QVector<BaseView*> contentViews;
    // Per question: whether its view takes an answer at all.
    QVector<bool> answerable;
};
