#include "MockTestMainView.h"

#include "MathSessionView.h"
#include "MockTestIntro.h"
#include "MockTestStore.h"
#include "VerbalSessionView.h"
#include "WritingSessionView.h"
#include "ui_MockTestMainView.h"

#include <QStackedWidget>

using MockTestLayout::PageKind;

MockTestMainView::MockTestMainView(QWidget* parent) : QWidget(parent), ui(new Ui::MockTestMainView) {
    ui->setupUi(this);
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
    testId = id;
    mode = mode_;
    const MockTestStore::TestRow row = MockTestStore::load(testId);
    testName = row.name;
    // A stored page outside the test resumes at its start.
    currentPage = MockTestLayout::safePage(row.lastSession);
    step = currentPage == row.lastSession ? row.lastStep : 0;
    second = currentPage == row.lastSession ? row.lastSecond : 0;
    tearDown();
    build();
}

void MockTestMainView::tearDown() {
    if (!pageStack)
        return;
    connectPages(false);
    for (BaseSesson*& p : pages) {
        delete p;
        p = nullptr;
    }
    ui->verticalLayout->removeWidget(pageStack);
    delete pageStack;
    pageStack = nullptr;
    running = false;
}

void MockTestMainView::build() {
    pageStack = new QStackedWidget(this);
    pageStack->setObjectName(QStringLiteral("pageStack"));
    for (int i = 0; i < MockTestLayout::PageCount; ++i) {
        const MockTestLayout::RunnerPage& layout = MockTestLayout::page(i);
        switch (layout.kind) {
        case PageKind::Intro:
            pages[i] = new MockTestIntro(layout.tipsId, layout.introType, pageStack);
            break;
        case PageKind::Essay: {
            auto* essay = new WritingSessionView(pageStack);
            essay->load(testId, layout.qNo, mode);
            pages[i] = essay;
            break;
        }
        case PageKind::Verbal:
        case PageKind::Quant: {
            SectionSessionView* section =
                layout.kind == PageKind::Verbal
                    ? static_cast<SectionSessionView*>(new VerbalSessionView(pageStack))
                    : new MathSessionView(pageStack);
            section->load(testId, layout.qNo, layout.count, layout.minutes, mode);
            pages[i] = section;
            break;
        }
        }
    }
    connectPages(true);
    for (BaseSesson* p : pages)
        pageStack->addWidget(p);

    setCurrentIndex(currentPage);
    BaseSesson* resumed = pages[currentPage];
    resumed->setCurrentIndex(step);
    resumed->setSecond(second);
    resumed->startTimer();
    ui->verticalLayout->addWidget(pageStack);
    running = true;
}

void MockTestMainView::connectPages(bool connecting) {
    // By signature: each page emits the signals its own class declares.
    const auto link = [connecting](QObject* sender, const char* signal, QObject* receiver, const char* slot) {
        if (connecting)
            connect(sender, signal, receiver, slot);
        else
            disconnect(sender, signal, receiver, slot);
    };
    // Home on every page, the intro page after the essay included, leaves for the list.
    for (BaseSesson* p : pages)
        link(p, SIGNAL(changeIndex(int)), this, SLOT(actionHome(int)));
    for (BaseSesson* p : pages)
        link(p, SIGNAL(nextIndex()), this, SLOT(setNextIndex()));
    for (int k : {1, 4, 5, 6, 7, 8, 9, 10})
        link(pages[k], SIGNAL(nextIndex()), pages[k + 1], SLOT(startTimer()));
}

void MockTestMainView::setCurrentIndex(int index) {
    if (!pageStack || index < 0 || index >= MockTestLayout::PageCount)
        return;
    pages[index]->setTitle(testName, MockTestLayout::sectionLabel(index));
    pageStack->setCurrentIndex(index);
}

void MockTestMainView::setNextIndex() {
    if (currentPage >= MockTestLayout::FinishedPage)
        return;
    ++currentPage;
    MockTestStore::enterPage(testId, currentPage);
    if (currentPage >= MockTestLayout::FinishedPage) {
        running = false;
        emit setResultId(testId);
        emit changeIndex(5);
        return;
    }
    setCurrentIndex(currentPage);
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
