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
#include "WidgetCommon.h"
#include "ui_MainMenu.h"

#include <QCloseEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QtDebug>

namespace {

// Work one page hands to another. A page is built with the pages it sends to, so no
// signal is sent before its receiver exists.
struct Link {
    int from;
    const char* signal;
    int to;
    const char* slot;
};
const Link Links[] = {
    {MainMenu::MockList, SIGNAL(setMockTestId(int, int)), MainMenu::MockRunner,
     SLOT(setMockTestId(int, int))},
    {MainMenu::MockList, SIGNAL(setResultId(int)), MainMenu::MockReport, SLOT(setMockTestId(int))},
    {MainMenu::MockRunner, SIGNAL(setResultId(int)), MainMenu::MockReport, SLOT(setMockTestId(int))},
    {MainMenu::PracticeSetUp, SIGNAL(setQuestionSet(int*, int)), MainMenu::Quiz,
     SLOT(setQuestionSet(int*, int))},
    {MainMenu::Quiz, SIGNAL(setResultSet(int, Question*)), MainMenu::QuizReport,
     SLOT(setQuestionTypeSet(int, Question*))},
    {MainMenu::PracticeSetUp, SIGNAL(reviewBySetAndIndex(int*, int, int, int)), MainMenu::SingleReview,
     SLOT(initBySetAndIndex(int*, int, int, int))},
    {MainMenu::MockReport, SIGNAL(reviewBySetAndIndex(int*, int, int, int)), MainMenu::SingleReview,
     SLOT(initBySetAndIndex(int*, int, int, int))},
    {MainMenu::QuizReport, SIGNAL(reviewBySetAndIndex(int*, int, int, int)), MainMenu::SingleReview,
     SLOT(initBySetAndIndex(int*, int, int, int))},
    {MainMenu::Notebook, SIGNAL(reviewBySetAndIndex(int*, int, int, int)), MainMenu::SingleReview,
     SLOT(initBySetAndIndex(int*, int, int, int))},
};

void connectChecked(const QObject* sender, const char* signal, const QObject* receiver, const char* slot) {
    if (!QObject::connect(sender, signal, receiver, slot))
        qWarning() << "MainMenu: connection failed" << sender->metaObject()->className() << signal << slot;
}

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

QWidget* MainMenu::createPage(int index) {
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

QWidget* MainMenu::page(int index) {
    if (index < 0 || index >= PageCount)
        return nullptr;
    if (pages[index])
        return pages[index];
    BusyCursor busy;
    // Every page but the start page reads the bank as it is built.
    if (index != Start)
        Database::instance();
    QWidget* built = createPage(index);
    QWidget* place = stack->widget(index);
    stack->insertWidget(index, built);
    stack->removeWidget(place);
    delete place;
    pages[index] = built;
    connectPage(index);
    return built;
}

void MainMenu::connectPage(int index) {
    QWidget* built = pages[index];
    connectChecked(built, SIGNAL(changeIndex(int)), this, SLOT(setCurrentIndex(int)));
    for (const Link& link : Links) {
        // A receiver built now connects the link itself, as the second case below.
        if (link.from == index && pages[link.to])
            connectChecked(built, link.signal, pages[link.to], link.slot);
        else if (link.from == index)
            page(link.to);
        else if (link.to == index && pages[link.from])
            connectChecked(pages[link.from], link.signal, built, link.slot);
    }
    // A test or quiz on screen stores its answer (and a test its essay and seconds) before the bank closes.
    if (index == MockRunner || index == Quiz)
        connectChecked(this, SIGNAL(aboutToClose()), built, SLOT(storeProgress()));
}

void MainMenu::setCurrentIndex(int index) {
    if (index < 0 || index >= stack->count())
        return;
    BusyCursor busy;
    page(index);
    switch (index) {
    case MockList:
        static_cast<MockTestView*>(pages[index])->refresh();
        break;
    case PracticeSetUp:
        static_cast<QuestionTypeView*>(pages[index])->reflash();
        break;
    case Notebook:
        static_cast<ReviewQuestionView*>(pages[index])->refresh();
        break;
    case MockReport:
        static_cast<ResultView*>(pages[index])->reflash();
        break;
    case QuizReport:
        static_cast<Result2View*>(pages[index])->reflash();
        break;
    default:
        break;
    }
    stack->setCurrentIndex(index);
    if (index == Advert)
        static_cast<IntroView*>(pages[index])->refresh();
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
