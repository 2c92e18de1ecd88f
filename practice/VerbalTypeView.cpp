/*
 * Runs a fixed set of ten questions, stepping through them with Next and Back. loadRange reads
 * them and initContent puts them on the stack and shows the first. Leaving a question by Next or
 * Home stores its answer through saveCurrentAnswer. The position runs from 0 to Size, where Size
 * means that the end was passed and nextIndex was sent.
 */
#include "VerbalTypeView.h"
#include "MainMenu.h"

#include "BaseView.h"
#include "QuestionPages.h"
#include "QuestionStack.h"
#include "QuestionStore.h"
#include "QuestionTools.h"
#include "ui_VerbalTypeView.h"

VerbalTypeView::VerbalTypeView(QWidget* parent) : BaseSesson(parent), ui(new Ui::VerbalTypeView) {
    ui->setupUi(this);
    // The form has controls that this practice does not use. They are hidden, not removed, so code
    // that touches them, such as showIndicators with button_mark, still works.
    for (QWidget* unused :
         {static_cast<QWidget*>(ui->button_mark), static_cast<QWidget*>(ui->button_review),
          static_cast<QWidget*>(ui->button_continue), static_cast<QWidget*>(ui->button_return),
          static_cast<QWidget*>(ui->button_go_to_question), static_cast<QWidget*>(ui->label_timer),
          static_cast<QWidget*>(ui->button_hide_time)})
        unused->hide();
    contentStack = new QuestionStack(QuestionPages::verbalView, this);
    ui->verticalLayout->addWidget(contentStack);
}

VerbalTypeView::~VerbalTypeView() = default;

void VerbalTypeView::loadRange(int q_from, int first) {
    const StoreResult<QVector<Question>> read = QuestionStore::loadRange(q_from, first, Size);
    // Questions that could not be read (the student was told) get no answer stored over them.
    readFailed = !read.ok();
    const QVector<Question>& loaded = read.value;
    // The list always has ten entries, even when fewer were read; the rest are default questions.
    // This keeps questions.at() valid for positions 0 to 9 after a short or failed read.
    questions = QVector<Question>(Size);
    for (int i = 0; i < loaded.size() && i < Size; ++i) {
        questions[i] = loaded.at(i);
        questions[i].q_level = 0;
    }
    initContent();
}

void VerbalTypeView::initContent() {
    // Must be asked before setQuestions fills the stack. It limits the connections below to the
    // first load; otherwise each further load would add another set, and one click on Next would
    // move several questions.
    const bool first = contentStack->questionCount() == 0;
    contentStack->setQuestions(questions);
    currentIndex = 0;
    ui->button_back->setEnabled(false);
    ui->label_step->setText(QStringLiteral("Question %1 of 10").arg(1));
    for (QWidget* shown : {static_cast<QWidget*>(ui->button_back), static_cast<QWidget*>(ui->button_next),
                           static_cast<QWidget*>(ui->button_summit), static_cast<QWidget*>(ui->button_help)})
        shown->show();
    if (first) {
        connect(ui->button_home, &QPushButton::clicked, this, &VerbalTypeView::actionHome);
        connect(ui->button_help, &QPushButton::clicked, this, &VerbalTypeView::actionNote);
        connect(ui->button_next, &QPushButton::clicked, this, &VerbalTypeView::actionNext);
        connect(ui->button_back, &QPushButton::clicked, this, &VerbalTypeView::actionBack);
        connect(ui->button_summit, &QPushButton::clicked, this, &VerbalTypeView::actionSummit);
    }
    showQuestion();
}

// Gives the view only when the stack really shows the current question. At position Size, after
// the end, or when the stack shows another index, the result is null, and callers then save
// nothing and open no tool.
BaseView* VerbalTypeView::currentView() const {
    return currentIndex >= 0 && currentIndex < contentStack->questionCount() &&
                   contentStack->shownIndex() == currentIndex
               ? contentStack->shownView()
               : nullptr;
}

// Needs a position from 0 to 9, as at() does not accept Size.
void VerbalTypeView::showIndicators() {
    const Question& q = questions.at(currentIndex);
    ui->button_mark->setChecked(q.marked != 0);
    ui->button_help->setChecked(!q.q_note.isEmpty());
}

void VerbalTypeView::showQuestion() {
    showIndicators();
    contentStack->showQuestion(currentIndex);
    ui->label_step->setText(QStringLiteral("Question %1 of 10").arg(currentIndex + 1));
}

void VerbalTypeView::saveCurrentAnswer() {
    BaseView* view = currentView();
    if (!view)
        return;
    const QString answer = view->getAnswer();
    // An empty answer is not written, so an answer stored earlier stays as it was.
    if (answer.isEmpty() || readFailed)
        return;
    Question& q = questions[currentIndex];
    // The copy in memory changes along with the store, so that record() returns the new answer
    // without another read.
    q.q_y_ans = answer;
    // A refused save is told by the store.
    QuestionStore::saveAnswer(q.q_from, q.q_no, answer);
}

void VerbalTypeView::actionNext() {
    // After the end the position stays at Size, so further clicks on Next do nothing and nextIndex
    // is not sent twice.
    if (contentStack->questionCount() == 0 || currentIndex >= Size)
        return;
    saveCurrentAnswer();
    // The answer was saved first, because saveCurrentAnswer works on the current position. From
    // position 9 this gives 10, which is Size: the end is reported and no question is shown.
    ++currentIndex;
    ui->button_back->setEnabled(true);
    if (currentIndex == Size) {
        emit nextIndex();
        return;
    }
    showQuestion();
}

void VerbalTypeView::actionBack() {
    if (contentStack->questionCount() == 0 || currentIndex == 0)
        return;
    // From the end this leads from 10 back to 9, the last question, and Next can then report the
    // end again.
    --currentIndex;
    if (currentIndex == 0)
        ui->button_back->setEnabled(false);
    showQuestion();
}

void VerbalTypeView::actionHome() {
    // After the end there is no current view, so this saves nothing and simply leaves.
    saveCurrentAnswer();
    emit changeIndex(MainMenu::PracticeSetUp);
}

void VerbalTypeView::actionNote() {
    if (!currentView()) {
        // The click may already have toggled the button, so it is put back when there is no
        // question to open a note for.
        ui->button_help->setChecked(false);
        return;
    }
    QuestionTools::openNote(questions.at(currentIndex), ui->button_help);
}

void VerbalTypeView::actionSummit() {
    if (currentView())
        QuestionTools::openErrorReport(questions.at(currentIndex));
}

void VerbalTypeView::setTitle(QString title, QString section) {
    Q_UNUSED(section)
    ui->label_test_name->setText(title);
}

// The base class calls for timer functions, but this practice has no time limit and hides its
// timer label.
void VerbalTypeView::startTimer() {}

void VerbalTypeView::setSecond(int sec) {
    Q_UNUSED(sec)
}

void VerbalTypeView::setCurrentIndex(int index) {
    // Positions outside 0 to 9 are ignored, as is any jump before questions are loaded.
    if (contentStack->questionCount() == 0 || index < 0 || index >= Size)
        return;
    currentIndex = index;
    if (index != 0)
        ui->button_back->setEnabled(true);
    ui->label_step->setText(QStringLiteral("Question %1 of 10").arg(index + 1));
    contentStack->showQuestion(index);
}
