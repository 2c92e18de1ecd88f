#pragma once

#include "Common.h"

#include <QString>

// Shared helpers of the widgets.

class QWidget;

QString formatPassageHtml(QString text);
QString formatIntroHtml(QString text);
QString checkBoxStyleSheet();
QString radioButtonStyleSheet();

// Places a window of its own (a note, a report, a dialog without a parent) centred over
// the program's main window, inside the screen; over the screen when no main window shows.
void centreOverMainWindow(QWidget* window);
