#pragma once

#include <QTimer>
#include <functional>

// Stores a change once the changes pause, and at the latest a while after the first
// change not yet stored, so a student who keeps changing is stored too.
class SaveDelay {
public:
    SaveDelay(int pauseMs, int latestMs, std::function<void()> save);
    SaveDelay(const SaveDelay&) = delete;
    SaveDelay& operator=(const SaveDelay&) = delete;

    // A change: the store waits for a pause, but never past the latest time.
    void changed();
    // The change was stored another way, or is no longer to be stored.
    void cancel();

private:
    void fire();

    QTimer pause;
    QTimer latest;
    std::function<void()> save;
};
