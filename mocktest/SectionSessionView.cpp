#include "SectionSessionView.h"
#include "MainMenu.h"

#include "BaseView.h"
#include "ExamClock.h"
#include "FinishView.h"
#include "MockTestLayout.h"
#include "MockTestStore.h"
#include "QuestionStore.h"
#include "QuestionTools.h"
#include "ReviewView.h"
#include "SaveDelay.h"
#include "StemOnlyView.h"
#include "ViewFactory.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Views kept on each side of the shown question; the others are rebuilt when shown again.
constexpr int KeptAround = 2;
} // namespace

SectionSessionView::SectionSessionView(QWidget* parent, QChar family_)
    : BaseSesson(parent), family(family_) {}

SectionSessionView::~SectionSessionView() = default;

void SectionSessionView::setBar(const Bar& controls) {
    bar = controls;
    clock = std::make_unique<ExamClock>(this, bar.timer);
    // The stack sits in its layout before anything is put into it.
    pageStack = new QStackedWidget(this);
    pageStack->setObjectName(QStringLiteral("pageStack"));
    bar.layout->addWidget(pageStack);
    saveDelay = std::make_unique<SaveDelay>(SaveDelayMs, SaveLatestMs, [this] { saveChangedAnswer(); });
    // The next question's view is made while the student reads, so Next only shows it.
    prepareTimer = new QTimer(this);
    prepareTimer->setSingleShot(true);
    prepareTimer->setInterval(PrepareDelayMs);
    connect(prepareTimer, &QTimer::timeout, this, [this] {
        if (currentIndex + 1 < questionCount)
            viewAt(currentIndex + 1)->ensurePolished();
    });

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

bool SectionSessionView::clockRunning() const {
    return clock->running();
}

int SectionSessionView::elapsedSeconds() const {
    return clock->second();
}

int SectionSessionView::builtViews() const {
    return int(
        std::count_if(contentViews.begin(), contentViews.end(), [](BaseView* v) { return v != nullptr; }));
}

void SectionSessionView::load(int q_from, int q_no, int count, int minutes_, int mode_) {
    testId = q_from;
    // A section with fewer rows than it expects shows the questions it has.
    const StoreResult<QVector<Question>> read = QuestionStore::loadRange(q_from, q_no, count);
    // Questions that could not be read are no empty section: nothing is stored over them.
    readFailed = !read.ok();
    questions = read.value;
    questionCount = questions.size();
    reachedCount = 0;
    minutes = minutes_;
    mode = mode_;
    initContent();
    initTimer();
}

void SectionSessionView::initContent() {
    saveDelay->cancel();
    for (BaseView* view : qAsConst(contentViews))
        delete view;
    contentViews.fill(nullptr, questionCount);
    currentIndex = 0;
    bar.back->setEnabled(false);
    showState(questionCount > 0 ? State::Question : State::EndOfSection);
    // The first question's view is built when the page is shown or resumed elsewhere.
    updateStep();
    updateToggles();
    if (questionCount == 0 || isVisible())
        showQuestion();
}

void SectionSessionView::showEvent(QShowEvent* event) {
    if (currentIndex < questionCount && !contentViews.at(currentIndex))
        showQuestion();
    BaseSesson::showEvent(event);
}

BaseView* SectionSessionView::viewAt(int index) {
    BaseView*& view = contentViews[index];
    if (!view) {
        view = createSectionView(family, questions.at(index).typeCode, pageStack);
        view->setQuestion(questions.at(index));
        connect(view, &BaseView::answerChanged, this, &SectionSessionView::answerChanged);
        pageStack->addWidget(view);
    }
    return view;
}

void SectionSessionView::dropFarViews() {
    for (int i = 0; i < questionCount; ++i) {
        BaseView*& view = contentViews[i];
        if (view && qAbs(i - currentIndex) > KeptAround) {
            // Its answer is in the records: every move saved it.
            pageStack->removeWidget(view);
            delete view;
            view = nullptr;
        }
    }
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
    // A stored index outside the section resumes at its first question; the index past
    // the last question is the End-of-Section page.
    currentIndex = MockTestLayout::safeStep(index, questionCount);
    bar.back->setEnabled(currentIndex != 0);
    showState(currentIndex < questionCount ? State::Question : State::EndOfSection);
    showQuestion();
}

void SectionSessionView::updateTime() {
    if (!clock->tick()) {
        if (clock->storeDue() && !readFailed) {
            MockTestStore::saveResume(testId, resumeStep(), clock->second());
            clock->stored();
        }
        return;
    }
    saveCurrentAnswer(resumeStep());
    clock->discard();
    if (mode == 0)
        emit nextIndex();
}

void SectionSessionView::actionHideTimer(bool isHidden) {
    clock->setHidden(isHidden);
}

int SectionSessionView::resumeStep() const {
    return qBound(0, currentIndex, questionCount);
}

void SectionSessionView::saveCurrentAnswer(int step) {
    saveDelay->cancel();
    if (readFailed)
        return;
    if (currentIndex >= questionCount) {
        // The End-of-Section page has no answer; the seconds still count.
        MockTestStore::saveResume(testId, step, clock->second());
        clock->stored();
        return;
    }
    reachedCount = qMax(reachedCount, currentIndex + 1);
    Question& q = questions[currentIndex];
    BaseView* view = contentViews.at(currentIndex);
    // An answer withdrawn in the view is stored as not answered; a question whose view
    // takes no answer, or was never built, leaves what the bank holds for it.
    if (view)
        q.q_y_ans = view->getAnswer();
    const bool answers = view && !qobject_cast<StemOnlyView*>(view);
    MockTestStore::saveSection(testId, answers ? q.q_no : 0, q.q_y_ans, step, clock->second());
    clock->stored();
}

void SectionSessionView::answerChanged() {
    if (currentIndex < questionCount && sender() == contentViews.at(currentIndex))
        saveDelay->changed();
}

void SectionSessionView::saveChangedAnswer() {
    if (currentIndex >= questionCount || !contentViews.at(currentIndex))
        return;
    // Restoring a stored answer reports a change too: only a new answer is written.
    if (contentViews.at(currentIndex)->getAnswer() == questions.at(currentIndex).q_y_ans)
        return;
    saveCurrentAnswer(resumeStep());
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
    if (currentIndex < questionCount) {
        BaseView* view = viewAt(currentIndex);
        pageStack->setCurrentWidget(view);
        // A view made ahead while hidden keeps the sizes its wrapped texts measured there:
        // they are measured again now that it is shown (else a label cuts its last line).
        for (QWidget* w : view->findChildren<QWidget*>())
            w->updateGeometry();
        prepareTimer->start();
    } else {
        if (!finishView) {
            finishView = new FinishView(pageStack);
            finishView->setObjectName(QStringLiteral("FinishView"));
            pageStack->addWidget(finishView);
        }
        pageStack->setCurrentWidget(finishView);
    }
    dropFarViews();
}

void SectionSessionView::updateStep() {
    if (currentIndex >= questionCount)
        bar.step->clear();
    else
        bar.step->setText(QStringLiteral("Question %1 of %2").arg(currentIndex + 1).arg(questionCount));
    // Without a counter the bar ends at the section's name.
    bar.stepSeparator->setVisible(currentIndex < questionCount);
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
    saveCurrentAnswer(currentIndex + 1);
    ++currentIndex;
    bar.back->setEnabled(true);
    if (currentIndex == questionCount)
        showState(State::EndOfSection);
    showQuestion();
}

void SectionSessionView::actionBack() {
    if (currentIndex <= 0 || currentIndex >= questionCount)
        return;
    saveCurrentAnswer(currentIndex - 1);
    --currentIndex;
    bar.back->setEnabled(currentIndex != 0);
    showQuestion();
}

void SectionSessionView::actionReview() {
    if (currentIndex >= questionCount)
        return;
    saveCurrentAnswer(currentIndex);
    showState(State::Review);
    if (!reviewView) {
        reviewView = new ReviewView(pageStack);
        reviewView->setObjectName(QStringLiteral("ReviewView"));
        pageStack->addWidget(reviewView);
    }
    reviewView->fillTable(questions.constData(), questionCount, reachedCount, currentIndex);
    pageStack->setCurrentWidget(reviewView);
}

void SectionSessionView::actionReturn() {
    if (questionCount == 0)
        return;
    const bool fromEnd = currentIndex == questionCount;
    if (fromEnd)
        currentIndex = questionCount - 1;
    showState(State::Question);
    bar.back->setEnabled(currentIndex != 0);
    showQuestion();
    if (fromEnd) {
        MockTestStore::saveResume(testId, currentIndex, clock->second());
        clock->stored();
    }
}

void SectionSessionView::actionGoToQuestion() {
    const int chosen = reviewView->getSelectRow();
    if (chosen < 0 || chosen >= questionCount)
        return;
    showState(State::Question);
    currentIndex = chosen;
    bar.back->setEnabled(currentIndex != 0);
    showQuestion();
    MockTestStore::saveResume(testId, currentIndex, clock->second());
    clock->stored();
}

void SectionSessionView::actionContinue() {
    clock->discard();
    emit nextIndex();
}

void SectionSessionView::actionHome() {
    clock->discard();
    saveCurrentAnswer(resumeStep());
    emit changeIndex(MainMenu::MockList);
}

void SectionSessionView::storeProgress() {
    clock->discard();
    saveCurrentAnswer(resumeStep());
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
