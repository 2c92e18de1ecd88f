/*
 * Drives a real main window through its start page and advert page and checks what follows a click
 * or slot call: the page index, widget texts, the popup and the URLs opened. Before each test init
 * builds a new bank fixture and window, and cleanup drops them, so page index and chosen advert do
 * not carry over. Slots are invoked by name and child widgets found by object name, so a renamed
 * one shows up when the test runs, not when it compiles. Index 0 is the start page and 9 the
 * advert page.
 */
#include "AppConfig.h"
#include "GreTest.h"
#include "HelpDialog.h"
#include "IntroView.h"
#include "MainMenu.h"
#include "MainMenuView.h"
#include "MessageBox.h"
#include "TaoBaoQRFormView.h"
#include "UrlCatcher.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Converted to ARGB32 like iconImage's result, because QImage equality also compares the pixel
// format.
QImage picture(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// Asks for the pixmap at the button's own icon size, so a match with a picture file also shows
// that the button does not scale that picture down.
QImage iconImage(QPushButton* button, QIcon::State state) {
    return button->icon()
        .pixmap(button->iconSize(), QIcon::Normal, state)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestStartPage : public QObject {
    Q_OBJECT
private:
    // Declared before the window, so that the window is destroyed first here too, as in cleanup.
    std::unique_ptr<FixtureBank> bank;
    std::unique_ptr<MainMenu> window;

    MainMenuView* startPage() const { return window->findChild<MainMenuView*>(); }
    // Null until the advert page is first opened; modeButtonsAskForTheirPagesOnce checks that
    // visiting the other pages does not create it.
    IntroView* advertPage() const { return window->findChild<IntroView*>(); }
    int current() const { return window->pageStack()->currentIndex(); }
    // Aborts the whole run on an unknown name, so callers can use the result without a null check.
    // QVERIFY cannot serve here, since it expands to a bare return and this function returns a
    // value.
    template <typename T = QPushButton> T* child(QWidget* page, const char* name) const {
        T* w = page->findChild<T*>(QLatin1String(name));
        if (!w)
            qFatal("no %s", name);
        return w;
    }

private slots:
    void initTestCase() { GreTest::initApp(); }
    void init() {
        AppConfig::setValue(QStringLiteral("updateServiceUrl"), QString());
        bank.reset(new FixtureBank);
        bank->close();
        window.reset(new MainMenu);
        // Leaving full screen has to bring back this maximized state, which
        // fullScreenToggleSwitchesTheWindow checks.
        window->showMaximized();
    }
    // Qt Test calls this after a failed test as well. The window goes before the bank and the
    // settings, so both still exist while it is destroyed.
    void cleanup() {
        MessageBox::setHandler({});
        window.reset();
        bank.reset();
        AppConfig::reset();
    }

    void modeButtonsAskForTheirPagesOnce() {
        MainMenuView* page = startPage();
        QSignalSpy requests(page, &MainMenuView::changeIndex);
        const struct {
            const char* button;
            int page;
        } modes[] = {{"button_mock_test", 1}, {"button_question_type", 2}, {"button_review_questions", 3}};
        for (const auto& mode : modes) {
            window->setCurrentIndex(0);
            // Cleared after the return to page 0, so that the count of 1 is the click's alone.
            requests.clear();
            QTest::mouseClick(child(page, mode.button), Qt::LeftButton);
            QCOMPARE(requests.count(), 1);
            QCOMPARE(requests.first().first().toInt(), mode.page);
            QCOMPARE(current(), mode.page);
        }
        // Cleared before the return this time, so the zero below covers that switch as well as the
        // click on the logo.
        requests.clear();
        window->setCurrentIndex(0);
        QTest::mouseClick(child(page, "logo"), Qt::LeftButton);
        QCOMPARE(requests.count(), 0);
        QCOMPARE(current(), 0);
        QVERIFY(!advertPage());
    }

    void fullScreenToggleSwitchesTheWindow() {
        QPushButton* toggle = child(startPage(), "button_full_screen");
        QVERIFY(!toggle->isChecked());
        QCOMPARE(iconImage(toggle, QIcon::Off), picture(QStringLiteral(":/ui/ui/button_fullscreen.png")));
        QCOMPARE(iconImage(toggle, QIcon::On), picture(QStringLiteral(":/ui/ui/button_window.png")));

        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(toggle->isChecked());
        QVERIFY(window->windowState() & Qt::WindowFullScreen);

        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(!toggle->isChecked());
        QVERIFY(!(window->windowState() & Qt::WindowFullScreen));
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        QCOMPARE(current(), 0);
    }

    void advertPageBeforeAnyAdvert() {
        UrlCatcher catcher;
        // Opened by index, the page has been given no advert: it shows the general heading and no
        // picture, and its link button opens nothing.
        window->setCurrentIndex(9);
        QCOMPARE(current(), 9);
        QCOMPARE(child<QLabel>(advertPage(), "label")->text(),
                 AppConfig::value(QStringLiteral("advertHeading")));
        QVERIFY(child<QLabel>(advertPage(), "label_2")->text().isEmpty());
        QTest::mouseClick(child(advertPage(), "button_link"), Qt::LeftButton);
        QVERIFY(catcher.opened.isEmpty());
    }

    void linkSlotsChooseTheAdvert_data() {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("advert");
        QTest::addColumn<QString>("picture");
        // Picture names do not follow the advert numbers: advert 1 shows link_2.jpg and advert 2
        // shows link.jpg.
        QTest::newRow("goToLink") << "goToLink" << 1 << ":/ui/link_2.jpg";
        QTest::newRow("goToLink2") << "goToLink2" << 2 << ":/ui/link.jpg";
        QTest::newRow("goToLink3") << "goToLink3" << 3 << ":/ui/link_3.jpg";
    }
    void linkSlotsChooseTheAdvert() {
        QFETCH(QString, slot);
        QFETCH(int, advert);
        QFETCH(QString, picture);
        UrlCatcher catcher;
        // Shown by hand first, otherwise the check that the slot hides it would pass without the
        // slot doing anything.
        startPage()->popup()->show();
        QVERIFY(QMetaObject::invokeMethod(startPage(), slot.toLatin1().constData()));
        QVERIFY(!startPage()->popup()->isVisible());
        QCOMPARE(current(), 9);
        QLabel* label = child<QLabel>(advertPage(), "label_2");
        QCOMPARE(label->text(), QStringLiteral("<p><img src='%1'/></p>").arg(picture));
        QVERIFY(label->isVisible());
        QCOMPARE(child<QLabel>(advertPage(), "label")->text(),
                 AppConfig::value(QStringLiteral("advertHeading%1").arg(advert)));

        QTest::mouseClick(child(advertPage(), "button_link"), Qt::LeftButton);
        QCOMPARE(catcher.opened,
                 QList<QUrl>{QUrl(AppConfig::value(QStringLiteral("advertUrl%1").arg(advert)))});
        QCOMPARE(current(), 9);
    }

    // Shown again, or asked for an advert that does not exist, the page keeps the last one.
    void unknownAdvertKeepsTheLastOne() {
        QVERIFY(QMetaObject::invokeMethod(startPage(), "goToLink2"));
        const QString heading = child<QLabel>(advertPage(), "label")->text();
        window->setCurrentIndex(0);
        window->setCurrentIndex(9);
        QCOMPARE(child<QLabel>(advertPage(), "label")->text(), heading);
        window->setCurrentIndex(0);
        // There are adverts 1 to 3. Number 5 still switches to page 9, but the heading and picture
        // of advert 2 stay.
        window->showAdvert(5);
        QCOMPARE(current(), 9);
        QCOMPARE(child<QLabel>(advertPage(), "label")->text(), heading);
        QVERIFY(child<QLabel>(advertPage(), "label_2")->text().contains(QLatin1String(":/ui/link.jpg")));
    }

    void advertPageHelpAndHome() {
        GreTest::Boxes boxes(QMessageBox::Ok);
        window->setCurrentIndex(9);
        QTest::mouseClick(child(advertPage(), "button_help"), Qt::LeftButton);
        QCOMPARE(boxes.shown, QStringList{QStringLiteral(
                                  "Help|Please contact with our customer service if you meet any problem.")});
        QCOMPARE(current(), 9);
        QTest::mouseClick(child(advertPage(), "button_home"), Qt::LeftButton);
        QCOMPARE(current(), 0);
    }

    void shopSlotsOpenTheShop() {
        UrlCatcher catcher;
        QVERIFY(QMetaObject::invokeMethod(startPage(), "goToIndex"));
        // The two arguments have no effect on the address: both slots open the same shop URL.
        QVERIFY(QMetaObject::invokeMethod(startPage(), "goToTaobao", Q_ARG(int, 4), Q_ARG(int, 7)));
        const QUrl shop(AppConfig::value(QStringLiteral("shopUrl")));
        QCOMPARE(catcher.opened, (QList<QUrl>{shop, shop}));
        QCOMPARE(current(), 0);
    }

    void popupFollowsTheHoverSlots() {
        MainMenuView* page = startPage();
        TaoBaoQRFormView* popup = page->popup();
        QVERIFY(!popup->isVisible());
        // Without a parent the popup is a top-level window, so pos() below is in screen
        // coordinates.
        QVERIFY(!popup->parentWidget());
        QVERIFY(QMetaObject::invokeMethod(page, "MouseMoveTreat", Q_ARG(int, 2), Q_ARG(int, 600),
                                          Q_ARG(int, 400)));
        QVERIFY(popup->isVisible());
        // The popup's corner lies 244 left of and 101 above the given point: 600, 400 gives 356,
        // 299.
        QCOMPARE(popup->pos(), QPoint(600 - 244, 400 - 101));
        // The first argument decides: leaving 1 keeps the popup, leaving 2 hides it, and moving
        // over 1 hides it as well.
        QVERIFY(QMetaObject::invokeMethod(page, "MouseLeaveTreat", Q_ARG(int, 1)));
        QVERIFY(popup->isVisible());
        QVERIFY(QMetaObject::invokeMethod(page, "MouseLeaveTreat", Q_ARG(int, 2)));
        QVERIFY(!popup->isVisible());
        QVERIFY(QMetaObject::invokeMethod(page, "MouseMoveTreat", Q_ARG(int, 2), Q_ARG(int, 600),
                                          Q_ARG(int, 400)));
        QVERIFY(QMetaObject::invokeMethod(page, "MouseMoveTreat", Q_ARG(int, 1), Q_ARG(int, 600),
                                          Q_ARG(int, 400)));
        QVERIFY(!popup->isVisible());

        // Every connected slot hides it first.
        popup->show();
        QTest::mouseClick(child(page, "button_review_questions"), Qt::LeftButton);
        QVERIFY(!popup->isVisible());
    }

    void helpSlotRunsTheHelpDialog() {
        QString seen;
        // Fires inside the dialog's own event loop, since actionHelp does not return before the
        // dialog closes. If no help dialog is up, seen stays empty and the comparison fails.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* help = qobject_cast<HelpDialog*>(modal)) {
                seen = help->windowTitle();
                help->close();
            }
        });
        QVERIFY(QMetaObject::invokeMethod(startPage(), "actionHelp"));
        QCOMPARE(seen, QStringLiteral("Help"));
        // Closed, it is gone: repeated help does not pile up dialogs on the page.
        QVERIFY(startPage()->findChildren<HelpDialog*>().isEmpty());
    }
};

QTEST_MAIN(TestStartPage)
#include "tst_startpage.moc"
