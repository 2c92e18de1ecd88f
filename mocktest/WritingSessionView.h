#pragma once

#include "BaseSesson.h"
#include "Common.h"

#include <memory>

namespace Ui {
class WritingSessionView;
}
class ExamClock;
class PauseView;
class QStackedWidget;
class SaveDelay;
class WritingContentView;

// The essay section of a mock test: the prompt and editor under a 30-minute clock.
// Submit, Continue, Home and the timed end of the time store the essay and the
// elapsed seconds; so do saves while the essay changes, and the
// seconds alone are stored every few seconds while the clock runs.
class WritingSessionView : public BaseSesson {
    Q_OBJECT
public:
    explicit WritingSessionView(QWidget* parent = nullptr);
    ~WritingSessionView() override;
    using BaseSesson::load;

    int elapsedSeconds() const;
    bool clockRunning() const;
    // The essay is saved once the typing pauses this long, and while it goes on this often.
    static constexpr int SavePauseMs = 1000;
    static constexpr int SaveEveryMs = 3000;

public slots:
    void setTitle(QString title, QString section) override;
    void startTimer() override;
    void setSecond(int sec) override;
    void setCurrentIndex(int index) override;
    void load(int q_from, int q_no, int mode) override;
    void updateTime();
    void actionHideTimer(bool isHidden);
    void actionNext();
    void actionNote();
    void actionHome();
    void actionReturn();
    void actionContinue();
    void actionSummit();
    // Stores what Home stores, without leaving: the main window is closing.
    void storeProgress();

private:
    void initContent();
    void saveEssay();
    void saveChangedEssay();
    void showConfirmation(bool confirming);

    std::unique_ptr<Ui::WritingSessionView> ui;
    QStackedWidget* pageStack = nullptr;
    WritingContentView* contentView = nullptr;
    PauseView* pauseView = nullptr;
    std::unique_ptr<SaveDelay> saveDelay;
    // The editor's text as last stored.
    QString lastSaved;
    Question question;
    int testId = 0;
    int questionNo = 0;
    int mode = 0;
    std::unique_ptr<ExamClock> clock;
};
