#pragma once

#include <QString>
#include <QVector>
#include <functional>

class QWidget;

// Times what a student feels: from an action to the end of the first frame that the
// window draws after it.
namespace FrameTimer {

// Runs `action`, then the event loop until a widget of `window` has been painted and
// the frame is finished (a zero timer after the first paint); milliseconds, or -1 when
// nothing was drawn within 60 s.
double toFrame(QWidget* window, const std::function<void()>& action);
// What a student sees after an action: the end of the first frame, and the end of the
// first frame that shows the page whole, every widget shown where it still stands once
// nothing has been drawn for a while (as the frame's first paint found them); both in
// milliseconds, -1 when nothing was drawn within 60 s.
struct Frames {
    double first = -1;
    double whole = -1;
};
Frames toWholeFrame(QWidget* window, const std::function<void()>& action);
// Lets pending events and paints run out, so that the next timing starts calm.
void settle(int ms = 30);

// The repeat count: `--repeat N` on the command line, else `fallback`.
int repeats(int argc, char* argv[], int fallback);
double median(QVector<double> samples);
// "measure | median ms | reference median ms | ratio"; `unit` replaces "ms" when set.
void printLine(const QString& measure, const QVector<double>& samples, const QVector<double>& reference);

} // namespace FrameTimer
