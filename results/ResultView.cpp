/*
 * Reports one mock test: its essay and its section tables share a stack, and a row of buttons
 * picks the visible one. setMockTestId loads everything at once, then initScore adds up the
 * tables' tallies, so switching sections later reads nothing. As on the practice report, a fill
 * raises a flag that spares the next reflash a refresh of the marks.
 */
#include "ResultView.h"
#include "MainMenu.h"
#include "ui_ResultView.h"

#include "BusyCursor.h"
#include "MockTestLayout.h"
#include "ReportFrame.h"
#include "ResultInfo.h"
#include "ResultStore.h"
#include "ResultWriting.h"

#include <QButtonGroup>
#include <QStackedWidget>

ResultView::ResultView(QWidget* parent) : MenuPage(parent), ui(new Ui::ResultView) {
    ui->setupUi(this);
    typeGroup = new QButtonGroup(this);
    QPushButton* const buttons[] = {ui->button_type_0, ui->button_type_1, ui->button_type_2,
                                    ui->button_type_3, ui->button_type_4};
    // The button id doubles as the stack index: 0 is the essay, 1 to 4 are the section tables.
    // actionChange passes it on unchecked, so this order must match the one in initPages.
    for (int id = 0; id < 5; ++id)
        typeGroup->addButton(buttons[id], id);
    connect(ui->button_home, &QPushButton::clicked, this, &ResultView::actionHome);
    connect(typeGroup, &QButtonGroup::idClicked, this, &ResultView::actionChange);
    initPages();
}

ResultView::~ResultView() = default;

void ResultView::aboutToShow() {
    reflash();
}

void ResultView::initPages() {
    pageStack = new QStackedWidget(this);
    writingPage = new ResultWriting(pageStack);
    pageStack->addWidget(writingPage);
    // The reference to the pointer lets the loop store each new table in the member array. The
    // stack index of table s is s + 1, since the essay was added first.
    for (ResultInfo*& table : sectionTables) {
        table = new ResultInfo(pageStack);
        connect(table, &ResultInfo::reviewBySetAndIndex, this, &ResultView::goToReview);
        pageStack->addWidget(table);
    }
    pageStack->setCurrentIndex(0);
    ReportFrame::appendInnerStack(ui->verticalLayout, pageStack);
}

void ResultView::setMockTestId(int id) {
    // Lives to the end of the method, so the wait cursor covers all the reads below.
    const BusyCursor busy;
    mockTestId = id;
    QString name;
    // A failed read is told by the store.
    ResultStore::mockTestName(id, name);
    ui->label_title->setText(name);
    ui->button_type_1->setText(tr("2-Verbal"));
    ui->button_type_2->setText(tr("3-Quant"));
    ui->button_type_3->setText(tr("4-Verbal"));
    ui->button_type_4->setText(tr("5-Quant"));
    writingPage->initData(id, MockTestLayout::essay().qNo);
    for (int s = 0; s < MockTestLayout::SectionCount; ++s)
        sectionTables[s]->initData(id, MockTestLayout::section(s).qNo, MockTestLayout::section(s).count);
    // Must come after the loop, as it reads the tallies that the loop has just filled.
    initScore();
    filledForShowing = true;
}

void ResultView::reflash() {
    // A report handed over just now is filled already; back from a review, only notebook
    // flags and notes can have changed.
    if (filledForShowing) {
        filledForShowing = false;
        return;
    }
    for (ResultInfo* table : sectionTables)
        table->refreshMarks();
}

void ResultView::initScore() {
    // The tallies are summed first and the scaled scores taken from the sum, not added up from
    // scores per section.
    ScoreReport report;
    for (ResultInfo* table : sectionTables)
        report += table->report();
    ReportFrame::showCategoryLines({ui->vt, ui->vs, ui->vr, ui->mc, ui->ma, ui->ne, ui->qc, ui->di}, report);
    ui->verbal->setNum(report.verbalScaled());
    ui->quant->setNum(report.quantScaled());
    ui->total->setNum(report.totalScaled());
}

void ResultView::actionHome() {
    emit changeIndex(MainMenu::MockList);
}

void ResultView::actionChange(int index) {
    pageStack->setCurrentIndex(index);
}

void ResultView::goToReview(int* id, int index, int num) {
    emit reviewBySetAndIndex(id, index, num, MainMenu::MockReport);
    emit changeIndex(MainMenu::SingleReview);
}

void ResultView::resizeEvent(QResizeEvent*) {
    // On an 800 x 600 page the ratio is 0.75, above 0.6, so the box fills the page; the score
    // block is then fitted to that width.
    ReportFrame::placeContentBox(ui->mainwidget, size());
    ReportFrame::fitScoreBlock(ui->widget_2, ui->mainwidget->width());
    updateGeometry();
}
