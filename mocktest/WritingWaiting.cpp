/*
 * Shows the test name and turns a click on Continue into nextIndex; the section title passed to
 * setTitle is ignored.
 */
#include "WritingWaiting.h"

#include "ui_WritingWaiting.h"

WritingWaiting::WritingWaiting(QWidget* parent) : BaseSesson(parent), ui(new Ui::WritingWaiting) {
    ui->setupUi(this);
    connect(ui->button_continue, &QPushButton::clicked, this, &WritingWaiting::actionContinue);
}

WritingWaiting::~WritingWaiting() = default;

void WritingWaiting::setTitle(QString title, QString) {
    ui->label_test_name->setText(title);
}

void WritingWaiting::actionContinue() {
    emit nextIndex();
}
