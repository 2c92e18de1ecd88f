/*
 * Puts a WrappingHeader on a two-column table and checks its height and tooltips for the four
 * mixes of wide and narrow columns. Each data row says which columns are too narrow; the test
 * turns that into pixel widths measured in the header's own font, waits for the height to settle
 * and then asks for tooltips through tipAt. The visible tooltip is shared by the whole process, so
 * a run waits for it to be gone before it starts and hides it at the end.
 */
#include "WrappingHeader.h"

#include <QHelpEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolTip>
#include <QtTest>

namespace {
const QString twoWords = QStringLiteral("Correct Answer");
const QString oneWord = QStringLiteral("Incomprehensibilities");

// The tooltip a student sees when resting the pointer on a section, or "" when none shows.
QString tipAt(QHeaderView* header, int section) {
    const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                    header->height() / 2);
    // sendEvent returns after the header has handled the event, so the tooltip's state can be read
    // straight away.
    QHelpEvent help(QEvent::ToolTip, at, header->viewport()->mapToGlobal(at));
    QApplication::sendEvent(header->viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}
} // namespace

class TestTableHeader : public QObject {
    Q_OBJECT

private slots:
    void headingsWrapOrElide_data() {
        QTest::addColumn<bool>("narrowTwoWords");
        QTest::addColumn<bool>("narrowOneWord");
        QTest::newRow("both fit") << false << false;
        QTest::newRow("two words wrap") << true << false;
        QTest::newRow("one word elided") << false << true;
        QTest::newRow("both") << true << true;
    }
    void headingsWrapOrElide() {
        QFETCH(bool, narrowTwoWords);
        QFETCH(bool, narrowOneWord);
        QStandardItemModel model(3, 2);
        model.setHorizontalHeaderLabels({twoWords, oneWord});
        // Never shown; it supplies the height of an ordinary one-line header to measure against.
        QTableView plain;
        plain.setModel(&model);
        QTableView table;
        auto* header = new WrappingHeader(&table);
        table.setHorizontalHeader(header);
        table.setModel(&model);
        table.resize(800, 300);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QTRY_VERIFY(!QToolTip::isVisible());

        const QFontMetrics fm(header->font());
        const int air = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin) + 6;
        // Narrow leaves room for "Correct" but not for both words, so the heading breaks at its
        // space.
        table.setColumnWidth(0, narrowTwoWords ? fm.horizontalAdvance(QStringLiteral("Correct")) + air
                                               : fm.horizontalAdvance(twoWords) + air);
        // Half a word wide with no space to break at, so this heading stays on one line.
        table.setColumnWidth(1, narrowOneWord ? fm.horizontalAdvance(oneWord) / 2
                                              : fm.horizontalAdvance(oneWord) + air);
        QTRY_COMPARE(header->height(), header->sizeHint().height());

        // One line high as a plain header is, a second line only for a heading that wraps.
        const int oneLine = plain.horizontalHeader()->sizeHint().height();
        QCOMPARE(header->height() - oneLine, narrowTwoWords ? fm.lineSpacing() : 0);
        // A wrapped heading is whole; only a word wider than its column has a tooltip.
        QCOMPARE(tipAt(header, 0), QString());
        QCOMPARE(tipAt(header, 1), narrowOneWord ? oneWord : QString());
        QToolTip::hideText();
    }
};

QTEST_MAIN(TestTableHeader)
#include "tst_tableheader.moc"
