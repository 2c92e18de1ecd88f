/*
 * Sets a wait cursor on construction; destruction queues its removal as a zero timer.
 */
#include "BusyCursor.h"

#include <QApplication>
#include <QTimer>

BusyCursor::BusyCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() {
    QTimer::singleShot(0, qApp, [] { QApplication::restoreOverrideCursor(); });
}
