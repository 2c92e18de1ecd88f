#include "MockTestMainView.h"

MockTestMainView::MockTestMainView(QWidget* parent) : QWidget(parent) {}

void MockTestMainView::setMockTestId(int, int) {}
