/*
 * Builds the service account popup, calling finishForm after setupUi because it connects children
 * by name.
 */
#include "WeiXinQRFormView.h"

#include "ui_WeiXinQRFormView.h"

WeiXinQRFormView::WeiXinQRFormView(QWidget* parent) : QRFormView(parent), ui(new Ui::WeiXinQRFormView) {
    ui->setupUi(this);
    finishForm();
}

WeiXinQRFormView::~WeiXinQRFormView() = default;
