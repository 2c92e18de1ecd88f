/*
 * A button that reports clicks and pointer moves together with the ids it was built with.
 */
#include "PushBtnCtrl.h"

#include <QMouseEvent>
#include <cmath>

// Nearest whole pixel, a half going up.
static int wholePixel(qreal v) {
    // floor keeps negatives right where a plain cast would cut towards zero: -1.2 gives -1, -1.7
    // gives -2.
    return int(std::floor(v + 0.5));
}

PushBtnCtrl::PushBtnCtrl(QWidget* parent, int TestId, int CategoryId, QString text)
    : QPushButton(parent), TestId(TestId), CategoryId(CategoryId) {
    connect(this, &QPushButton::clicked, this, &PushBtnCtrl::PushBtnClicked);
    setFont(QFont(QStringLiteral("Arial"), 16));
    setText(text);
    setMouseTracking(true);
}

void PushBtnCtrl::PushBtnClicked() {
    emit BtnClicked(TestId, CategoryId);
}

void PushBtnCtrl::mouseMoveEvent(QMouseEvent* event) {
    const int x = wholePixel(event->localPos().x());
    const int y = wholePixel(event->localPos().y());
    // The outer rim counts as outside, so a leave is sent before the pointer quits a 200 x 60
    // button.
    if (x < 6 || x > 194 || y < 6 || y > 54) {
        emit myMouseLeave(TestId);
        return;
    }
    // Screen less local position is the button's own corner: 700 on screen and 40 inside send 660.
    emit myMouseMove(TestId, wholePixel(event->screenPos().x()) - x, wholePixel(event->screenPos().y()) - y);
}
