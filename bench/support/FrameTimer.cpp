#include "FrameTimer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>

namespace FrameTimer {

namespace {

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
QImage onScreen(QWidget* window) {
    // The window system's pixels where it can give them (as drawn and flushed), else the
    // backing store's.
    return window->screen()->grabWindow(window->winId()).toImage();
}
} // namespace

Frames toWholeFrame(QWidget* window, const std::function<void()>& action) {
    PaintWatch watch(window);
    qApp->installEventFilter(&watch);
    QElapsedTimer timer;
    timer.start();
    action();
    // Each frame's end and picture; the time taken by the pictures is not the program's.
    QVector<double> ends;
    QVector<QImage> pictures;
    qint64 grabbing = 0;
    QElapsedTimer quiet;
    quiet.start();
    while (timer.elapsed() < 60000 && (ends.isEmpty() || quiet.elapsed() < 300) && ends.size() < 20) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
        if (!watch.painted)
            continue;
        watch.waitForFrameEnd();
        ends << double(timer.nsecsElapsed() - grabbing) / 1e6;
        QElapsedTimer grab;
        grab.start();
        pictures << onScreen(window);
        grabbing += grab.nsecsElapsed();
        watch.painted = false;
        quiet.restart();
    }
    qApp->removeEventFilter(&watch);
    Frames frames;
    if (ends.isEmpty())
        return frames;
    frames.first = ends.first();
    settle(50);
    const QImage settled = onScreen(window);
    frames.whole = ends.last();
    for (int i = 0; i < pictures.size(); ++i) {
        if (pictures.at(i) == settled) {
            frames.whole = ends.at(i);
            break;
        }
    }
    return frames;
}

void settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    while (timer.elapsed() < ms);
}

int repeats(int argc, char* argv[], int fallback) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--repeat") == 0)
            return std::max(1, atoi(argv[i + 1]));
    }
    return fallback;
}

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
    const double ratio = base > 0 ? value / base : 0;
    std::printf("%s | %.1f | %.1f | %.2f\n", qPrintable(measure), value, base, ratio);
    std::fflush(stdout);
}

} // namespace FrameTimer
