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
#include "ui_MainMenu.h"

#include <QCloseEvent>
#include <QStackedWidget>
#include <QtDebug>

MainMenu::MainMenu(QWidget* parent) : QMainWindow(parent), ui(new Ui::MainMenu)
{
    ui->setupUi(this);
    QMetaObject::connectSlotsByName(this);

    // Page constructors already read the bank.
    Database::instance();

    m_stack = new QStackedWidget(this);
    m_mainMenuView = new MainMenuView(m_stack);
    m_mockTestView = new MockTestView(m_stack);
    m_mockTestMainView = new MockTestMainView(m_stack);
    m_questionTypeView = new QuestionTypeView(m_stack);
    m_reviewQuestionView = new ReviewQuestionView(m_stack);
    m_resultView = new ResultView(m_stack);
    m_singleSessonView = new SingleSessonView(m_stack);
    m_questionTypeMainView = new QuestionTypeMainView(m_stack);
    m_result2View = new Result2View(m_stack);
    m_introView = new IntroView(m_stack);

    const QList<QWidget*> pages = {m_mainMenuView,     m_mockTestView,         m_questionTypeView, m_reviewQuestionView,
                                   m_mockTestMainView, m_resultView,           m_singleSessonView,
                                   m_questionTypeMainView, m_result2View,      m_introView};
    for (QWidget* page : pages)
        m_stack->addWidget(page);
    setCentralWidget(m_stack);

    for (QWidget* page : pages)
        connectChecked(page, SIGNAL(changeIndex(int)), this, SLOT(setCurrentIndex(int)));
    connectChecked(m_mockTestView, SIGNAL(setMockTestId(int, int)), m_mockTestMainView, SLOT(setMockTestId(int, int)));
    connectChecked(m_mockTestView, SIGNAL(setResultId(int)), m_resultView, SLOT(setMockTestId(int)));
    connectChecked(m_mockTestMainView, SIGNAL(setResultId(int)), m_resultView, SLOT(setMockTestId(int)));
    connectChecked(m_questionTypeView, SIGNAL(setQuestionSet(int*, int)), m_questionTypeMainView,
                   SLOT(setQuestionSet(int*, int)));
    connectChecked(m_questionTypeMainView, SIGNAL(setResultSet(int, Question*)), m_result2View,
                   SLOT(setQuestionTypeSet(int, Question*)));
    for (QWidget* page : QList<QWidget*>{m_questionTypeView, m_resultView, m_result2View, m_reviewQuestionView})
        connectChecked(page, SIGNAL(reviewBySetAndIndex(int*, int, int, int)), m_singleSessonView,
                       SLOT(initBySetAndIndex(int*, int, int, int)));
    // A test or quiz on screen stores its answer (and a test its essay and seconds) before the bank closes.
    connectChecked(this, SIGNAL(aboutToClose()), m_mockTestMainView, SLOT(storeProgress()));
    connectChecked(this, SIGNAL(aboutToClose()), m_questionTypeMainView, SLOT(storeProgress()));

    auto* update = new UpdateDialog(this);
    update->checkUpdate(QStringLiteral(SOFTWARE_TYPE));
}

MainMenu::~MainMenu()
{
    // A window destroyed without a close event still lets its pages store their work.
    if (!m_closing)
        emit aboutToClose();
    Database::release();
}

void MainMenu::connectChecked(const QObject* sender, const char* signal, const QObject* receiver, const char* slot)
{
    if (!connect(sender, signal, receiver, slot))
        qWarning() << "MainMenu: connection failed" << sender->metaObject()->className() << signal << slot;
}

void MainMenu::setCurrentIndex(int index)
{
    switch (index) {
    case 1: m_mockTestView->refresh(); break;
    case 2: m_questionTypeView->reflash(); break;
    case 3: m_reviewQuestionView->refresh(); break;
    case 5: m_resultView->reflash(); break;
    case 8: m_result2View->reflash(); break;
    default: break;
    }
    if (index < 0 || index >= m_stack->count())
        return;
    m_stack->setCurrentIndex(index);
    if (index == 9)
        m_introView->refresh();
}

void MainMenu::resizeEvent(QResizeEvent* event)
{
    m_pos = pos();
    QMainWindow::resizeEvent(event);
}

void MainMenu::closeEvent(QCloseEvent* event)
{
    m_closing = true;
    emit aboutToClose();
    QMainWindow::closeEvent(event);
}
