/*
 * Runs the start page: its buttons become requests to the main window, sent as changeIndex with a
 * page number or advertChosen with an advert number. It also owns a popup that follows the pointer
 * and is built on first use. The ways off the page through these signals hide the popup first,
 * since it is a window of its own and would stay on screen.
 */
#include "MainMenuView.h"
#include "MainMenu.h"

#include "AppConfig.h"
#include "HelpDialog.h"
#include "TaoBaoQRFormView.h"
#include "ui_MainMenuView.h"

#include <QDesktopServices>
#include <QIcon>
#include <QImageReader>
#include <QUrl>

namespace {

// Read as the PNG it is: a reader left to tell the format itself loads every image
// plugin first, before the window's first frame.
QPixmap startPicture(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    // A picture that cannot be read gives a null pixmap, not an error.
    return QPixmap::fromImage(reader.read());
}

} // namespace

MainMenuView::MainMenuView(QWidget* parent) : MenuPage(parent), ui(new Ui::MainMenuView) {
    ui->setupUi(this);
    ui->logo->setIcon(QIcon(startPicture(QStringLiteral(":/ui/ui/master_logo.png"))));
    QIcon fullScreen(startPicture(QStringLiteral(":/ui/ui/button_fullscreen.png")));
    // The On picture shows while the button is checked, the first one while it is not.
    fullScreen.addPixmap(startPicture(QStringLiteral(":/ui/ui/button_window.png")), QIcon::Normal, QIcon::On);
    ui->button_full_screen->setIcon(fullScreen);
    ui->label_3->setPixmap(startPicture(QStringLiteral(":/ui/ui/logo.png")));
    CreateButton();
    setMouseTracking(true);
    init();
}

MainMenuView::~MainMenuView() {
    // The popup has no parent, so Qt would not delete it with the page; deleting null is harmless
    // when it was never built.
    delete qrPopup;
}

TaoBaoQRFormView* MainMenuView::popup() {
    if (!qrPopup)
        qrPopup = new TaoBaoQRFormView(nullptr);
    return qrPopup;
}

// Tests the pointer instead of calling popup(), which would build the popup just to hide it.
void MainMenuView::hidePopup() {
    if (qrPopup)
        qrPopup->hide();
}

// Called once, by the constructor: a second call would connect the buttons again and run each slot
// twice per click.
void MainMenuView::init() {
    connect(ui->button_full_screen, &QPushButton::clicked, this, &MainMenuView::actionFullScreen);
    connect(ui->button_mock_test, &QPushButton::clicked, this, &MainMenuView::goToMockTest);
    connect(ui->button_question_type, &QPushButton::clicked, this, &MainMenuView::goToQuestionType);
    connect(ui->button_review_questions, &QPushButton::clicked, this, &MainMenuView::goToReview);
}

void MainMenuView::CreateButton() {
    spacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    ui->verticalLayout_5->addItem(spacer);
}

// `ok` is the button's checked state; false gives a maximised window, not the size held before.
// Without a grandparent widget nothing happens.
void MainMenuView::actionFullScreen(bool ok) {
    hidePopup();
    // The page sits in the main window's page stack.
    QWidget* window = parentWidget() ? parentWidget()->parentWidget() : nullptr;
    if (!window)
        return;
    if (ok)
        window->showFullScreen();
    else
        window->showMaximized();
}

void MainMenuView::request(int index) {
    hidePopup();
    emit changeIndex(index);
}

void MainMenuView::goToMockTest() {
    request(MainMenu::MockList);
}

void MainMenuView::goToQuestionType() {
    request(MainMenu::PracticeSetUp);
}

void MainMenuView::goToReview() {
    request(MainMenu::Notebook);
}

void MainMenuView::goToAdvert(int advert) {
    hidePopup();
    emit advertChosen(advert);
}

void MainMenuView::goToLink() {
    goToAdvert(1);
}

void MainMenuView::goToLink2() {
    goToAdvert(2);
}

void MainMenuView::goToLink3() {
    goToAdvert(3);
}

void MainMenuView::goToIndex() {
    QDesktopServices::openUrl(QUrl(AppConfig::value(QStringLiteral("shopUrl"))));
}

void MainMenuView::goToTaobao(int a, int b) {
    Q_UNUSED(a)
    Q_UNUSED(b)
    goToIndex();
}

// WinId 1 hides the popup; any other places its top left corner 244 left of and 101 above the
// given point, so (500, 300) puts it at (256, 199).
void MainMenuView::MouseMoveTreat(int WinId, int nGlobalX, int nGlobalY) {
    if (WinId == 1) {
        hidePopup();
        return;
    }
    popup()->move(nGlobalX - 244, nGlobalY - 101);
    popup()->show();
}

// Nothing to do for WinId 1, whose moves already hide the popup.
void MainMenuView::MouseLeaveTreat(int WinId) {
    if (WinId != 1)
        hidePopup();
}

void MainMenuView::actionHelp() {
    hidePopup();
    HelpDialog dialog(this);
    dialog.exec();
}
