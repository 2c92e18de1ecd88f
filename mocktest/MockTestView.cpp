#include "MockTestView.h"

MockTestView::MockTestView(QWidget* parent) : QWidget(parent) {}

void MockTestView::refresh() {}
