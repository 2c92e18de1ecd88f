/*
 * Gives pages empty loaders and a correct count of 0 to override.
 */
#include "BaseSesson.h"

BaseSesson::BaseSesson(QWidget* parent) : QWidget(parent) {}

void BaseSesson::load(int, int, int) {}

void BaseSesson::load(int, int, int, int, int) {}

void BaseSesson::loadSet(int*, int) {}

int BaseSesson::getCorrectCount() {
    return 0;
}
