/*
 * Wraps a designer form, destroyed here where its type is complete.
 */
#include "LoadingDialog.h"

#include "ui_LoadingDialog.h"

LoadingDialog::LoadingDialog(QWidget* parent) : QWidget(parent), ui(new Ui::LoadingDialog) {
    ui->setupUi(this);
}

LoadingDialog::~LoadingDialog() = default;
