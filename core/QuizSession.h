#pragma once

#include "Common.h"

#include <QDateTime>
#include <QString>
#include <QVector>

// A running practice quiz without its widgets: which question is shown, the clock,
// and what each way of leaving a question writes to the practice log.
class QuizSession {
public:
    enum class Move { Shown, Ended, Ignored };

    void start(const QVector<Question>& questions, int limitMinutes);

    int count() const { return m_questions.size(); }
    int currentIndex() const { return m_current; }
    bool isOver() const { return m_over; }
    bool hasLimit() const { return m_limitMinutes > 0; }
    int elapsedSeconds() const { return m_elapsed; }
    void setElapsedSeconds(int seconds) { m_elapsed = seconds; }
    // The records handed to the report: this quiz's last non-empty answers.
    Question* records() { return m_questions.data(); }
    const Question& record(int index) const { return m_questions.at(index); }
    const QVector<Question>& questions() const { return m_questions; }

    // Logs the answer of the question being left and moves on; Ended after the last.
    Move next(const QString& answer);
    // Logs nothing.
    Move back();
    // One tick of the clock; true when the time is up (one second after 0:00).
    bool tick(bool counting);
    // The end of the time logs the question shown.
    void endByTime(const QString& answer);
    // The exit confirmation's outcome: true when the quiz is left (the shown
    // question logged). A quiz already over has nothing left to log or leave.
    bool confirmExit(bool yes, const QString& answer);

    QString stepText() const;
    // "00:mm:ss" remaining, minutes not wrapped into hours.
    QString remainingText() const;

    // One attempt in TQB_RECORD_INFO; a non-empty answer also becomes the record's
    // and the bank's q_y_ans.
    void saveAnswer(const QString& answer, const QDateTime& when = QDateTime::currentDateTime());

private:
    QVector<Question> m_questions;
    int m_current = 0;
    int m_limitMinutes = 0;
    int m_elapsed = 0;
    bool m_over = false;
};
