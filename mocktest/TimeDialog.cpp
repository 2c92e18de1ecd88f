/*
 * Two exclusive buttons feed chosen, and Continue sends it out through m_mode and closes the
 * dialog.
 */
#include "TimeDialog.h"

#include "ui_TimeDialog.h"

#include <QButtonGroup>

TimeDialog::TimeDialog(QWidget* parent) : QDialog(parent), ui(new Ui::TimeDialog) {
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    modeGroup = new QButtonGroup(this);
    modeGroup->addButton(ui->yesButton, 0);
    modeGroup->addButton(ui->noButton, 1);
    modeGroup->setExclusive(true);
    // Checking a button in code does not emit idClicked, so chosen is set by hand to match.
    ui->yesButton->setChecked(true);
    chosen = 0;
    connect(modeGroup, &QButtonGroup::idClicked, this, &TimeDialog::modeSelect);
    connect(ui->Continue, &QPushButton::clicked, this, &TimeDialog::saveMode);
}

TimeDialog::~TimeDialog() = default;

void TimeDialog::modeSelect(int mode) {
    if (mode == 0 || mode == 1)
        chosen = mode;
}

void TimeDialog::saveMode() {
    emit m_mode(chosen);
    close();
}
