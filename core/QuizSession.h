#pragma once

#include "Common.h"
#include "PracticeLog.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVector>

// A running practice quiz without its widgets: which question is shown, the clock,
// and what each way of leaving a question writes to the practice log.
//
// An answer is also stored while the question is shown (saveDraft): it becomes the
// question's pending attempt, one log row that the move leaving the question then
// completes, so a kill loses at most the last draft's work and a finished quiz leaves
// one row per question left, as without drafts. The end of a quiz withdraws the
// pending attempts of questions that were left only by Back, which log nothing.
class QuizSession {
public:
    enum class Move { Shown, Ended, Ignored };

    // `storedAnswers`: q_y_ans of each question in the bank when the quiz was drawn.
    void start(const QVector<Question>& questions, int limitMinutes,
               const QVector<QString>& storedAnswers = {});

    int count() const { return questionList.size(); }
    int currentIndex() const { return current; }
    bool isOver() const { return over; }
    bool hasLimit() const { return minuteLimit > 0; }
    int elapsedSeconds() const { return countedSeconds; }
    void setElapsedSeconds(int seconds) { countedSeconds = seconds; }
    // The records handed to the report: this quiz's last non-empty answers.
    Question* records() { return questionList.data(); }
    const Question& record(int index) const { return questionList.at(index); }
    const QVector<Question>& questions() const { return questionList; }

    // Stores the shown answer as the shown question's pending attempt, unless it is
    // what was last stored for it. False when the bank refused it.
    bool saveDraft(const QString& answer, const QDateTime& when = QDateTime::currentDateTime());
    // Logs the answer of the question being left and moves on; Ended after the last.
    Move next(const QString& answer);
    // Logs nothing; the shown answer is kept as a draft.
    Move back(const QString& answer = QString());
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

    // Logs one attempt at the shown question; a non-empty answer also becomes the
    // record's and the bank's q_y_ans.
    void saveAnswer(const QString& answer, const QDateTime& when = QDateTime::currentDateTime());

private:
    bool store(const QString& answer, const QDateTime& when, bool complete, bool ending);

    QVector<Question> questionList;
    // Per question: its pending attempt (row 0 when none), the q_y_ans it had before
    // that attempt, and the answer last stored for it.
    QVector<PracticeLog::Attempt> pending;
    QVector<QString> before;
    QVector<QString> lastStored;
    // q_y_ans of each question as the bank holds it now.
    QHash<int, QString> bankAnswers;
    int current = 0;
    int minuteLimit = 0;
    int countedSeconds = 0;
    bool over = false;
};
