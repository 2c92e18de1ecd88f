/*
 * Shows one stored tip as a page and passes its two buttons on as signals: home names the
 * mock-test list as the target, continue asks for the next page.
 */
#include "MockTestIntro.h"
#include "MainMenu.h"

#include "MockTestLayout.h"
#include "MockTestStore.h"
#include "WidgetCommon.h"
#include "ui_MockTestIntro.h"

MockTestIntro::MockTestIntro(int tips_id, int type, QWidget* parent)
    : BaseSesson(parent), ui(new Ui::MockTestIntro) {
    ui->setupUi(this);
    // The type is used only here, to fill in the text, and is not kept.
    ui->text_intro->setHtml(
        formatIntroHtml(MockTestLayout::fillIntroText(MockTestStore::tipText(tips_id), type)));
    ui->text_intro->setStyleSheet(QStringLiteral("color:black;"));
    connect(ui->button_continue, &QPushButton::clicked, this, &MockTestIntro::actionContinue);
    connect(ui->button_home, &QPushButton::clicked, this, &MockTestIntro::actionHome);
}

MockTestIntro::~MockTestIntro() = default;

// The section label is ignored; only the test name is shown.
void MockTestIntro::setTitle(QString title, QString) {
    ui->label_test_name->setText(title);
}

void MockTestIntro::actionHome() {
    emit changeIndex(MainMenu::MockList);
}

void MockTestIntro::actionContinue() {
    emit nextIndex();
}
