#include "MockTestMainView.h"
#include "MainMenu.h"

#include "MathSessionView.h"
#include "MockTestIntro.h"
#include "MockTestStore.h"
#include "VerbalSessionView.h"
#include "WritingSessionView.h"
#include "ui_MockTestMainView.h"

#include <QGuiApplication>
#include <QStackedWidget>
#include <QTimer>

using MockTestLayout::PageKind;

MockTestMainView::MockTestMainView(QWidget* parent) : MenuPage(parent), ui(new Ui::MockTestMainView) {
    ui->setupUi(this);
    // The stack sits in its layout from the start, so pages are built in their final place.
    pageStack = new QStackedWidget(ui->mainwidget);
    pageStack->setObjectName(QStringLiteral("pageStack"));
    ui->verticalLayout->addWidget(pageStack);
}

MockTestMainView::~MockTestMainView() {
    tearDown();
}

BaseSesson* MockTestMainView::page(int index) const {
    return index >= 0 && index < MockTestLayout::PageCount ? pages[index] : nullptr;
}

void MockTestMainView::resizeEvent(QResizeEvent*) {
    ui->mainwidget->setGeometry(MockTestLayout::contentBox(width(), height()));
    updateGeometry();
}

void MockTestMainView::setMockTestId(int id, int mode_) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    testId = id;
    mode = mode_;
    const StoreResult<MockTestStore::TestRow> stored = MockTestStore::load(testId);
    if (!stored.ok()) {
        tearDown();
        leaveUnread();
        QTimer::singleShot(0, this, [] { QGuiApplication::restoreOverrideCursor(); });
        return;
    }
    const MockTestStore::TestRow& row = stored.value;
    testName = row.name;
    // A stored page outside the test resumes at its start.
    currentPage = MockTestLayout::safePage(row.lastSession);
    step = currentPage == row.lastSession ? row.lastStep : 0;
    second = currentPage == row.lastSession ? row.lastSecond : 0;
    tearDown();
    build();
    // The cursor comes back once the first frame of the test is drawn.
    QTimer::singleShot(0, this, [] { QGuiApplication::restoreOverrideCursor(); });
}

void MockTestMainView::tearDown() {
    for (BaseSesson*& p : pages) {
        if (!p)
            continue;
        disconnect(p, nullptr, this, nullptr);
        delete p;
        p = nullptr;
    }
    running = false;
}

BaseSesson* MockTestMainView::pageAt(int index) {
    if (pages[index])
        return pages[index];
    const MockTestLayout::RunnerPage& layout = MockTestLayout::page(index);
    BaseSesson* created = nullptr;
    switch (layout.kind) {
    case PageKind::Intro:
        created = new MockTestIntro(layout.tipsId, layout.introType, pageStack);
        break;
    case PageKind::Essay: {
        auto* essay = new WritingSessionView(pageStack);
        essay->load(testId, layout.qNo, mode);
        created = essay;
        break;
    }
    case PageKind::Verbal:
    case PageKind::Quant: {
        SectionSessionView* section = layout.kind == PageKind::Verbal
                                          ? static_cast<SectionSessionView*>(new VerbalSessionView(pageStack))
                                          : new MathSessionView(pageStack);
        section->load(testId, layout.qNo, layout.count, layout.minutes, mode);
        created = section;
        break;
    }
    }
    // Home on every page, the intro page after the essay included, leaves for the list.
    if (created->unread())
        leaveUnread();
    connect(created, &BaseSesson::changeIndex, this, &MockTestMainView::actionHome);
    connect(created, &BaseSesson::nextIndex, this, &MockTestMainView::setNextIndex);
    pages[index] = created;
    return created;
}

void MockTestMainView::build() {
    // A page is built when the student enters it; the resumed one gets its question
    // before it is first shown, so no other question's view is built for it.
    BaseSesson* resumed = pageAt(currentPage);
    resumed->setCurrentIndex(step);
    resumed->setSecond(second);
    setCurrentIndex(currentPage);
    resumed->startTimer();
    running = !leaving;
}

// A test whose row or page could not be read (the student was told) is not worked on a guess:
// nothing more of it is stored, and the runner goes back to the list.
void MockTestMainView::leaveUnread() {
    running = false;
    if (leaving)
        return;
    leaving = true;
    QTimer::singleShot(0, this, [this] {
        leaving = false;
        tearDown();
        emit changeIndex(MainMenu::MockList);
    });
}

void MockTestMainView::setCurrentIndex(int index) {
    if (index < 0 || index >= MockTestLayout::PageCount)
        return;
    BaseSesson* shown = pageAt(index);
    shown->setTitle(testName, MockTestLayout::sectionLabel(index));
    if (pageStack->indexOf(shown) < 0)
        pageStack->addWidget(shown);
    pageStack->setCurrentWidget(shown);
}

void MockTestMainView::setNextIndex() {
    if (currentPage >= MockTestLayout::FinishedPage)
        return;
    ++currentPage;
    MockTestStore::enterPage(testId, currentPage);
    if (currentPage >= MockTestLayout::FinishedPage) {
        running = false;
        emit setResultId(testId);
        emit changeIndex(MainMenu::MockReport);
        return;
    }
    setCurrentIndex(currentPage);
    // The clock of the page entered starts once it is stored and shown; intro pages have none.
    pages[currentPage]->startTimer();
}

void MockTestMainView::actionHome(int index) {
    running = false;
    emit changeIndex(index);
}

void MockTestMainView::storeProgress() {
    if (!running || currentPage >= MockTestLayout::PageCount)
        return;
    if (auto* section = qobject_cast<SectionSessionView*>(pages[currentPage]))
        section->storeProgress();
    else if (auto* essay = qobject_cast<WritingSessionView*>(pages[currentPage]))
        essay->storeProgress();
    running = false;
}
