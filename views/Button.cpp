/*
 * Sizes a calculator key.
 */
#include "Button.h"

Button::Button(const QString& text, QWidget* parent) : QToolButton(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setText(text);
}

QSize Button::sizeHint() const {
    QSize size = QToolButton::sizeHint();
    size.rheight() += 20;
    // Uses the height already raised by 20, so a 30 by 22 hint becomes 42 by 42.
    size.rwidth() = qMax(size.width(), size.height());
    return size;
}
