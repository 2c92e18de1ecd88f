#pragma once

#include <QString>

// The count of a timed page: elapsed seconds grow by one per delivered tick while the
// main window is not minimised; the time is up once they exceed the limit.
class SectionClock {
public:
    explicit SectionClock(int limitSeconds = 0) : secondLimit(limitSeconds) {}

    int limit() const { return secondLimit; }
    void setLimit(int seconds) { secondLimit = seconds; }
    int second() const { return countedSeconds; }
    // A stored count that is negative starts from 0.
    void setSecond(int second) {
        countedSeconds = second < 0 ? 0 : second;
        storedSecond = countedSeconds;
    }
    bool isUp() const { return countedSeconds > secondLimit; }

    // One tick; returns true when the time is up after it.
    bool tick(bool counting);
    // "00:mm:ss" of the remaining time, never below zero.
    QString remainingText() const;
    static QString formatRemaining(int seconds);

    // A kill loses at most this many counted seconds: the page stores the count when due.
    static constexpr int StoreEvery = 5;
    bool storeDue() const { return countedSeconds >= storedSecond + StoreEvery; }
    void stored() { storedSecond = countedSeconds; }

private:
    int secondLimit;
    int countedSeconds = 0;
    int storedSecond = 0;
};
