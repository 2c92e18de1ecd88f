/*
 * Builds the shop popup; the destructor sits here because unique_ptr needs the complete Ui type.
 */
#include "TaoBaoQRFormView.h"

#include "ui_TaoBaoQRFormView.h"

TaoBaoQRFormView::TaoBaoQRFormView(QWidget* parent) : QRFormView(parent), ui(new Ui::TaoBaoQRFormView) {
    ui->setupUi(this);
    finishForm();
}

TaoBaoQRFormView::~TaoBaoQRFormView() = default;
