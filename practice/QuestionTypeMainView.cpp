#include "QuestionTypeMainView.h"

QuestionTypeMainView::QuestionTypeMainView(QWidget* parent) : QWidget(parent) {}

void QuestionTypeMainView::setQuestionSet(int*, int) {}
