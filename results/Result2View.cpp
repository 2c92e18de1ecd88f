#include "Result2View.h"

Result2View::Result2View(QWidget* parent) : QWidget(parent) {}

void Result2View::setQuestionTypeSet(int, Question*) {}

void Result2View::reflash() {}
