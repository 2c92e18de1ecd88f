#include "MockTestIntro.h"

#include "MockTestLayout.h"
#include "WidgetCommon.h"
#include "ui_MockTestIntro.h"

#include <QSqlQuery>
#include <QVariant>

MockTestIntro::MockTestIntro(int tips_id, int type, QWidget* parent)
    : BaseSesson(parent), ui(new Ui::MockTestIntro) {
    ui->setupUi(this);
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT * FROM TQB_TIPS_INFO WHERE tips_id = ?"));
    query.addBindValue(tips_id);
    QString text;
    if (query.exec() && query.next())
        text = query.value(1).toString();
    ui->text_intro->setHtml(formatIntroHtml(MockTestLayout::fillIntroText(text, type)));
    ui->text_intro->setStyleSheet(QStringLiteral("color:black;"));
    connect(ui->button_continue, &QPushButton::clicked, this, &MockTestIntro::actionContinue);
    connect(ui->button_home, &QPushButton::clicked, this, &MockTestIntro::actionHome);
}

MockTestIntro::~MockTestIntro() = default;

void MockTestIntro::setTitle(QString title, QString) {
    ui->label_test_name->setText(title);
}

void MockTestIntro::actionHome() {
    emit changeIndex(1);
}

void MockTestIntro::actionContinue() {
    emit nextIndex();
}
