#include "ResultView.h"

ResultView::ResultView(QWidget* parent) : QWidget(parent) {}

void ResultView::setMockTestId(int) {}

void ResultView::reflash() {}
