/*
 * Builds the form and destroys it where its type is complete.
 */
#include "HelpDialog.h"

#include "ui_HelpDialog.h"

HelpDialog::HelpDialog(QWidget* parent) : QDialog(parent), ui(new Ui::HelpDialog) {
    ui->setupUi(this);
}

HelpDialog::~HelpDialog() = default;
