#include "ReviewQuestionView.h"

ReviewQuestionView::ReviewQuestionView(QWidget* parent) : QWidget(parent) {}

void ReviewQuestionView::refresh() {}
