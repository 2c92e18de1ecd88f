/*
 * Drives a practice quiz by joining three parts: session holds the questions, position and elapsed
 * time, contentStack shows the matching view, and draftDelay stores an answer shortly after it
 * changes. loadQuiz starts the session before the countdown and the views, since both work from
 * it. Moves, exits and the end of the time first cancel the pending draft, then hand the shown
 * answer to the session. The quiz ends through sendSetData followed by nextIndex.
 */
#include "MathTypeView.h"
#include "MainMenu.h"

#include "BaseView.h"
#include "Calculator.h"
#include "MessageForEnd.h"
#include "QuestionCategory.h"
#include "QuestionPages.h"
#include "QuestionStack.h"
#include "QuestionTools.h"
#include "SaveDelay.h"
#include "ui_MathTypeView.h"

#include <QTimer>

MathTypeView::MathTypeView(QWidget* parent) : BaseSesson(parent), ui(new Ui::MathTypeView) {
    ui->setupUi(this);
    for (QWidget* unused :
         {static_cast<QWidget*>(ui->button_mark), static_cast<QWidget*>(ui->button_review),
          static_cast<QWidget*>(ui->button_continue), static_cast<QWidget*>(ui->button_return),
          static_cast<QWidget*>(ui->button_go_to_question)})
        unused->hide();
    connect(ui->button_home, &QPushButton::clicked, this, &MathTypeView::actionExit);
    connect(ui->button_help, &QPushButton::clicked, this, &MathTypeView::actionNote);
    connect(ui->button_next, &QPushButton::clicked, this, &MathTypeView::actionNext);
    connect(ui->button_back, &QPushButton::clicked, this, &MathTypeView::actionBack);
    connect(ui->button_calculator, &QPushButton::clicked, this, &MathTypeView::actionCalculator);
    connect(ui->button_summit, &QPushButton::clicked, this, &MathTypeView::actionSummit);

    // In its place before any view is built, so a view is styled once, when first shown.
    contentStack = new QuestionStack(QuestionPages::quizView, this);
    ui->verticalLayout->addWidget(contentStack);
    // The first delay restarts with each change, the second does not. With a key every 500 ms the
    // 600 ms pause never comes, so the draft is stored 2000 ms after the first change.
    draftDelay = std::make_unique<SaveDelay>(DraftDelayMs, DraftLatestMs, [this] { saveDraft(); });
    connect(contentStack, &QuestionStack::answerChanged, this, [this] { draftDelay->changed(); });
}

MathTypeView::~MathTypeView() = default;

void MathTypeView::loadSet(int* set, int type) {
    loadQuiz(set, type, QuizGenerator::randomWalk());
}

void MathTypeView::loadQuiz(int* set, int type, QuizGenerator::Walk walk) {
    const QuizGenerator::Quiz quiz = QuizGenerator::draw(set, type, walk);
    session.start(quiz.questions, quiz.limitMinutes, quiz.storedAnswers);
    if (session.hasLimit()) {
        // loadQuiz can run many times on one page; the unique connection keeps a click from
        // calling the slot more than once.
        connect(ui->button_hide_time, &QPushButton::clicked, this, &MathTypeView::actionHideTimer,
                Qt::UniqueConnection);
        ui->label_timer->show();
        ui->button_hide_time->show();
        initTimer();
        startTimer();
    } else {
        ui->label_timer->hide();
        ui->button_hide_time->hide();
    }
    initContent();
}

void MathTypeView::initContent() {
    // A draft still pending from the previous quiz would otherwise be stored into the new session.
    draftDelay->cancel();
    contentStack->setQuestions(session.questions());
    ui->button_back->setEnabled(false);
    showQuestion();
}

void MathTypeView::showQuestion() {
    const int index = session.currentIndex();
    ui->label_step->setText(session.stepText());
    // After the last question the index can reach the count; the step text is still updated, but
    // there is no record or view to show.
    if (index >= session.count())
        return;
    updateSectionTitle(session.record(index));
    ui->button_help->setChecked(!session.record(index).q_note.isEmpty());
    contentStack->showQuestion(index);
}

void MathTypeView::updateSectionTitle(const Question& question) {
    const auto category = categoryOf(question.typeCode, question.q_from);
    ui->label_test_name->setText(category ? categoryText(*category) : QString());
}

// Returns the view only if the stack shows the very question the session stands on. Otherwise it
// is null and shownAnswer gives an empty string, so one question's answer is not taken for
// another's.
BaseView* MathTypeView::currentView() const {
    const int index = session.currentIndex();
    return index >= 0 && index < session.count() && contentStack->shownIndex() == index
               ? contentStack->shownView()
               : nullptr;
}

QString MathTypeView::shownAnswer() const {
    BaseView* view = currentView();
    return view ? view->getAnswer() : QString();
}

void MathTypeView::saveDraft() {
    session.saveDraft(shownAnswer());
}

