#include "ResultView.h"
#include "MainMenu.h"
#include "ui_ResultView.h"

#include "BusyCursor.h"
#include "ReportFrame.h"
#include "ResultInfo.h"
#include "ResultStore.h"
#include "ResultWriting.h"

#include <QButtonGroup>
#include <QStackedWidget>

namespace {

constexpr int verbalScoreTable[28] = {130, 131, 133, 135, 136, 138, 139, 141, 142, 144, 145, 148, 149, 151,
                                      152, 154, 155, 158, 159, 160, 160, 163, 165, 167, 168, 169, 170, 170};
constexpr int quantScoreTable[28] = {130, 132, 134, 136, 138, 140, 141, 142, 143, 144, 145, 146, 147, 148,
                                     149, 151, 152, 153, 154, 155, 156, 157, 158, 160, 164, 166, 168, 170};

// First q_no and question count of the four sections.
constexpr int sections[4][2] = {{2, 12}, {14, 12}, {26, 15}, {41, 15}};

} // namespace

ResultView::ResultView(QWidget* parent) : MenuPage(parent), ui(new Ui::ResultView) {
    ui->setupUi(this);
    typeGroup = new QButtonGroup(this);
    QPushButton* const buttons[] = {ui->button_type_0, ui->button_type_1, ui->button_type_2,
                                    ui->button_type_3, ui->button_type_4};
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

// A bank with a longer section can count more than 27 right answers: still the top score.
int ResultView::verbalScore(int right) {
    return right < 0 ? 0 : verbalScoreTable[qMin(right, 27)];
}

int ResultView::quantScore(int right) {
    return right < 0 ? 0 : quantScoreTable[qMin(right, 27)];
}

void ResultView::initPages() {
    pageStack = new QStackedWidget(this);
    writingPage = new ResultWriting(pageStack);
    pageStack->addWidget(writingPage);
    for (ResultInfo*& table : sectionTables) {
        table = new ResultInfo(pageStack);
        connect(table, &ResultInfo::reviewBySetAndIndex, this, &ResultView::goToReview);
        pageStack->addWidget(table);
    }
    pageStack->setCurrentIndex(0);
    ReportFrame::appendInnerStack(ui->verticalLayout, pageStack);
}

void ResultView::setMockTestId(int id) {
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
    writingPage->initData(id, 1);
    for (int s = 0; s < 4; ++s)
        sectionTables[s]->initData(id, sections[s][0], sections[s][1]);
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
    int correct[CategoryCount] = {};
    int total[CategoryCount] = {};
    for (ResultInfo* table : sectionTables) {
        ReportFrame::addCounts(correct, table->getScore());
        ReportFrame::addCounts(total, table->getTotal());
    }
    ReportFrame::showCategoryLines({ui->vt, ui->vs, ui->vr, ui->mc, ui->ma, ui->ne, ui->qc, ui->di}, correct,
                                   total);
    int verbalRight = 0, quantRight = 0;
    for (int i = 0; i < CategoryCount; ++i)
        (i < FirstQuantCategory ? verbalRight : quantRight) += correct[i];
    const int verbal = verbalScore(verbalRight);
    const int quant = quantScore(quantRight);
    ui->verbal->setNum(verbal);
    ui->quant->setNum(quant);
    ui->total->setNum(verbal + quant);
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
    ReportFrame::placeContentBox(ui->mainwidget, size());
    ReportFrame::fitScoreBlock(ui->widget_2, ui->mainwidget->width());
    updateGeometry();
}
