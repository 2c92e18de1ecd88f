/*
 * The default aboutToShow is empty, for pages with nothing to reread.
 */
#include "MenuPage.h"

MenuPage::MenuPage(QWidget* parent) : QWidget(parent) {}

void MenuPage::aboutToShow() {}
