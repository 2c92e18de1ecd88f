#include "SectionSessionView.h"

#include "BaseView.h"
#include "ExamClock.h"
#include "FinishView.h"
#include "MockTestLayout.h"
#include "MockTestStore.h"
#include "QuestionStore.h"
#include "QuestionTools.h"
#include "ReviewView.h"
#include "StemOnlyView.h"
#include "ViewFactory.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

SectionSessionView::SectionSessionView(QWidget* parent, QChar family_) : BaseSesson(parent), family(family_) {}

SectionSessionView::~SectionSessionView() = default;

void SectionSessionView::setBar(const Bar& controls) {
    bar = controls;
    clock = std::make_unique<ExamClock>(this, bar.timer);
}

bool SectionSessionView::clockRunning() const {
    return clock->running();
}

int SectionSessionView::elapsedSeconds() const {
    return clock->second();
}

void SectionSessionView::load(int q_from, int q_no, int count, int minutes_, int mode_) {
    testId = q_from;
    // A section with fewer rows than it expects shows the questions it has.
    questions = QuestionStore::loadRange(q_from, q_no, count);
    questionCount = questions.size();
    reachedCount = 0;
    minutes = minutes_;
    mode = mode_;
    initContent();
    initTimer();
}

void SectionSessionView::initContent() {
    const bool first = !pageStack;
    delete pageStack;
    currentIndex = 0;
    bar.back->setEnabled(false);

    pageStack = new QStackedWidget(this);
    pageStack->setObjectName(QStringLiteral("pageStack"));
    contentViews.clear();
    answerable.clear();
    for (const Question& q : qAsConst(questions)) {
        BaseView* view = createSectionView(family, q.typeCode, pageStack);
        contentViews.append(view);
        answerable.append(!qobject_cast<StemOnlyView*>(view));
        view->setQuestion(q);
        pageStack->addWidget(view);
    }
    auto* finish = new FinishView;
    finish->setObjectName(QStringLiteral("FinishView"));
    pageStack->addWidget(finish);
    reviewView = new ReviewView;
    reviewView->setObjectName(QStringLiteral("ReviewView"));
    pageStack->addWidget(reviewView);
    bar.layout->addWidget(pageStack);

    showState(questionCount > 0 ? State::Question : State::EndOfSection);
    showQuestion();
    if (!first)
        return;
    connect(bar.hideTime, &QPushButton::clicked, this, &SectionSessionView::actionHideTimer);
    connect(bar.home, &QPushButton::clicked, this, &SectionSessionView::actionHome);
    connect(bar.note, &QPushButton::clicked, this, &SectionSessionView::actionNote);
    connect(bar.next, &QPushButton::clicked, this, &SectionSessionView::actionNext);
    connect(bar.back, &QPushButton::clicked, this, &SectionSessionView::actionBack);
    connect(bar.ret, &QPushButton::clicked, this, &SectionSessionView::actionReturn);
    connect(bar.cont, &QPushButton::clicked, this, &SectionSessionView::actionContinue);
    connect(bar.goToQuestion, &QPushButton::clicked, this, &SectionSessionView::actionGoToQuestion);
    connect(bar.mark, &QPushButton::clicked, this, &SectionSessionView::actionMark);
    connect(bar.review, &QPushButton::clicked, this, &SectionSessionView::actionReview);
    connect(bar.summit, &QPushButton::clicked, this, &SectionSessionView::actionSummit);
}

void SectionSessionView::initTimer() {
    clock->create(minutes * 60, [this] { updateTime(); });
}

void SectionSessionView::setTitle(QString title, QString section) {
    bar.testName->setText(title);
    bar.sectionName->setText(section);
}

void SectionSessionView::startTimer() {
    clock->start();
}

void SectionSessionView::setSecond(int sec) {
    clock->setSecond(sec);
}

void SectionSessionView::setCurrentIndex(int index) {
    if (questionCount == 0)
        return;
    // A stored index outside the section resumes at its first question.
    currentIndex = MockTestLayout::safeStep(index, questionCount);
    bar.back->setEnabled(currentIndex != 0);
    showQuestion();
}

