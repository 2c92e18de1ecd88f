#include "MainMenuView.h"

MainMenuView::MainMenuView(QWidget* parent) : QWidget(parent) {}
