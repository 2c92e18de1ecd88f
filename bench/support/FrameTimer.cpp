#include "FrameTimer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>

namespace FrameTimer {

namespace {

class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* window) : watchedWindow(window) {}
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
    // The paints of one frame are delivered together; a zero timer queued after the
    // first of them runs once the whole frame has been drawn and flushed.
    bool done = false;
    while (!done && timer.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        if (watch.painted) {
            QEventLoop frameEnd;
            QTimer::singleShot(0, &frameEnd, &QEventLoop::quit);
            frameEnd.exec();
            done = true;
        }
    }
    const double ms = done ? double(timer.nsecsElapsed()) / 1e6 : -1;
    qApp->removeEventFilter(&watch);
    return ms;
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
