#include "MessageForEnd.h"

#include "ui_MessageForEnd.h"

#include <QLayout>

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
    // A wider font than the one the window was drawn for wraps the message into more
    // lines; the window then grows downwards rather than cutting the question off.
    const int needed = layout()->totalHeightForWidth(width);
    setFixedHeight(qMax(DesignedHeight, needed));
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
