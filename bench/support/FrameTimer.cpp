/*
 * Measures how long a window takes from an action to a drawn frame, by watching events through a
 * filter on the application object. toFrame() stops at the first paint, seen by PaintWatch;
 * toWholeFrame() has FrameWatch record a scene and an end time per frame, then looks back for the
 * first frame that matches the final layout. Both run the event loop themselves, so they belong on
 * the GUI thread. median() and printLine() turn collected samples into a report line.
 */
#include "FrameTimer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QHash>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>

namespace FrameTimer {

namespace {

// Sits on qApp, so it sees the events of other windows too and has to pick out those of the
// watched one; paints of a popup do not count.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* window) : watchedWindow(window) {}
    void waitForFrameEnd() {
        // The paints of one frame are delivered together; a zero timer queued after the
        // first of them runs once the whole frame has been drawn and flushed.
        QEventLoop frameEnd;
        QTimer::singleShot(0, &frameEnd, &QEventLoop::quit);
        frameEnd.exec();
    }
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter runs before the widget handles the event, so `painted` means that drawing is
        // about to start, not that it is over; hence waitForFrameEnd().
        if (!painted && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == watchedWindow)
            painted = true;
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* watchedWindow;
};

} // namespace

double toFrame(QWidget* window, const std::function<void()>& action) {
    PaintWatch watch(window);
    // Installed before the action, so a paint that happens inside action() counts too.
    qApp->installEventFilter(&watch);
    QElapsedTimer timer;
    timer.start();
    action();
    bool done = false;
    while (!done && timer.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        if (watch.painted) {
            watch.waitForFrameEnd();
            done = true;
        }
    }
    const double ms = done ? double(timer.nsecsElapsed()) / 1e6 : -1;
    qApp->removeEventFilter(&watch);
    return ms;
}

namespace {

// Where every shown widget of the window stands: what a frame draws.
using Scene = QHash<const QWidget*, QRect>;
// Only positions and sizes go in, so a frame with the final layout counts as whole even if a text
// changes later. The pointers serve as keys and are not followed afterwards; a widget deleted
// meanwhile merely makes the scenes differ.
Scene sceneOf(QWidget* window) {
    Scene scene;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isVisible())
            scene.insert(w, QRect(w->mapTo(window, QPoint(0, 0)), w->size()));
    }
    return scene;
}

// Each frame is the window's update request: the scene it draws is taken as it starts,
// and its end once it has painted and flushed.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget* window, const QElapsedTimer& clock) : watchedWindow(window), timer(clock) {}
    QVector<Scene> scenes;
    QVector<double> ends;
    qint64 taking = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        // inFrame lets a nested update request go the normal way instead of counting as a frame of
        // its own.
        if (watched != watchedWindow || event->type() != QEvent::UpdateRequest || inFrame)
            return QObject::eventFilter(watched, event);
        QElapsedTimer look;
        look.start();
        const Scene scene = sceneOf(watchedWindow);
        // Time spent on looking is added up and taken off the frame ends: a clock of 48 ms with 3
        // ms of looking gives 45.
        taking += look.nsecsElapsed();
        painted = false;
        inFrame = true;
        // Delivers the event here, through QObject, where event() is public, so that the code
        // below runs once the frame is drawn. Returning true then keeps Qt from delivering it a
        // second time.
        watched->event(event);
        inFrame = false;
        // An update request that painted nothing is no frame. Both lists grow together, so one
        // index fits both.
        if (painted) {
            scenes << scene;
            ends << double(timer.nsecsElapsed() - taking) / 1e6;
        }
        return true;
    }

private:
    QWidget* watchedWindow;
    // A reference, because the clock starts after this object is built; it has to outlive the
    // object.
    const QElapsedTimer& timer;
    bool painted = false;
    bool inFrame = false;
};

} // namespace

Frames toWholeFrame(QWidget* window, const std::function<void()>& action) {
    QElapsedTimer timer;
    FrameWatch watch(window, timer);
    qApp->installEventFilter(&watch);
    timer.start();
    action();
    QElapsedTimer quiet;
    quiet.start();
    int seen = 0;
    while (timer.elapsed() < 60000 && (watch.ends.isEmpty() || quiet.elapsed() < 300)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
        if (watch.ends.size() != seen) {
            seen = watch.ends.size();
            quiet.restart();
        }
    }
    qApp->removeEventFilter(&watch);
    Frames frames;
    if (watch.ends.isEmpty())
        return frames;
    frames.first = watch.ends.first();
    const Scene settled = sceneOf(window);
    // Stays at the last frame if no scene matches. With ends 40, 70 and 120 and the settled layout
    // first seen in the second frame, first is 40 and whole is 70.
    frames.whole = watch.ends.last();
    for (int i = 0; i < watch.scenes.size(); ++i) {
        if (watch.scenes.at(i) == settled) {
            frames.whole = watch.ends.at(i);
            break;
        }
    }
    return frames;
}

void settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    // Runs at least one pass, so settle(0) still handles pending events.
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    while (timer.elapsed() < ms);
}

int repeats(int argc, char* argv[], int fallback) {
    // A --repeat without a value gives the fallback; 0 or a word gives 1.
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--repeat") == 0)
            return std::max(1, atoi(argv[i + 1]));
    }
    return fallback;
}

// Sorts its own copy, so the caller's order stays. An even count averages the middle two: 1, 2, 3,
// 4 give 2.5.
double median(QVector<double> samples) {
    if (samples.isEmpty())
        return -1;
    std::sort(samples.begin(), samples.end());
    const int n = samples.size();
    return n % 2 ? samples.at(n / 2) : (samples.at(n / 2 - 1) + samples.at(n / 2)) / 2;
}

void printLine(const QString& measure, const QVector<double>& samples, const QVector<double>& reference) {
    const double value = median(samples);
    const double base = median(reference);
    // An empty reference has the median -1; the ratio is then printed as 0.00.
    const double ratio = base > 0 ? value / base : 0;
    std::printf("%s | %.1f | %.1f | %.2f\n", qPrintable(measure), value, base, ratio);
    std::fflush(stdout);
}

} // namespace FrameTimer
