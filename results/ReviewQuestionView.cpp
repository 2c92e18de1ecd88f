/*
 * Hosts one ReviewQuestionInfo table and relays its review requests as page signals. Each
 * aboutToShow() has the table load its data again through refresh(), so the list is not carried
 * over from the last visit.
 */
#include "ReviewQuestionView.h"
#include "MainMenu.h"
#include "ui_ReviewQuestionView.h"

#include "MessageBox.h"
#include "ReviewQuestionInfo.h"

ReviewQuestionView::ReviewQuestionView(QWidget* parent) : MenuPage(parent), ui(new Ui::ReviewQuestionView) {
    ui->setupUi(this);
    table = new ReviewQuestionInfo(this);
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ui->layout_table->addWidget(table);
    connect(ui->button_help, &QPushButton::clicked, this, &ReviewQuestionView::actionHelp);
    connect(ui->button_home, &QPushButton::clicked, this, &ReviewQuestionView::actionHome);
    connect(table, &ReviewQuestionInfo::reviewBySetAndIndex, this, &ReviewQuestionView::goToReview);
}

ReviewQuestionView::~ReviewQuestionView() = default;

void ReviewQuestionView::aboutToShow() {
    refresh();
}

void ReviewQuestionView::refresh() {
    table->initData();
}

void ReviewQuestionView::actionHelp() {
    MessageBox::help(this);
}

void ReviewQuestionView::actionHome() {
    emit changeIndex(MainMenu::Start);
}

// The list goes out before the page change, so a directly connected review page is filled before
// it appears. ids still points into the table's own storage.
void ReviewQuestionView::goToReview(int* ids, int index, int num) {
    emit reviewBySetAndIndex(ids, index, num, MainMenu::Notebook);
    emit changeIndex(MainMenu::SingleReview);
}
