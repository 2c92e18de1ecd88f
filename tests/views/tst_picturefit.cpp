#include "PictureFit.h"

#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

namespace {

const QString kSource = QStringLiteral("test://stripes.png");

// Black and white columns one pixel wide: scaled down smoothly they turn grey, picked
// pixel by pixel they stay black or white.
QImage stripes() {
    QImage image(480, 300, QImage::Format_RGB32);
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y)
            image.setPixel(x, y, x % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
    return image;
}

QTextImageFormat pictureFormat(QTextBrowser& browser) {
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                return it.fragment().charFormat().toImageFormat();
        }
    }
    return QTextImageFormat();
}

} // namespace

class TestPictureFit : public QObject {
    Q_OBJECT
private slots:
    void scalesDownSmoothlyAndNeverUp() {
        QTextBrowser browser;
        browser.document()->addResource(QTextDocument::ImageResource, QUrl(kSource), stripes());
        browser.setHtml(QStringLiteral("<p>A figure:</p><p><img src=\"%1\"/></p>").arg(kSource));
        browser.resize(300, 400);
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        PictureFit::keepFitted(&browser);

        QTRY_VERIFY(pictureFormat(browser).width() > 0 && pictureFormat(browser).width() < 300);
        const QTextImageFormat narrow = pictureFormat(browser);
        QCOMPARE(narrow.height(), qRound(narrow.width() * 300 / 480.0) / 1.0);
        const QImage shown =
            browser.document()->resource(QTextDocument::ImageResource, QUrl(narrow.name())).value<QImage>();
        QCOMPARE(shown.width(), qRound(narrow.width() * browser.devicePixelRatioF()));
        const int grey = qGray(shown.pixel(shown.width() / 2, shown.height() / 2));
        QVERIFY2(grey > 60 && grey < 200, qPrintable(QString::number(grey)));
        // The browser paints that copy as it is: grey, with no column left black or white.
        const QImage painted = browser.viewport()->grab().toImage();
        const QRect picture = browser.cursorRect(QTextCursor(browser.document()->lastBlock()));
        const int y = picture.top() + int(narrow.height() / 2);
        int pure = 0;
        for (int x = picture.left() + 10; x < picture.left() + int(narrow.width()) - 10; ++x) {
            const int value = qGray(painted.pixel(x, y));
            pure += value < 30 || value > 225;
        }
        QVERIFY2(pure == 0, qPrintable(QString::number(pure)));

        // With room to spare the picture keeps the size it was drawn at.
        browser.resize(900, 400);
        QTRY_COMPARE(pictureFormat(browser).width(), 480.0);
        QCOMPARE(pictureFormat(browser).height(), 300.0);
        QCOMPARE(pictureFormat(browser).name(), kSource);
    }
};

QTEST_MAIN(TestPictureFit)
#include "tst_picturefit.moc"
