/*
 * Tests the small widgets around the main pages: the two picture popups, the button that carries
 * two ids, the help and about dialogs, and the label that reports its resizes. Each test
 * constructs its widget directly, drives it with clicks, resizes or hand-made mouse events, and
 * reads the result from its geometry, visibility or signals. Widgets whose behaviour depends on
 * being on screen are shown and waited for first.
 */
#include "AboutDialog.h"
#include "AppConfig.h"
#include "FitLabel.h"
#include "GreTest.h"
#include "HelpDialog.h"
#include "PushBtnCtrl.h"
#include "TaoBaoQRFormView.h"
#include "WeiXinQRFormView.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

class TestSmallWidgets : public QObject {
    Q_OBJECT
private:
    // Shared by both popups: equal minimum and maximum fix the size, and one button covers the
    // whole window, so a click anywhere closes it. The picture must have that same size, or the
    // border image would be stretched.
    template <typename Popup> void popupHidesOnClick(const QSize& size, const QString& picture) {
        Popup popup(nullptr);
        QCOMPARE(popup.minimumSize(), size);
        QCOMPARE(popup.maximumSize(), size);
        QVERIFY(popup.windowFlags() & Qt::SplashScreen);
        auto* button = popup.template findChild<QPushButton*>(QStringLiteral("myPushBtn"));
        QVERIFY(button);
        QCOMPARE(button->geometry(), QRect(QPoint(0, 0), size));
        QCOMPARE(button->styleSheet(), QStringLiteral("border-image:url(%1);").arg(picture));
        QCOMPARE(QImage(picture).size(), size);
        // The second round shows that a click only hides the popup, which can then be shown again.
        for (int round = 0; round < 2; ++round) {
            popup.show();
            QVERIFY(QTest::qWaitForWindowExposed(&popup));
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(!popup.isVisible());
        }
    }

private slots:
    void initTestCase() { GreTest::initApp(); }

    void qrPopupsHideOnClick() {
        popupHidesOnClick<TaoBaoQRFormView>(QSize(244, 263), QStringLiteral(":/ui/taobaoQR.png"));
        popupHidesOnClick<WeiXinQRFormView>(QSize(246, 262), QStringLiteral(":/ui/weixinQR.png"));
    }

    void twoIdButtonReportsItsHoverZone_data() {
        // The rows probe a zone smaller than the button. Coordinates are rounded first: 5.5
        // becomes 6 and is inside, 5.49 becomes 5 and is outside. At the far edges 194 and 54 are
        // still inside, 195 and 55 are not.
        QTest::addColumn<QPointF>("local");
        QTest::addColumn<bool>("inside");
        QTest::newRow("top left corner") << QPointF(6, 6) << true;
        QTest::newRow("bottom right corner") << QPointF(194, 54) << true;
        QTest::newRow("half a pixel rounds up") << QPointF(5.5, 30) << true;
        QTest::newRow("middle") << QPointF(50, 20) << true;
        QTest::newRow("left of it") << QPointF(5, 30) << false;
        QTest::newRow("right of it") << QPointF(195, 30) << false;
        QTest::newRow("below it") << QPointF(100, 55) << false;
        QTest::newRow("just under a half") << QPointF(5.49, 30) << false;
    }
    void twoIdButtonReportsItsHoverZone() {
        QFETCH(QPointF, local);
        QFETCH(bool, inside);
        QWidget parent;
        PushBtnCtrl button(&parent, 7, 3, QStringLiteral("Test 7"));
        // Larger than the hover zone, so the outside points still lie on the button and are turned
        // down by the zone alone.
        button.resize(400, 100);
        QCOMPARE(button.font().family(), QStringLiteral("Arial"));
        QCOMPARE(button.font().pointSize(), 16);
        QVERIFY(button.hasMouseTracking());
        QSignalSpy moves(&button, &PushBtnCtrl::myMouseMove);
        QSignalSpy leaves(&button, &PushBtnCtrl::myMouseLeave);
        // The button's top-left corner at (300, 200) on the screen.
        const QPointF screen = QPointF(300, 200) + local;
        // Sent straight to the button, which keeps the fractions of a pixel and does not depend on
        // the real cursor.
        QMouseEvent move(QEvent::MouseMove, local, local, screen, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&button, &move);
        if (inside) {
            QCOMPARE(moves.count(), 1);
            // The signal carries the first id and the button's corner on the screen, not the
            // cursor: local (6, 6) is (306, 206) on the screen, and the difference is (300, 200)
            // again.
            QCOMPARE(moves.first(), (QVariantList{7, 300, 200}));
            QCOMPARE(leaves.count(), 0);
        } else {
            QCOMPARE(moves.count(), 0);
            // A move outside the zone is reported as a leave, even though the cursor is still over
            // the button and never entered the zone.
            QCOMPARE(leaves.count(), 1);
            QCOMPARE(leaves.first(), QVariantList{7});
        }
    }

