#include "IntroView.h"

IntroView::IntroView(QWidget* parent) : QWidget(parent) {}

void IntroView::refresh() {}
