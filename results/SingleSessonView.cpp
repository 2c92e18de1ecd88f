#include "SingleSessonView.h"
#include "ui_SingleSessonView.h"

#include "BaseView.h"
#include "NoteWnd.h"
#include "ReportFrame.h"
#include "ResultStore.h"
#include "SummitDialog.h"
#include "ViewFactory.h"

#include <QCoreApplication>
#include <QEvent>

SingleSessonView::SingleSessonView(QWidget* parentWidget)
    : MenuPage(parentWidget), ui(new Ui::SingleSessonView) {
    ui->setupUi(this);
    connect(ui->button_help, &QPushButton::clicked, this, &SingleSessonView::actionNote);
    connect(ui->button_home, &QPushButton::clicked, this, &SingleSessonView::actionHome);
    connect(ui->button_summit, &QPushButton::clicked, this, &SingleSessonView::actionSummit);
    connect(ui->back, &QPushButton::clicked, this, &SingleSessonView::actionBack);
    connect(ui->next, &QPushButton::clicked, this, &SingleSessonView::actionNext);
    connect(ui->button_collect, &QPushButton::clicked, this, &SingleSessonView::actionCollect);
}

SingleSessonView::~SingleSessonView() = default;

void SingleSessonView::initBySetAndIndex(int* id, int at, int count, int returnPage) {
    // A request outside its list would read beyond the caller's array.
    if (!id || at < 0 || at >= count)
        return;
    parent = returnPage;
    idList = id;
    index = at;
    num = count;
    ui->back->setEnabled(index != 0);
    ui->next->setEnabled(index + 1 != num);

    Question question;
    bool collected = false, found = false;
    // A failed read is told by the store.
    ResultStore::reviewQuestion(idList[index], question, collected, found);
    ui->button_collect->setChecked(collected);
    ui->button_help->setChecked(!question.q_note.isEmpty());
    shownQuestion = question;

    if (contentView) {
        ui->verticalLayout->removeWidget(contentView);
        delete contentView;
        contentView = nullptr;
    }
    const QString& code = question.typeCode;
    const bool scored = code.startsWith(QLatin1Char('V')) || code.startsWith(QLatin1Char('M'));
    // Only the first two characters choose a verbal or quantitative view.
    const QString viewCode = scored ? code.left(2) : code;
    if (scored && !hasQuestionView(viewCode))
        return;
    contentView = createQuestionView(viewCode);
    contentView->setQuestion(shownQuestion);
    contentView->showAnswer(true);
    ui->verticalLayout->addWidget(contentView);
    // The next frame shows the view whole: shown now rather than by the layout's queued
    // show, and laid out with the scroll bars its scroll areas settle on, not first with
    // those of their size before the layout.
    contentView->show();
    ui->verticalLayout->activate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void SingleSessonView::actionCollect(bool ok) {
    if (!idList)
        return;
    // The star shows what is stored: a failed save leaves it as it was and says so.
    const bool stored = ResultStore::setCollect(idList[index], ok);
    ui->button_collect->setChecked(stored ? ok : !ok);
}

void SingleSessonView::actionNext() {
    if (index + 1 < num)
        initBySetAndIndex(idList, index + 1, num, parent);
}

void SingleSessonView::actionBack() {
    if (index > 0)
        initBySetAndIndex(idList, index - 1, num, parent);
}

void SingleSessonView::actionHome() {
    emit changeIndex(parent);
}

void SingleSessonView::actionSummit() {
    auto* dialog = new SummitDialog;
    dialog->setQuestion(shownQuestion);
    dialog->show();
}

void SingleSessonView::actionNote() {
    auto* note = new NoteWnd;
    note->setQuestion(shownQuestion, ui->button_help);
    note->show();
}

void SingleSessonView::resizeEvent(QResizeEvent*) {
    ReportFrame::placeContentBox(ui->mainwidget, size());
    updateGeometry();
}
