/*
 * Turns resize events into a signal; receivers read the size themselves.
 */
#include "FitLabel.h"

FitLabel::FitLabel(QWidget* parent) : QLabel(parent) {}

void FitLabel::resizeEvent(QResizeEvent* event) {
    Q_UNUSED(event)
    emit labelSizeChange();
}
