#include "QuizSession.h"

#include "PracticeLog.h"
#include "QuestionStore.h"

void QuizSession::start(const QVector<Question>& questions, int limitMinutes) {
    m_questions = questions;
    m_current = 0;
    m_limitMinutes = limitMinutes;
    m_elapsed = 0;
    m_over = false;
}

QuizSession::Move QuizSession::next(const QString& answer) {
    if (m_over)
        return Move::Ignored;
    saveAnswer(answer);
    ++m_current;
    // An empty quiz ends at its first Next too.
    if (m_current >= count()) {
        m_current = count();
        m_over = true;
        return Move::Ended;
    }
    return Move::Shown;
}

QuizSession::Move QuizSession::back() {
    if (m_over || m_current <= 0)
        return Move::Ignored;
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
    saveAnswer(answer);
    m_over = true;
}

bool QuizSession::confirmExit(bool yes, const QString& answer) {
    if (!yes || m_over)
        return false;
    saveAnswer(answer);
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
    Question& q = m_questions[m_current];
    PracticeLog::append(q.q_id, when, answer);
    if (!answer.isEmpty()) {
        q.q_y_ans = answer;
        QuestionStore::saveAnswerById(q.q_id, answer);
    }
}
