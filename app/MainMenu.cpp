#include "MainMenu.h"

#include "BusyCursor.h"
#include "Common.h"
#include "Database.h"
#include "IntroView.h"
#include "MainMenuView.h"
#include "MockTestMainView.h"
#include "MockTestView.h"
#include "QuestionTypeMainView.h"
#include "QuestionTypeView.h"
#include "Result2View.h"
#include "ResultView.h"
#include "ReviewQuestionView.h"
#include "SingleSessonView.h"
#include "UpdateDialog.h"
#include "ui_MainMenu.h"

#include <QCloseEvent>
#include <QStackedWidget>
#include <QTimer>

namespace {

template <typename Member> struct ClassOf;
template <typename Class, typename... Args> struct ClassOf<void (Class::*)(Args...)> { using Type = Class; };

// Connects the signal of page `from` to the slot of page `to`, each of the class that declares it.
template <auto Signal, auto Slot> void wire(MenuPage* from, MenuPage* to) {
    QObject::connect(static_cast<typename ClassOf<decltype(Signal)>::Type*>(from), Signal,
                     static_cast<typename ClassOf<decltype(Slot)>::Type*>(to), Slot);
}

// Work one page hands to another. A page is built with the pages it sends to, so no
// signal is sent before its receiver exists.
struct Link {
    int from;
    int to;
    void (*connect)(MenuPage* from, MenuPage* to);
};
const Link Links[] = {
    {MainMenu::MockList, MainMenu::MockRunner,
     wire<&MockTestView::setMockTestId, &MockTestMainView::setMockTestId>},
    {MainMenu::MockList, MainMenu::MockReport, wire<&MockTestView::setResultId, &ResultView::setMockTestId>},
    {MainMenu::MockRunner, MainMenu::MockReport,
     wire<&MockTestMainView::setResultId, &ResultView::setMockTestId>},
    {MainMenu::PracticeSetUp, MainMenu::Quiz,
     wire<&QuestionTypeView::setQuestionSet, &QuestionTypeMainView::setQuestionSet>},
    {MainMenu::Quiz, MainMenu::QuizReport,
     wire<&QuestionTypeMainView::setResultSet, &Result2View::setQuestionTypeSet>},
    {MainMenu::PracticeSetUp, MainMenu::SingleReview,
     wire<&QuestionTypeView::reviewBySetAndIndex, &SingleSessonView::initBySetAndIndex>},
    {MainMenu::MockReport, MainMenu::SingleReview,
     wire<&ResultView::reviewBySetAndIndex, &SingleSessonView::initBySetAndIndex>},
    {MainMenu::QuizReport, MainMenu::SingleReview,
     wire<&Result2View::reviewBySetAndIndex, &SingleSessonView::initBySetAndIndex>},
    {MainMenu::Notebook, MainMenu::SingleReview,
     wire<&ReviewQuestionView::reviewBySetAndIndex, &SingleSessonView::initBySetAndIndex>},
};

} // namespace

MainMenu::MainMenu(QWidget* parent) : QMainWindow(parent), ui(new Ui::MainMenu) {
    ui->setupUi(this);
    QMetaObject::connectSlotsByName(this);

    // The stack sits in the window before any page is built into it; the pages not yet
    // built hold empty places.
    stack = new QStackedWidget(this);
    setCentralWidget(stack);
    for (int index = 0; index < PageCount; ++index)
        stack->addWidget(new QWidget);
    page(Start);
    stack->setCurrentIndex(Start);

    auto* update = new UpdateDialog(this);
    update->checkUpdate(QStringLiteral(SOFTWARE_TYPE));
}

MainMenu::~MainMenu() {
    storeAndCloseBank();
}

void MainMenu::storeAndCloseBank() {
    // A window destroyed without a close event still lets its pages store their work.
    if (!closing)
        emit aboutToClose();
    closing = true;
    Database::release();
}

MenuPage* MainMenu::createPage(int index) {
    switch (index) {
    case Start:
        return new MainMenuView(stack);
    case MockList:
        return new MockTestView(stack);
    case PracticeSetUp:
        return new QuestionTypeView(stack);
    case Notebook:
        return new ReviewQuestionView(stack);
    case MockRunner:
        return new MockTestMainView(stack);
    case MockReport:
        return new ResultView(stack);
    case SingleReview:
        return new SingleSessonView(stack);
    case Quiz:
        return new QuestionTypeMainView(stack);
    case QuizReport:
        return new Result2View(stack);
    case Advert:
        return new IntroView(stack);
    default:
        return nullptr;
    }
}

MenuPage* MainMenu::page(int index) {
    if (index < 0 || index >= PageCount)
        return nullptr;
    if (pages[index])
        return pages[index];
    BusyCursor busy;
    // Every page but the start page reads the bank as it is built.
    if (index != Start)
        Database::instance();
    MenuPage* built = createPage(index);
    QWidget* place = stack->widget(index);
    stack->insertWidget(index, built);
    stack->removeWidget(place);
    delete place;
    pages[index] = built;
    connectPage(index);
    return built;
}

void MainMenu::connectPage(int index) {
    MenuPage* built = pages[index];
    connect(built, &MenuPage::changeIndex, this, &MainMenu::setCurrentIndex);
    // A link is connected once, as the later of its two pages is built: first the links to
    // the pages there already, then the pages this one sends to are built and connect theirs.
    for (const Link& link : Links) {
        if (link.from == index && pages[link.to])
            link.connect(built, pages[link.to]);
        else if (link.to == index && pages[link.from])
            link.connect(pages[link.from], built);
    }
    for (const Link& link : Links) {
        if (link.from == index)
            page(link.to);
    }
    if (index == Start)
        connect(static_cast<MainMenuView*>(built), &MainMenuView::advertChosen, this, &MainMenu::showAdvert);
    // A test or quiz on screen stores its answer (and a test its essay and seconds) before the bank closes.
    if (index == MockRunner)
        connect(this, &MainMenu::aboutToClose, static_cast<MockTestMainView*>(built),
                &MockTestMainView::storeProgress);
    if (index == Quiz)
        connect(this, &MainMenu::aboutToClose, static_cast<QuestionTypeMainView*>(built),
                &QuestionTypeMainView::storeProgress);
}

void MainMenu::setCurrentIndex(int index) {
    if (index < 0 || index >= stack->count())
        return;
    BusyCursor busy;
    if (MenuPage* shown = page(index))
        shown->aboutToShow();
    stack->setCurrentIndex(index);
}

void MainMenu::showAdvert(int advert) {
    setCurrentIndex(Advert);
    static_cast<IntroView*>(pages[Advert])->showAdvert(advert);
}

void MainMenu::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    // The start page reads nothing from the bank: the key's derivation waits until the
    // window's first frame is drawn; a page that reads the bank earlier opens it itself.
    if (!bankOpenQueued) {
        bankOpenQueued = true;
        QTimer::singleShot(0, this, [] { Database::instance(); });
    }
}

void MainMenu::closeEvent(QCloseEvent* event) {
    if (!closing)
        emit aboutToClose();
    closing = true;
    QMainWindow::closeEvent(event);
}
