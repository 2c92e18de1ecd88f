#include "ExamClock.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

ExamClock::ExamClock(QWidget* page_, QLabel* label_) : page(page_), label(label_) {}

ExamClock::~ExamClock() = default;

void ExamClock::create(int limitSeconds, const std::function<void()>& onTick) {
    discard();
    timer = new QTimer(page);
    timer->setInterval(1000);
    count = SectionClock(limitSeconds);
    connection = QObject::connect(timer, &QTimer::timeout, page, onTick);
}

void ExamClock::start() {
    if (timer)
        timer->start();
}

void ExamClock::stop() {
    if (!timer)
        return;
    timer->stop();
    QObject::disconnect(connection);
}

void ExamClock::discard() {
    stop();
    delete timer;
    timer = nullptr;
}

bool ExamClock::running() const {
    return timer && timer->isActive();
}

bool ExamClock::tick() {
    // A tick already queued when the clock was stopped counts nothing.
    if (!running())
        return false;
    // The top-level window is the main window for every page a runner shows.
    if (count.tick(!page->window()->isMinimized()))
        return true;
    label->setText(count.remainingText());
    return false;
}

void ExamClock::setHidden(bool hidden) {
    label->setStyleSheet(hidden ? QStringLiteral("color:rgb(209,228,239);")
                                : QStringLiteral("color:rgb(0,0,0);"));
}
