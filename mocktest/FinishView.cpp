/*
 * Builds the page from its form and adds no behaviour.
 */
#include "FinishView.h"

#include "ui_FinishView.h"

FinishView::FinishView(QWidget* parent) : QWidget(parent), ui(new Ui::FinishView) {
    ui->setupUi(this);
}

FinishView::~FinishView() = default;
