#include "SummitDialog.h"

#include "ui_SummitDialog.h"

SummitDialog::SummitDialog(QWidget* parent)
    : QDialog(parent), ui(new Ui::SummitDialog), examType(QStringLiteral(SOFTWARE_TYPE))
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
}

SummitDialog::~SummitDialog() = default;

void SummitDialog::setQuestion(Question q)
{
    question = q;
}

void SummitDialog::actionSummit() {}

void SummitDialog::actionExit()
{
    close();
}
