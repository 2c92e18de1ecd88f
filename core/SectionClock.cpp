/*
 * Counts ticks against a limit and formats what remains: with a limit of 60, tick 60 shows
 * 00:00:00 and tick 61 returns true.
 */
#include "SectionClock.h"

bool SectionClock::tick(bool counting) {
    if (counting)
        ++countedSeconds;
    return isUp();
}

QString SectionClock::remainingText() const {
    return formatRemaining(secondLimit - countedSeconds);
}

QString SectionClock::formatRemaining(int seconds) {
    if (seconds < 0)
        seconds = 0;
    return QStringLiteral("00:%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
