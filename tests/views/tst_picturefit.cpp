/*
 * Shows a QTextBrowser at several widths and checks what PictureFit does to its pictures and
 * tables. A test loads a document, waits for the window, calls keepFitted once and then only
 * changes the width or the text, so later fits have to come without another call. Since a fit may
 * arrive with later events, results are polled with the QTRY macros, and table sizes are read
 * after GreTest::settle(). Pictures are judged by their image format and the resource it names,
 * tables by type size, line count and right edge.
 */
#include "GreTest.h"
#include "PictureFit.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTextTable>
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

// Walks the fragments of each block and returns the format of the first picture. A document
// without one gives a default format, whose width is 0 and whose name is empty, so callers can
// poll on width() > 0.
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

        // Below 300 alone would also hold for a picture with no width set, which reads as 0, so
        // both bounds are polled.
        QTRY_VERIFY(pictureFormat(browser).width() > 0 && pictureFormat(browser).width() < 300);
        const QTextImageFormat narrow = pictureFormat(browser);
        // A width of 272 gives 272 * 300 / 480 = 170. Dividing by 1.0 turns the int from qRound
        // into a double, as QCOMPARE wants both sides of one type.
        QCOMPARE(narrow.height(), qRound(narrow.width() * 300 / 480.0) / 1.0);
        const QImage shown =
            browser.document()->resource(QTextDocument::ImageResource, QUrl(narrow.name())).value<QImage>();
        // The copy is sized in device pixels, the format in logical ones: at a ratio of 1.5, a
        // width of 200 on the page means 300 pixels in the image.
        QCOMPARE(shown.width(), qRound(narrow.width() * browser.devicePixelRatioF()));
        // Averaging white (255) and black (0) columns lands near 128; a copy made by picking
        // columns would give 0 or 255, both outside 60 to 200.
        const int grey = qGray(shown.pixel(shown.width() / 2, shown.height() / 2));
        QVERIFY2(grey > 60 && grey < 200, qPrintable(QString::number(grey)));
        // The browser paints that copy as it is: grey, with no column left black or white.
        const QImage painted = browser.viewport()->grab().toImage();
        const QRect picture = browser.cursorRect(QTextCursor(browser.document()->lastBlock()));
        const int y = picture.top() + int(narrow.height() / 2);
        int pure = 0;
        // Ten pixels at each side are left out, so the page beside the picture and its blended
        // edges are not counted.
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

    void scalesDownFromTheLargeCopy() {
        // The large copy is red where the picture is striped: a red copy shows which one was scaled.
        QImage large(960, 600, QImage::Format_RGB32);
        // One flat colour comes through scaling unchanged, so the middle pixel can be compared
        // exactly.
        large.fill(Qt::red);
        QTextBrowser browser;
        browser.document()->addResource(QTextDocument::ImageResource, QUrl(kSource), stripes());
        browser.document()->addResource(QTextDocument::ImageResource,
                                        QUrl(QStringLiteral("test://stripes@2x.png")), large);
        browser.setHtml(QStringLiteral("<p><img src=\"%1\"/></p>").arg(kSource));
        browser.resize(300, 400);
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        PictureFit::keepFitted(&browser);
        QTRY_VERIFY(pictureFormat(browser).width() > 0 && pictureFormat(browser).width() < 300);
        const QImage shown = browser.document()
                                 ->resource(QTextDocument::ImageResource, QUrl(pictureFormat(browser).name()))
                                 .value<QImage>();
        QCOMPARE(QColor(shown.pixel(shown.width() / 2, shown.height() / 2)), QColor(Qt::red));
        QCOMPARE(pictureFormat(browser).height(), qRound(pictureFormat(browser).width() * 300 / 480.0) / 1.0);
        // With room the picture itself shows, at the size it was drawn.
        browser.resize(900, 400);
        QTRY_COMPARE(pictureFormat(browser).name(), kSource);
        QCOMPARE(pictureFormat(browser).width(), 480.0);
    }

    void tableTakesSmallerTypeToFit() {
        QTextBrowser browser;
        QFont font(QStringLiteral("Calibri"));
        font.setPointSize(18);
        browser.setFont(font);
        browser.setHtml(
            QStringLiteral("<p>Times</p><table border=\"1\" cellpadding=\"6\"><tr><th>Age group</th>"
                           "<th>Least</th><th>First quartile</th><th>Median</th><th>Third quartile</th>"
                           "<th>Greatest</th></tr><tr><td>18-34</td><td>36</td><td>44</td><td>50</td>"
                           "<td>57</td><td>75</td></tr></table>"));
        browser.resize(900, 400);
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        PictureFit::keepFitted(&browser);
        QTextDocument* document = browser.document();
        QTextTable* table = nullptr;
        // Keeps the first table found, as qobject_cast gives null for other frames. A pointer
        // already set is kept too, so it has to be null before this loop runs.
        for (QTextFrame* frame : document->rootFrame()->childFrames())
            table = table ? table : qobject_cast<QTextTable*>(frame);
        QVERIFY(table);
        // Both lambdas hold table by reference, so after the second setHtml they measure the new
        // table.
        const auto right = [&] { return document->documentLayout()->frameBoundingRect(table).right(); };
        const auto points = [&] {
            return QTextCursor(table->cellAt(0, table->columns() - 1).firstCursorPosition())
                .charFormat()
                .font()
                .pointSizeF();
        };
        QCoreApplication::processEvents();
        QCOMPARE(points(), 18.0);

        // Narrower, it wraps its headers between words, in smaller type only where a word needs it.
        browser.resize(560, 400);
        QTRY_VERIFY2(right() <= browser.viewport()->width(), qPrintable(QString::number(right())));
        // A fit changes the document, which could call for yet another fit. Unless that comes to
        // rest, the sizes below would be read from a layout still moving.
        QVERIFY2(GreTest::settle(), "the browser keeps fitting its table anew");
        // Column 2 is "First quartile": more than one line means the header wrapped, and
        // breaksWords() then rules out a break inside a word.
        QVERIFY(table->cellAt(0, 2).firstCursorPosition().block().layout()->lineCount() > 1);
        QVERIFY(!PictureFit::breaksWords(table));
        const qreal wrapped = points();
        QVERIFY(wrapped >= 11);

        // Narrower still: smaller type, never wider than the pane.
        browser.resize(480, 400);
        // The size starts out equal to wrapped, so this turns true only once the fit for the
        // narrower pane has made the type smaller.
        QTRY_VERIFY(points() < wrapped);
        QVERIFY2(GreTest::settle(), "the browser keeps fitting its table anew");
        QVERIFY(points() >= 11);
        QVERIFY2(right() <= browser.viewport()->width(),
                 qPrintable(
                     QStringLiteral("%1 %2 %3").arg(right()).arg(points()).arg(browser.viewport()->width())));

        // With room again, the text's own size.
        browser.resize(900, 400);
        QTRY_COMPARE(points(), 18.0);

        // A table whose words fit keeps its size and wraps its long header instead.
        browser.setHtml(QStringLiteral("<table border=\"1\" cellpadding=\"6\"><tr><th>School</th>"
                                       "<th>Graduates</th><th>Employed within six months of graduating "
                                       "(percent of the school)</th></tr><tr><td>Arts</td><td>400</td>"
                                       "<td>70</td></tr></table>"));
        // setHtml replaces the frames of the document, so the old table is gone; without this
        // reset the loop would keep the stale pointer.
        table = nullptr;
        for (QTextFrame* frame : document->rootFrame()->childFrames())
            table = table ? table : qobject_cast<QTextTable*>(frame);
        QVERIFY(table);
        browser.resize(480, 400);
        QTRY_VERIFY(right() <= browser.viewport()->width());
        QVERIFY2(GreTest::settle(), "the browser keeps fitting its table anew");
        // The same width of 480 made the six-column table shrink. Here the type stays at 18 and
        // extra lines in the long header take up the lack of room.
        QCOMPARE(points(), 18.0);
        QVERIFY(table->cellAt(0, 2).firstCursorPosition().block().layout()->lineCount() > 1);
        QVERIFY(!PictureFit::breaksWords(table));
    }
};

QTEST_MAIN(TestPictureFit)
#include "tst_picturefit.moc"
