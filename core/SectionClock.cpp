#include "SectionClock.h"

bool SectionClock::tick(bool counting) {
    if (counting)
        ++m_second;
    return isUp();
}

QString SectionClock::remainingText() const {
    return formatRemaining(m_limit - m_second);
}

QString SectionClock::formatRemaining(int seconds) {
    if (seconds < 0)
        seconds = 0;
    return QStringLiteral("00:%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
