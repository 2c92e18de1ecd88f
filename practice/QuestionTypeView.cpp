#include "QuestionTypeView.h"

QuestionTypeView::QuestionTypeView(QWidget* parent) : QWidget(parent) {}

void QuestionTypeView::reflash() {}
