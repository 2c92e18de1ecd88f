#include "QuizSession.h"

#include <algorithm>

void QuizSession::start(const QVector<Question>& questions, int limitMinutes,
                        const QVector<QString>& storedAnswers) {
    m_questions = questions;
    m_pending = QVector<PracticeLog::Attempt>(questions.size());
    m_before = QVector<QString>(questions.size());
    m_lastStored = QVector<QString>(questions.size());
    m_bankAnswers.clear();
    for (int i = 0; i < questions.size() && i < storedAnswers.size(); ++i)
        m_bankAnswers.insert(questions.at(i).q_id, storedAnswers.at(i));
    m_current = 0;
    m_limitMinutes = limitMinutes;
    m_elapsed = 0;
    m_over = false;
}

bool QuizSession::saveDraft(const QString& answer, const QDateTime& when) {
    if (m_over || m_current < 0 || m_current >= count() || answer == m_lastStored.at(m_current))
        return true;
    return store(answer, when, false, false);
}

QuizSession::Move QuizSession::next(const QString& answer) {
    if (m_over)
        return Move::Ignored;
    const bool last = m_current + 1 >= count();
    if (m_current < count())
        store(answer, QDateTime::currentDateTime(), true, last);
    ++m_current;
    // An empty quiz ends at its first Next too.
    if (m_current >= count()) {
        m_current = count();
        m_over = true;
        return Move::Ended;
    }
    return Move::Shown;
}

QuizSession::Move QuizSession::back(const QString& answer) {
    if (m_over || m_current <= 0)
        return Move::Ignored;
    saveDraft(answer);
    --m_current;
    return Move::Shown;
}

bool QuizSession::tick(bool counting) {
    if (m_over || !hasLimit() || !counting)
        return false;
    ++m_elapsed;
    return m_elapsed >= m_limitMinutes * 60 + 1;
}

void QuizSession::endByTime(const QString& answer) {
    if (m_over)
        return;
    if (m_current < count())
        store(answer, QDateTime::currentDateTime(), true, true);
    m_over = true;
}

bool QuizSession::confirmExit(bool yes, const QString& answer) {
    if (!yes || m_over)
        return false;
    if (m_current < count())
        store(answer, QDateTime::currentDateTime(), true, true);
    m_over = true;
    return true;
}

QString QuizSession::stepText() const {
    // After the last Next the last question stays counted.
    const int shown = count() == 0 ? 0 : qMin(m_current, count() - 1) + 1;
    return QStringLiteral("Question %1 of %2").arg(shown).arg(count());
}

QString QuizSession::remainingText() const {
    const int remaining = qMax(m_limitMinutes * 60 - m_elapsed, 0);
    return QStringLiteral("00:%1:%2")
        .arg(remaining / 60, 2, 10, QLatin1Char('0'))
        .arg(remaining % 60, 2, 10, QLatin1Char('0'));
}

void QuizSession::saveAnswer(const QString& answer, const QDateTime& when) {
    if (m_over || m_current < 0 || m_current >= count())
        return;
    store(answer, when, true, false);
}

bool QuizSession::store(const QString& answer, const QDateTime& when, bool complete, bool ending) {
    const int index = m_current;
    Question& q = m_questions[index];
    PracticeLog::Attempt& attempt = m_pending[index];
    if (attempt.row == 0)
        m_before[index] = m_bankAnswers.value(q.q_id);
    attempt.qId = q.q_id;
    attempt.when = when;
    attempt.answer = answer;
    // An empty answer leaves q_y_ans as it was before this attempt.
    attempt.storedAnswer = answer.isEmpty() ? m_before.at(index) : answer;

    QVector<PracticeLog::Attempt> withdrawn;
    if (ending) {
        for (int i = 0; i < count(); ++i) {
            if (i == index || m_pending.at(i).row == 0)
                continue;
            PracticeLog::Attempt w = m_pending.at(i);
            w.storedAnswer = m_before.at(i);
            withdrawn.append(w);
        }
        // In the order they were written, so the earliest one's answer is the one put back.
        std::sort(withdrawn.begin(), withdrawn.end(),
                  [](const PracticeLog::Attempt& a, const PracticeLog::Attempt& b) { return a.row < b.row; });
    }
    const bool ok = PracticeLog::write(attempt, withdrawn);
    if (ok) {
        for (auto it = withdrawn.crbegin(); it != withdrawn.crend(); ++it)
            m_bankAnswers.insert(it->qId, it->storedAnswer);
        m_bankAnswers.insert(q.q_id, attempt.storedAnswer);
        m_lastStored[index] = answer;
        if (ending) {
            for (PracticeLog::Attempt& p : m_pending)
                p = PracticeLog::Attempt();
        }
    }
    if (complete) {
        if (!answer.isEmpty())
            q.q_y_ans = answer;
        attempt = PracticeLog::Attempt();
    }
    return ok;
}
