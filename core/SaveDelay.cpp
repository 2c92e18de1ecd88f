/*
 * Two single-shot timers share one callback: a change restarts the pause timer but leaves a
 * running latest timer alone, and whichever runs out first stops both before saving.
 */
#include "SaveDelay.h"

#include <utility>

SaveDelay::SaveDelay(int pauseMs, int latestMs, std::function<void()> save_) : save(std::move(save_)) {
    for (QTimer* timer : {&pause, &latest}) {
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, [this] { fire(); });
    }
    pause.setInterval(pauseMs);
    latest.setInterval(latestMs);
}

void SaveDelay::changed() {
    pause.start();
    if (!latest.isActive())
        latest.start();
}

void SaveDelay::cancel() {
    pause.stop();
    latest.stop();
}

void SaveDelay::fire() {
    cancel();
    save();
}
