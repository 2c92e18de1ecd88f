/*
 * Shows its form as designed and adds no behaviour.
 */
#include "PauseView.h"

#include "ui_PauseView.h"

PauseView::PauseView(QWidget* parent) : QWidget(parent), ui(new Ui::PauseView) {
    ui->setupUi(this);
}

PauseView::~PauseView() = default;
