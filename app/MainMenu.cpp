#include "MainMenu.h"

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

    // Page constructors already read the bank.
    Database::instance();

    // The stack sits in the window before any page is built into it; the pages not yet
    // built hold empty places.
    m_stack = new QStackedWidget(this);
    setCentralWidget(m_stack);
    for (int index = 0; index < PageCount; ++index)
        m_stack->addWidget(new QWidget);
    page(Start);
    m_stack->setCurrentIndex(Start);

    auto* update = new UpdateDialog(this);
    update->checkUpdate(QStringLiteral(SOFTWARE_TYPE));
}

MainMenu::~MainMenu() {
    storeAndCloseBank();
}

void MainMenu::storeAndCloseBank() {
    // A window destroyed without a close event still lets its pages store their work.
    if (!m_closing)
        emit aboutToClose();
    m_closing = true;
    Database::release();
}

QWidget* MainMenu::createPage(int index) {
    switch (index) {
    case Start:
        return new MainMenuView(m_stack);
    case MockList:
        return new MockTestView(m_stack);
    case PracticeSetUp:
        return new QuestionTypeView(m_stack);
    case Notebook:
        return new ReviewQuestionView(m_stack);
    case MockRunner:
        return new MockTestMainView(m_stack);
    case MockReport:
        return new ResultView(m_stack);
    case SingleReview:
        return new SingleSessonView(m_stack);
    case Quiz:
        return new QuestionTypeMainView(m_stack);
    case QuizReport:
        return new Result2View(m_stack);
    case Advert:
        return new IntroView(m_stack);
    default:
        return nullptr;
    }
}

QWidget* MainMenu::page(int index) {
    if (index < 0 || index >= PageCount)
        return nullptr;
    if (m_pages[index])
        return m_pages[index];
    BusyCursor busy;
    QWidget* built = createPage(index);
    QWidget* place = m_stack->widget(index);
    m_stack->insertWidget(index, built);
    m_stack->removeWidget(place);
    delete place;
    m_pages[index] = built;
    connectPage(index);
    return built;
}

void MainMenu::connectPage(int index) {
    QWidget* built = m_pages[index];
    connectChecked(built, SIGNAL(changeIndex(int)), this, SLOT(setCurrentIndex(int)));
    for (const Link& link : Links) {
        // A receiver built now connects the link itself, as the second case below.
        if (link.from == index && m_pages[link.to])
            connectChecked(built, link.signal, m_pages[link.to], link.slot);
        else if (link.from == index)
            page(link.to);
        else if (link.to == index && m_pages[link.from])
            connectChecked(m_pages[link.from], link.signal, built, link.slot);
    }
    // A test or quiz on screen stores its answer (and a test its essay and seconds) before the bank closes.
    if (index == MockRunner || index == Quiz)
        connectChecked(this, SIGNAL(aboutToClose()), built, SLOT(storeProgress()));
}

void MainMenu::setCurrentIndex(int index) {
    if (index < 0 || index >= m_stack->count())
        return;
    BusyCursor busy;
    page(index);
    switch (index) {
    case MockList:
        static_cast<MockTestView*>(m_pages[index])->refresh();
        break;
    case PracticeSetUp:
        static_cast<QuestionTypeView*>(m_pages[index])->reflash();
        break;
    case Notebook:
        static_cast<ReviewQuestionView*>(m_pages[index])->refresh();
        break;
    case MockReport:
        static_cast<ResultView*>(m_pages[index])->reflash();
        break;
    case QuizReport:
        static_cast<Result2View*>(m_pages[index])->reflash();
        break;
    default:
        break;
    }
    m_stack->setCurrentIndex(index);
    if (index == Advert)
        static_cast<IntroView*>(m_pages[index])->refresh();
}

void MainMenu::resizeEvent(QResizeEvent* event) {
    m_pos = pos();
    QMainWindow::resizeEvent(event);
}

void MainMenu::closeEvent(QCloseEvent* event) {
    if (!m_closing)
        emit aboutToClose();
    m_closing = true;
    QMainWindow::closeEvent(event);
}
