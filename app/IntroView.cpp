/*
 * Shows one of three adverts, its picture and heading, and opens its configured address in the
 * browser. The state is `shown`, 0 until showAdvert first takes a valid number; until then refresh
 * and goToLink do nothing.
 */
#include "IntroView.h"
#include "MainMenu.h"
#include "ViewParts.h"

#include "AppConfig.h"
#include "MessageBox.h"
#include "ui_IntroView.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

// Indexed by the advert's number less one: advert 2 takes link.jpg.
const char* const advertPictures[] = {":/ui/link_2.jpg", ":/ui/link.jpg", ":/ui/link_3.jpg"};

bool isAdvert(int index) {
    return index >= 1 && index <= 3;
}

} // namespace

IntroView::IntroView(QWidget* parent) : MenuPage(parent), ui(new Ui::IntroView) {
    ui->setupUi(this);
    ViewParts::showScrollBarsPlainly(this);
    ui->label->setText(AppConfig::value(QStringLiteral("advertHeading")));
    connect(ui->button_link, &QPushButton::clicked, this, &IntroView::goToLink);
    connect(ui->button_help, &QPushButton::clicked, this, &IntroView::actionHelp);
    connect(ui->button_home, &QPushButton::clicked, this, &IntroView::actionHome);
}

IntroView::~IntroView() = default;

// A number outside 1 to 3 still redraws the advert already chosen.
void IntroView::showAdvert(int advert) {
    if (isAdvert(advert))
        shown = advert;
    refresh();
}

void IntroView::refresh() {
    if (!isAdvert(shown))
        return;
    ui->label_2->hide();
    ui->label_2->setText(
        QStringLiteral("<p><img src='%1'/></p>").arg(QLatin1String(advertPictures[shown - 1])));
    ui->label_2->show();
    // The number completes the key: advert 3 reads "advertHeading3", while the constructor's
    // "advertHeading" serves until an advert is chosen.
    ui->label->setText(AppConfig::value(QStringLiteral("advertHeading%1").arg(shown)));
}

void IntroView::goToLink() {
    if (isAdvert(shown))
        QDesktopServices::openUrl(QUrl(AppConfig::value(QStringLiteral("advertUrl%1").arg(shown))));
}

void IntroView::actionHelp() {
    MessageBox::help(this);
}

void IntroView::actionHome() {
    emit changeIndex(MainMenu::Start);
}