    void twoIdButtonReportsClicksWithBothIds() {
        QWidget parent;
        PushBtnCtrl button(&parent, 4, 9, QStringLiteral("Go"));
        QSignalSpy clicks(&button, &PushBtnCtrl::BtnClicked);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.first(), (QVariantList{4, 9}));
    }

    void helpDialogIsOnlyItsPicture() {
        HelpDialog help(nullptr);
        QCOMPARE(help.windowTitle(), QStringLiteral("Help"));
        QCOMPARE(help.minimumSize(), QSize(400, 400));
        QCOMPARE(help.maximumSize(), QSize(400, 400));
        QVERIFY(!help.isSizeGripEnabled());
        QVERIFY(help.styleSheet().contains(QLatin1String("url(:/ui/ui/Help.jpeg)")));
        QCOMPARE(QImage(QStringLiteral(":/ui/ui/Help.jpeg")).size(), QSize(400, 400));
        QVERIFY(help.findChildren<QPushButton*>().isEmpty());
        // The equal size limits clamp this request back to 400 x 400.
        help.resize(600, 500);
        QCOMPARE(help.size(), QSize(400, 400));
    }

    void aboutDialogGrowsOnlySoFar() {
        AboutDialog about(nullptr);
        QCOMPARE(about.windowTitle(), QStringLiteral("Readme"));
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        about.resize(800, 600);
        // The size is polled because a shown window may settle it only after further events. The
        // request for 800 x 600 is capped at 480 x 250, and 300 x 100 further down is raised to
        // 400 x 230.
        QTRY_COMPARE(about.size(), QSize(480, 250));
        auto* ok = about.findChild<QPushButton*>(QStringLiteral("close"));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(ok->width(), 100);
        // QRect::right() is x + width - 1, so this leaves one free pixel column: in a 480 wide
        // dialog the button covers 379 to 478, and 479 stays empty.
        QCOMPARE(ok->geometry().right(), about.width() - 2);
        about.resize(300, 100);
        QTRY_COMPARE(about.size(), QSize(400, 230));
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!about.isVisible());
    }

    void aboutTextLinksTheShopWithItsWordsEscaped() {
        const QString html =
            AboutDialog::aboutHtml(QStringLiteral("A & B <studio>"), QStringLiteral("Visit: "),
                                   QStringLiteral("https://shop.example.com/a?b=1&c=2"));
        // The address is escaped in both places, the href and the visible text, so its & turns
        // into &amp; twice.
        QCOMPARE(html, QStringLiteral("<p>A &amp; B &lt;studio&gt;</p><p>Visit: <a "
                                      "href=\"https://shop.example.com/a?b=1&amp;c=2\" "
                                      "style=\"color:white;text-decoration:underline;\">"
                                      "https://shop.example.com/a?b=1&amp;c=2</a></p>"));
        // With no address the whole second paragraph goes, its lead-in words included.
        QCOMPARE(AboutDialog::aboutHtml(QStringLiteral("x"), QStringLiteral("y"), QString()),
                 QStringLiteral("<p>x</p>"));
        AboutDialog about(nullptr);
        auto* label = about.findChild<QLabel*>(QStringLiteral("label"));
        QVERIFY(label->openExternalLinks());
        // Looks for the unescaped address, which matches as long as the configured value holds no
        // character that HTML escaping changes.
        QVERIFY(label->text().contains(AppConfig::value(QStringLiteral("shopUrl"))));
    }

    void fitLabelAnnouncesEveryResize() {
        FitLabel label(nullptr);
        label.resize(100, 30);
        // A hidden widget gets its resize events only when shown.
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        // The spy starts after the label is exposed, so the resize that comes with showing it is
        // not counted.
        QSignalSpy changes(&label, &FitLabel::labelSizeChange);
        label.resize(120, 30);
        QCOMPARE(changes.count(), 1);
        label.resize(120, 40);
        QCOMPARE(changes.count(), 2);
        // No layout manages the label, so a longer text leaves its size alone and no signal
        // follows.
        label.setText(QStringLiteral("a much longer text than before"));
        QCOMPARE(changes.count(), 2);
    }
};

QTEST_MAIN(TestSmallWidgets)
#include "tst_smallwidgets.moc"
