#include "SingleSessonView.h"

SingleSessonView::SingleSessonView(QWidget* parent) : QWidget(parent) {}

void SingleSessonView::initBySetAndIndex(int*, int, int, int) {}
