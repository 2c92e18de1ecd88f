/*
 * Runs a quiz from its first question to its end and writes answers to the log through store(). A
 * draft can be rewritten while its attempt is open; next(), saveAnswer() and the endings complete
 * it. The last next(), endByTime() and confirmExit() also withdraw drafts left open on other
 * questions and set over, after which only start() changes the session again.
 */
#include "QuizSession.h"

#include <algorithm>

void QuizSession::start(const QVector<Question>& questions, int limitMinutes,
                        const QVector<QString>& storedAnswers) {
    questionList = questions;
    pending = QVector<PracticeLog::Attempt>(questions.size());
    before = QVector<QString>(questions.size());
    lastStored = QVector<QString>(questions.size());
    bankAnswers.clear();
    // Kept by q_id rather than by position, since a quiz can hold the same question twice.
    for (int i = 0; i < questions.size() && i < storedAnswers.size(); ++i)
        bankAnswers.insert(questions.at(i).q_id, storedAnswers.at(i));
    current = 0;
    minuteLimit = limitMinutes;
    countedSeconds = 0;
    over = false;
}

bool QuizSession::saveDraft(const QString& answer, const QDateTime& when) {
    // lastStored begins with null strings, which QString treats as equal to empty ones, so leaving
    // an untouched question writes nothing. True here means that nothing was left to save.
    if (over || current < 0 || current >= count() || answer == lastStored.at(current))
        return true;
    return store(answer, when, false, false);
}

QuizSession::Move QuizSession::next(const QString& answer) {
    if (over)
        return Move::Ignored;
    const bool last = current + 1 >= count();
    if (current < count())
        store(answer, QDateTime::currentDateTime(), true, last);
    ++current;
    // An empty quiz ends at its first Next too.
    if (current >= count()) {
        current = count();
        over = true;
        return Move::Ended;
    }
    return Move::Shown;
}

QuizSession::Move QuizSession::back(const QString& answer) {
    if (over || current <= 0)
        return Move::Ignored;
    saveDraft(answer);
    --current;
    return Move::Shown;
}

bool QuizSession::tick(bool counting) {
    if (over || !hasLimit() || !counting)
        return false;
    ++countedSeconds;
    // A limit of one minute is reported on the 61st counted second, so 00:00 stays up for a
    // second. The session itself is ended by endByTime(), not here.
    return countedSeconds >= minuteLimit * 60 + 1;
}

void QuizSession::endByTime(const QString& answer) {
    if (over)
        return;
    if (current < count())
        store(answer, QDateTime::currentDateTime(), true, true);
    over = true;
}

bool QuizSession::confirmExit(bool yes, const QString& answer) {
    if (!yes || over)
        return false;
    if (current < count())
        store(answer, QDateTime::currentDateTime(), true, true);
    over = true;
    return true;
}

QString QuizSession::stepText() const {
    // After the last Next the last question stays counted.
    const int shown = count() == 0 ? 0 : qMin(current, count() - 1) + 1;
    return QStringLiteral("Question %1 of %2").arg(shown).arg(count());
}

QString QuizSession::remainingText() const {
    // The tick that reports the end has counted one second past the limit, which would give -1
    // here.
    const int remaining = qMax(minuteLimit * 60 - countedSeconds, 0);
    return QStringLiteral("00:%1:%2")
        .arg(remaining / 60, 2, 10, QLatin1Char('0'))
        .arg(remaining % 60, 2, 10, QLatin1Char('0'));
}

void QuizSession::saveAnswer(const QString& answer, const QDateTime& when) {
    if (over || current < 0 || current >= count())
        return;
    store(answer, when, true, false);
}

bool QuizSession::store(const QString& answer, const QDateTime& when, bool complete, bool ending) {
    const int index = current;
    Question& q = questionList[index];
    PracticeLog::Attempt& attempt = pending[index];
    // Taken only at the attempt's first write, because bankAnswers holds the draft itself
    // afterwards. With "A" in the bank, a draft "B" that is then emptied puts "A" back.
    if (attempt.row == 0)
        before[index] = bankAnswers.value(q.q_id);
    attempt.qId = q.q_id;
    attempt.when = when;
    attempt.answer = answer;
    // An empty answer leaves q_y_ans as it was before this attempt.
    attempt.storedAnswer = answer.isEmpty() ? before.at(index) : answer;

    QVector<PracticeLog::Attempt> withdrawn;
    if (ending) {
        // Other questions whose attempt was written but not completed, such as those left through
        // back(), are withdrawn with their earlier answers.
        for (int i = 0; i < count(); ++i) {
            if (i == index || pending.at(i).row == 0)
                continue;
            PracticeLog::Attempt w = pending.at(i);
            w.storedAnswer = before.at(i);
            withdrawn.append(w);
        }
        // In the order they were written, so the earliest one's answer is the one put back.
        std::sort(withdrawn.begin(), withdrawn.end(),
                  [](const PracticeLog::Attempt& a, const PracticeLog::Attempt& b) { return a.row < b.row; });
    }
    const bool ok = PracticeLog::write(attempt, withdrawn);
    if (ok) {
        // Latest first, so for a question drafted at two positions the value from before the
        // earliest draft goes in last and stays. The current answer follows, so it wins over a
        // withdrawn one.
        for (auto it = withdrawn.crbegin(); it != withdrawn.crend(); ++it)
            bankAnswers.insert(it->qId, it->storedAnswer);
        bankAnswers.insert(q.q_id, attempt.storedAnswer);
        lastStored[index] = answer;
        if (ending) {
            for (PracticeLog::Attempt& p : pending)
                p = PracticeLog::Attempt();
        }
    }
    if (complete) {
        if (!answer.isEmpty())
            q.q_y_ans = answer;
        // With row back at 0, a later store() of this question opens a new attempt and takes a new
        // value into before.
        attempt = PracticeLog::Attempt();
    }
    return ok;
}
