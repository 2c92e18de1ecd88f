/*
 * Wires a built form's children to slots by object name, so finishForm must follow setupUi.
 */
#include "QRFormView.h"

QRFormView::QRFormView(QWidget* parent) : QWidget(parent) {}

void QRFormView::finishForm() {
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(Qt::SplashScreen);
}

void QRFormView::on_myPushBtn_clicked() {
    hide();
}
