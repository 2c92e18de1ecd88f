/*
 * Presents one practice quiz as either an essay or a result table, stacked at index 0 and 1. The
 * table is filled from the quiz's own records or from the store, and the score labels are then
 * read from its tallies, so initScore must follow the fill. A fill of the table raises a flag that
 * the next reflash consumes instead of refreshing the marks.
 */
#include "Result2View.h"
#include "MainMenu.h"
#include "ui_Result2View.h"

#include "BusyCursor.h"
#include "ReportFrame.h"
#include "ResultInfo.h"
#include "ResultStore.h"
#include "ResultWriting.h"

#include <QStackedWidget>

Result2View::Result2View(QWidget* parent) : MenuPage(parent), ui(new Ui::Result2View) {
    ui->setupUi(this);
    connect(ui->button_home, &QPushButton::clicked, this, &Result2View::actionHome);
    initPages();
}

Result2View::~Result2View() = default;

void Result2View::aboutToShow() {
    reflash();
}

void Result2View::initPages() {
    pageStack = new QStackedWidget(this);
    writingPage = new ResultWriting(pageStack);
    pageStack->addWidget(writingPage);
    resultTable = new ResultInfo(pageStack);
    pageStack->addWidget(resultTable);
    connect(resultTable, &ResultInfo::reviewBySetAndIndex, this, &Result2View::goToReview);
    ReportFrame::appendInnerStack(ui->verticalLayout, pageStack);
}

void Result2View::setQuestionTypeSet(int total, Question* q) {
    const BusyCursor busy;
    pageStack->setCurrentIndex(1);
    resultTable->initSetData(total, q);
    initScore();
    filledForShowing = true;
}

void Result2View::reflash() {
    // The quiz handed over just now is listed already; back from a review, only notebook
    // flags and notes can have changed.
    if (filledForShowing) {
        filledForShowing = false;
        return;
    }
    resultTable->refreshMarks();
}

void Result2View::initScore() {
    const ScoreReport& report = resultTable->report();
    ReportFrame::showCategoryLines({ui->vt, ui->vs, ui->vr, ui->mc, ui->ma, ui->ne, ui->qc, ui->di}, report);
    ui->verbal->setText(report.verbalLine());
    ui->quant->setText(report.quantLine());
    ui->total->setText(report.totalLine());
}

void Result2View::actionHome() {
    emit changeIndex(MainMenu::PracticeSetUp);
}

void Result2View::goToReview(int* id, int index, int num) {
    // The questions go out ahead of the page change, so a directly connected receiver holds them
    // before the switch.
    emit reviewBySetAndIndex(id, index, num, MainMenu::QuizReport);
    emit changeIndex(MainMenu::SingleReview);
}

void Result2View::setQuestionTypeId(int id, int group) {
    QString name, code;
    // A failed read is told by the store.
    ResultStore::questionType(id, name, code);
    // The name is inserted last, so a sequence like %1 inside it is not taken for a placeholder.
    ui->label_title->setText(QStringLiteral("Group %1 of %2").arg(group).arg(name));
    if (code != QLatin1String("W")) {
        pageStack->setCurrentIndex(1);
        // Type and group fold into one number: id 12 with group 3 reads q_from 1203, at most 20
        // rows.
        resultTable->initData(id * 100 + group, 1, 20);
        initScore();
        filledForShowing = true;
    } else {
        pageStack->setCurrentIndex(0);
        writingPage->initData(id * 100 + group, 1);
    }
}

void Result2View::resizeEvent(QResizeEvent*) {
    // The box comes first because the score block is fitted to its new width: a 1000 x 500 page
    // gives a box 833 wide at x 83.
    ReportFrame::placeContentBox(ui->mainwidget, size());
    ReportFrame::fitScoreBlock(ui->widget_2, ui->mainwidget->width());
    updateGeometry();
}
