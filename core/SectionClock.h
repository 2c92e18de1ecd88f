#pragma once

#include <QString>

// The count of a timed page: elapsed seconds grow by one per delivered tick while the
// main window is not minimised; the time is up once they exceed the limit.
class SectionClock {
public:
    explicit SectionClock(int limitSeconds = 0) : m_limit(limitSeconds) {}

    int limit() const { return m_limit; }
    void setLimit(int seconds) { m_limit = seconds; }
    int second() const { return m_second; }
    // A stored count that is negative starts from 0.
    void setSecond(int second) {
        m_second = second < 0 ? 0 : second;
        m_stored = m_second;
    }
    bool isUp() const { return m_second > m_limit; }

    // One tick; returns true when the time is up after it.
    bool tick(bool counting);
    // "00:mm:ss" of the remaining time, never below zero.
    QString remainingText() const;
    static QString formatRemaining(int seconds);

    // A kill loses at most this many counted seconds: the page stores the count when due.
    static constexpr int StoreEvery = 5;
    bool storeDue() const { return m_second >= m_stored + StoreEvery; }
    void stored() { m_stored = m_second; }

private:
    int m_limit;
    int m_second = 0;
    int m_stored = 0;
};