void SectionSessionView::updateTime() {
    if (!clock->tick())
        return;
    saveCurrentAnswer();
    clock->discard();
    if (mode == 0)
        emit nextIndex();
}

void SectionSessionView::actionHideTimer(bool isHidden) {
    clock->setHidden(isHidden);
}

void SectionSessionView::saveCurrentAnswer() {
    if (currentIndex >= questionCount)
        return;
    reachedCount = qMax(reachedCount, currentIndex + 1);
    Question& q = questions[currentIndex];
    // An answer withdrawn in the view is stored as not answered; a question whose view
    // takes no answer leaves what the bank holds for it.
    q.q_y_ans = contentViews.at(currentIndex)->getAnswer();
    MockTestStore::saveSection(testId, answerable.at(currentIndex) ? q.q_no : 0, q.q_y_ans, currentIndex,
                               clock->second());
}

void SectionSessionView::showState(State state) {
    const bool question = state == State::Question;
    for (QPushButton* button :
         {bar.summit, bar.note, bar.calculator, bar.mark, bar.review, bar.back, bar.next})
        if (button)
            button->setVisible(question);
    // A section without questions has nothing to return to.
    bar.ret->setVisible(!question && questionCount > 0);
    bar.cont->setVisible(state == State::EndOfSection);
    bar.goToQuestion->setVisible(state == State::Review);
}

void SectionSessionView::showQuestion() {
    updateStep();
    updateToggles();
    pageStack->setCurrentIndex(currentIndex);
}

void SectionSessionView::updateStep() {
    if (currentIndex >= questionCount)
        bar.step->clear();
    else
        bar.step->setText(QStringLiteral("Question %1 of %2").arg(currentIndex + 1).arg(questionCount));
}

void SectionSessionView::updateToggles() {
    if (currentIndex >= questionCount)
        return;
    const Question& q = questions.at(currentIndex);
    bar.mark->setChecked(q.marked != 0);
    // The note may have been written since the section was loaded.
    bar.note->setChecked(QuestionTools::hasNote(q.q_id));
}

void SectionSessionView::actionNext() {
    if (currentIndex >= questionCount)
        return;
    saveCurrentAnswer();
    ++currentIndex;
    bar.back->setEnabled(true);
    if (currentIndex == questionCount)
        showState(State::EndOfSection);
    showQuestion();
}

void SectionSessionView::actionBack() {
    if (currentIndex <= 0 || currentIndex >= questionCount)
        return;
    saveCurrentAnswer();
    --currentIndex;
    bar.back->setEnabled(currentIndex != 0);
    showQuestion();
}

void SectionSessionView::actionReview() {
    if (currentIndex >= questionCount)
        return;
    saveCurrentAnswer();
    showState(State::Review);
    reviewView->fillTable(questions.constData(), questionCount, reachedCount);
    pageStack->setCurrentIndex(questionCount + 1);
}

void SectionSessionView::actionReturn() {
    if (questionCount == 0)
        return;
    if (currentIndex == questionCount)
        currentIndex = questionCount - 1;
    showState(State::Question);
    bar.back->setEnabled(currentIndex != 0);
    showQuestion();
}

void SectionSessionView::actionGoToQuestion() {
    const int chosen = reviewView->getSelectRow();
    if (chosen < 0 || chosen >= questionCount)
        return;
    showState(State::Question);
    currentIndex = chosen;
    bar.back->setEnabled(currentIndex != 0);
    showQuestion();
}

void SectionSessionView::actionContinue() {
    clock->discard();
    emit nextIndex();
}

void SectionSessionView::actionHome() {
    clock->discard();
    saveCurrentAnswer();
    emit changeIndex(1);
}

void SectionSessionView::storeProgress() {
    clock->discard();
    saveCurrentAnswer();
}

void SectionSessionView::actionMark() {
    if (currentIndex < questionCount)
        questions[currentIndex].marked = bar.mark->isChecked() ? 1 : 0;
}

void SectionSessionView::actionNote() {
    if (currentIndex >= questionCount)
        return;
    QuestionTools::openNote(questions.at(currentIndex), bar.note);
}

void SectionSessionView::actionSummit() {
    if (currentIndex >= questionCount)
        return;
    QuestionTools::openErrorReport(questions.at(currentIndex));
}
