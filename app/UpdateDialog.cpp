#include "UpdateDialog.h"

UpdateDialog::UpdateDialog(QWidget* parent) : QDialog(parent) {}

void UpdateDialog::checkUpdate(QString type)
{
    Q_UNUSED(type)
    deleteLater();
}
