/*
 * Shows the mock-test table and turns a choice made in it into a page change. A test to take
 * passes from goToTestById through goToTest to start, which stores the mode, announces the test
 * and then asks for the runner page; a result goes straight through goToResultById. testId carries
 * the chosen test between those steps, so it must be set before goToTest or start runs.
 */
#include "MockTestView.h"
#include "MainMenu.h"

#include "MessageBox.h"
#include "MockTestInfo.h"
#include "MockTestStore.h"
#include "TimeDialog.h"
#include "ui_MockTestView.h"

MockTestView::MockTestView(QWidget* parent) : MenuPage(parent), ui(new Ui::MockTestView) {
    ui->setupUi(this);
    table = new MockTestInfo(this);
    table->setObjectName(QStringLiteral("table"));
    ui->layout_table->addWidget(table);
    connect(table, &MockTestInfo::setCurrentId, this, &MockTestView::goToTestById);
    connect(table, &MockTestInfo::setResultId, this, &MockTestView::goToResultById);
    connect(ui->button_help, &QPushButton::clicked, this, &MockTestView::actionHelp);
    connect(ui->button_home, &QPushButton::clicked, this, &MockTestView::actionHome);
}

MockTestView::~MockTestView() = default;

void MockTestView::aboutToShow() {
    refresh();
}

void MockTestView::refresh() {
    table->initData();
}

void MockTestView::goToTestById(int id) {
    testId = id;
    goToTest();
}

void MockTestView::goToTest() {
    const StoreResult<int> stored = MockTestStore::mode(testId);
    // A mode that could not be read (the student was told) is not replaced by a guess.
    if (!stored.ok())
        return;
    const int mode = stored.value;
    // Here -1 means no mode is stored yet, so the dialog asks for one. Unless it emits m_mode,
    // nothing is stored and no page change is requested.
    if (mode == -1) {
        TimeDialog dialog;
        connect(&dialog, &TimeDialog::m_mode, this, &MockTestView::start);
        dialog.exec();
        return;
    }
    start(mode);
}

void MockTestView::start(int mode) {
    MockTestStore::setMode(testId, mode);
    // The id and mode go out before the page change, so a directly connected receiver has the test
    // before the runner page is requested.
    emit setMockTestId(testId, mode);
    emit changeIndex(MainMenu::MockRunner);
}

void MockTestView::goToResultById(int id) {
    emit setResultId(id);
    emit changeIndex(MainMenu::MockReport);
}

void MockTestView::actionHelp() {
    MessageBox::help(this);
}

void MockTestView::actionHome() {
    emit changeIndex(MainMenu::Start);
}
