#pragma once

#include "BaseSesson.h"

#include <memory>

namespace Ui {
class MockTestWaiting;
}
class ExamClock;

// A timed pause or break between parts of a test; it ends when its time runs out or
// on Continue.
class MockTestWaiting : public BaseSesson {
    Q_OBJECT
public:
    MockTestWaiting(int minutes, QWidget* parent = nullptr);
    ~MockTestWaiting() override;

public slots:
    void setTitle(QString title, QString section) override;
    void startTimer() override;
    void setSecond(int) override {}
    void setCurrentIndex(int) override {}
    void initTimer();
    void actionContinue();
    void actionHideTimer(bool isHidden);
    void updateTime();

private:
    std::unique_ptr<ExamClock> clock;
    std::unique_ptr<Ui::MockTestWaiting> ui;
    int minutes;
};
