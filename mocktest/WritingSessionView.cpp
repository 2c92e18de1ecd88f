/*
 * Runs one essay question from reading its row to leaving the page. load fetches the row, builds a
 * fresh editor and confirmation page, and arms the clock, which calls updateTime. Edits go through
 * saveDelay to saveChangedEssay, and the page's essay writes meet in saveEssay, which stores text
 * and seconds together. load has to come before any call that shows a page, because pageStack is
 * null until then.
 */
#include "WritingSessionView.h"
#include "MainMenu.h"

#include "EssayForm.h"
#include "ExamClock.h"
#include "MockTestLayout.h"
#include "MockTestStore.h"
#include "PauseView.h"
#include "QuestionStore.h"
#include "QuestionTools.h"
#include "SaveDelay.h"
#include "WritingContentView.h"
#include "ui_WritingSessionView.h"

#include <QStackedWidget>

WritingSessionView::WritingSessionView(QWidget* parent) : BaseSesson(parent), ui(new Ui::WritingSessionView) {
    ui->setupUi(this);
    clock = std::make_unique<ExamClock>(this, ui->label_timer);
    // A pause in the typing saves; so does typing on, at the latest every SaveEveryMs.
    saveDelay = std::make_unique<SaveDelay>(SavePauseMs, SaveEveryMs, [this] { saveChangedEssay(); });
}

WritingSessionView::~WritingSessionView() = default;

bool WritingSessionView::clockRunning() const {
    return clock->running();
}

int WritingSessionView::elapsedSeconds() const {
    return clock->second();
}

void WritingSessionView::load(int q_from, int q_no, int mode_) {
    testId = q_from;
    questionNo = q_no;
    const StoreResult<Question> read = QuestionStore::loadByNo(q_from, q_no);
    // An essay that could not be read is not overwritten by the empty editor.
    readFailed = !read.ok();
    question = read.value;
    mode = mode_;
    ui->button_help->setChecked(!question.q_note.isEmpty());
    initContent();
    if (!question.q_y_ans.isEmpty())
        contentView->setEssayText(EssayForm::toPlain(question.q_y_ans));
    // The baseline is read back from the editor, not taken from the record, so a difference made
    // by the conversion to plain text does not count as an edit.
    lastSaved = contentView->getAnswer();
    // Filling the editor can itself report a change; a save scheduled by that is dropped here.
    saveDelay->cancel();
    clock->create(MockTestLayout::EssayMinutes * 60, [this] { updateTime(); });
}

void WritingSessionView::initContent() {
    const bool first = !pageStack;
    if (pageStack) {
        ui->verticalLayout->removeWidget(pageStack);
        // The editor and the pause page are children of the stack, so they and their connections
        // go with it.
        delete pageStack;
    }
    pageStack = new QStackedWidget(this);
    pageStack->setObjectName(QStringLiteral("pageStack"));
    ui->verticalLayout->addWidget(pageStack);
    // The essay page shows an editor whatever the row's type code says.
    contentView = new WritingContentView(pageStack);
    contentView->setQuestion(question);
    pauseView = new PauseView(pageStack);
    pauseView->setObjectName(QStringLiteral("PauseView"));
    // The order fixes the page numbers showConfirmation relies on: 0 is the editor, 1 the pause
    // page.
    pageStack->addWidget(contentView);
    pageStack->addWidget(pauseView);
    // Saves follow the essay's changes, never one per key.
    connect(contentView, &BaseView::answerChanged, this, [this] { saveDelay->changed(); });
    showConfirmation(false);
    // The buttons belong to the form and outlive a reload. Connecting them again would run each
    // slot twice for one click after the second load.
    if (!first)
        return;
    connect(ui->button_hide_time, &QPushButton::clicked, this, &WritingSessionView::actionHideTimer);
    connect(ui->button_home, &QPushButton::clicked, this, &WritingSessionView::actionHome);
    connect(ui->button_help, &QPushButton::clicked, this, &WritingSessionView::actionNote);
    connect(ui->button_next, &QPushButton::clicked, this, &WritingSessionView::actionNext);
    connect(ui->button_return, &QPushButton::clicked, this, &WritingSessionView::actionReturn);
    connect(ui->button_continue, &QPushButton::clicked, this, &WritingSessionView::actionContinue);
    connect(ui->button_summit, &QPushButton::clicked, this, &WritingSessionView::actionSummit);
}

void WritingSessionView::showConfirmation(bool confirming) {
    for (QWidget* button : {ui->button_back, ui->button_next, ui->button_summit, ui->button_help})
        button->setVisible(!confirming);
    ui->button_return->setVisible(confirming);
    ui->button_continue->setVisible(confirming);
    pageStack->setCurrentIndex(confirming ? 1 : 0);
}

void WritingSessionView::setTitle(QString title, QString section) {
    ui->label_test_name->setText(title);
    ui->label_section_name->setText(section);
}

void WritingSessionView::startTimer() {
    clock->start();
}

void WritingSessionView::setSecond(int sec) {
    clock->setSecond(sec);
}

// Index 1 shows the confirmation; any other value shows the editor.
void WritingSessionView::setCurrentIndex(int index) {
    // The buttons follow the page shown, so a stored index never leaves them mismatched.
    showConfirmation(index == 1);
}

// tick returns true once the time is up. Until then the seconds are stored whenever the clock says
// they are due, unless the row could not be read.
void WritingSessionView::updateTime() {
    if (!clock->tick()) {
        if (clock->storeDue() && !readFailed) {
            MockTestStore::saveSecond(testId, clock->second());
            clock->stored();
        }
        return;
    }
    // The clock stays until the page goes; only Home and Continue discard it.
    clock->stop();
    // In mode 0 the end of the time saves and moves on. In other modes only the clock stops, and
    // the student can keep writing with saves still following the edits.
    if (mode == 0) {
        saveEssay();
        emit nextIndex();
    }
}

void WritingSessionView::actionHideTimer(bool isHidden) {
    clock->setHidden(isHidden);
}

void WritingSessionView::saveEssay() {
    // This save covers whatever the delayed one would have written, so the pending one is dropped.
    saveDelay->cancel();
    if (readFailed)
        return;
    const QString essay = contentView->getAnswer();
    // lastSaved moves only when the store accepts the text. After a failure the next scheduled
    // check still sees a difference and tries again.
    if (MockTestStore::saveEssay(testId, questionNo, EssayForm::toStored(essay), clock->second()))
        lastSaved = essay;
    clock->stored();
}

void WritingSessionView::saveChangedEssay() {
    // Text typed and then removed again equals lastSaved, so nothing is written for it.
    if (contentView->getAnswer() != lastSaved)
        saveEssay();
}

void WritingSessionView::actionNext() {
    showConfirmation(true);
    saveEssay();
}

void WritingSessionView::actionReturn() {
    showConfirmation(false);
}

void WritingSessionView::actionContinue() {
    saveEssay();
    clock->discard();
    emit nextIndex();
}

void WritingSessionView::actionHome() {
    clock->discard();
    saveEssay();
    emit changeIndex(MainMenu::MockList);
}

void WritingSessionView::storeProgress() {
    clock->discard();
    saveEssay();
}

void WritingSessionView::actionNote() {
    QuestionTools::openNote(question, ui->button_help);
}

void WritingSessionView::actionSummit() {
    QuestionTools::openErrorReport(question);
}
