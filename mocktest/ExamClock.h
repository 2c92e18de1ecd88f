#pragma once

#include "SectionClock.h"

#include <QMetaObject>
#include <functional>

class QLabel;
class QTimer;
class QWidget;

// The one-second clock of a timed exam page and its countdown label. It counts ticks,
// not wall-clock time, and none while the main window is minimised.
class ExamClock {
public:
    ExamClock(QWidget* page, QLabel* label);
    ~ExamClock();
    ExamClock(const ExamClock&) = delete;
    ExamClock& operator=(const ExamClock&) = delete;

    // A new clock, stopped, at 0 seconds; each tick calls onTick.
    void create(int limitSeconds, const std::function<void()>& onTick);
    void start();
    // Stops and disconnects the clock; it stays until discarded.
    void stop();
    void discard();
    bool exists() const { return timer != nullptr; }
    bool running() const;

    void setSecond(int second) { count.setSecond(second); }
    int second() const { return count.second(); }
    // One tick; shows the remaining time and returns true once the time is up.
    bool tick();
    // Whether the count should be stored now; stored() once it is.
    bool storeDue() const { return count.storeDue(); }
    void stored() { count.stored(); }
    // Hiding only recolours the countdown.
    void setHidden(bool hidden);

private:
    QWidget* page;
    QLabel* label;
    QTimer* timer = nullptr;
    QMetaObject::Connection connection;
    SectionClock count;
};
