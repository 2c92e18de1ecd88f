#include "MessageForEnd.h"

#include "ui_MessageForEnd.h"

MessageForEnd::MessageForEnd(QWidget* parent) : QDialog(parent), ui(new Ui::MessageForEnd) {
    ui->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(ui->button_exit, &QPushButton::clicked, this, &MessageForEnd::actionExit);
}

MessageForEnd::~MessageForEnd() = default;

void MessageForEnd::setMessage(QString title, QString text, int width) {
    setFixedWidth(width);
    ui->title->setText(title);
    ui->Content->setText(text);
    ui->icon->setStyleSheet(QStringLiteral("background:url(:/ui/ui/waring.png)"));
}

void MessageForEnd::on_OkBtn_clicked() {
    emit send(true);
    close();
}

void MessageForEnd::on_NoBtn_clicked() {
    emit send(false);
    close();
}

void MessageForEnd::actionExit() {
    close();
}