void MathTypeView::saveCurrentAnswer() {
    draftDelay->cancel();
    session.saveAnswer(shownAnswer());
}

void MathTypeView::storeProgress() {
    draftDelay->cancel();
    // A true result means the session accepted the exit, and only then is the countdown stopped.
    if (session.confirmExit(true, shownAnswer()))
        stopTimer();
}

void MathTypeView::actionNext() {
    draftDelay->cancel();
    // shownAnswer is evaluated before next runs, while the index still names the question being
    // left. Reading it after the move would find the stack and the session out of step and give an
    // empty answer.
    const QuizSession::Move move = session.next(shownAnswer());
    if (move == QuizSession::Move::Ignored)
        return;
    ui->button_back->setEnabled(true);
    if (move == QuizSession::Move::Ended) {
        finish();
        return;
    }
    showQuestion();
}

void MathTypeView::actionBack() {
    draftDelay->cancel();
    if (session.back(shownAnswer()) == QuizSession::Move::Ignored)
        return;
    ui->button_back->setEnabled(session.currentIndex() > 0);
    showQuestion();
}

void MathTypeView::finish() {
    // The timer stops before the signals go out, so no later tick can end the quiz a second time.
    stopTimer();
    emit sendSetData(session.count(), session.records());
    emit nextIndex();
}

void MathTypeView::stopTimer() {
    if (!timer)
        return;
    timer->stop();
    // After this a plain startTimer would tick without reaching updateTime; initTimer makes a new
    // timer with the connection in place.
    disconnect(timer, &QTimer::timeout, this, &MathTypeView::updateTime);
}

void MathTypeView::initTimer() {
    // Deleting the old timer also removes its connection, so a second timed quiz is not counted by
    // two timers. On the first call the pointer is null and the delete does nothing.
    delete timer;
    timer = new QTimer(this);
    timer->setInterval(1000);
    session.setElapsedSeconds(0);
    connect(timer, &QTimer::timeout, this, &MathTypeView::updateTime);
}

void MathTypeView::startTimer() {
    if (timer)
        timer->start();
}

void MathTypeView::setSecond(int sec) {
    session.setElapsedSeconds(sec);
}

void MathTypeView::updateTime() {
    // The clock pauses while the main window is minimised.
    if (session.tick(!window()->isMinimized())) {
        stopTimer();
        draftDelay->cancel();
        session.endByTime(shownAnswer());
        emit sendSetData(session.count(), session.records());
        emit nextIndex();
        return;
    }
    ui->label_timer->setText(session.remainingText());
}

void MathTypeView::actionHideTimer(bool isHidden) {
    // Only the text colour changes; the label stays in the layout and its text goes on being
    // updated while hidden.
    ui->label_timer->setStyleSheet(isHidden ? QStringLiteral("color:rgb(209,228,239);")
                                            : QStringLiteral("color:rgb(0,0,0);"));
}

void MathTypeView::setTitle(QString title, QString section) {
    Q_UNUSED(section)
    ui->label_test_name->setText(title);
}

void MathTypeView::setCurrentIndex(int index) {
    // Serves a page of ten fixed questions; the quiz itself never calls it.
    if (index < 0 || index >= contentStack->questionCount())
        return;
    if (index != 0)
        ui->button_back->setEnabled(true);
    ui->label_step->setText(QStringLiteral("Question %1 of 10").arg(index + 1));
    contentStack->showQuestion(index);
}

void MathTypeView::actionNote() {
    if (session.currentIndex() >= session.count()) {
        // The click has already toggled the button; with no question to annotate, the check is
        // taken back.
        ui->button_help->setChecked(false);
        return;
    }
    QuestionTools::openNote(session.record(session.currentIndex()), ui->button_help);
}

void MathTypeView::actionSummit() {
    if (session.currentIndex() >= session.count())
        return;
    QuestionTools::openErrorReport(session.record(session.currentIndex()));
}

void MathTypeView::actionCalculator() {
    Calculator calculator;
    calculator.exec();
}

void MathTypeView::actionExit() {
    // The dialog has no parent and deletes itself on closing, so no pointer to it is kept. show
    // returns at once, and the countdown goes on ticking while the question is open.
    auto* confirm = new MessageForEnd;
    confirm->setMessage(
        QStringLiteral("Exit Quiz"),
        QStringLiteral("You are about to end your quiz.\nIf you click the Yes button below, your quiz "
                       "will end without saved.\n\nAre you sure you want to end your quiz?"),
        400);
    connect(confirm, &MessageForEnd::send, this, &MathTypeView::actionHome, Qt::UniqueConnection);
    confirm->show();
}

void MathTypeView::actionHome(bool ok) {
    // On No the quiz continues, so a pending draft is left to be stored at its time.
    if (ok)
        draftDelay->cancel();
    if (!session.confirmExit(ok, shownAnswer()))
        return;
    stopTimer();
    emit changeIndex(MainMenu::PracticeSetUp);
}
