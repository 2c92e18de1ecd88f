#include "PracticeFixtures.h"
#include "QuestionTypeView.h"
#include "RecordInfo.h"
#include "ViewTestKit.h"

#include <QHeaderView>
#include <QPushButton>
#include <QtTest>

using namespace PracticeFixtures;

namespace {
void logAttempt(FixtureBank& bank, int qId, const QString& date, const QString& answer) {
    bank.exec(QStringLiteral("INSERT INTO TQB_RECORD_INFO VALUES (?,?,?)"), {qId, date, answer});
}

QString cell(const QTableWidget& table, int row, int column) {
    return table.item(row, column) ? table.item(row, column)->text() : QString();
}

// The student's click on a cell, as the view receives it.
void click(QTableWidget* table, int row, int column) {
    const QModelIndex index = table->model()->index(row, column);
    table->scrollTo(index);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
}
} // namespace

class TestRecordInfo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { GreTest::initApp(); }

    void emptyLogShowsTheHeadingsOnly() {
        ViewTestKit::OpenBank bank;
        RecordInfo table;
        table.initData(1);
        QCOMPARE(table.rowCount(), 0);
        QCOMPARE(table.columnCount(), 9);
        QCOMPARE(table.horizontalHeaderItem(0)->text(), QStringLiteral("Date"));
        QCOMPARE(table.horizontalHeaderItem(8)->text(), QStringLiteral("Action"));
    }

    void listsThePoolsAttemptsNewestFirstEachJudgedByItself() {
        ViewTestKit::OpenBank bank;
        FixtureBank& rows = bank.rows();
        const int ne =
            addPractice(rows, 1300, QStringLiteral("M2"), QStringLiteral("0.5|1/2"), QStringLiteral("7"), 3);
        const int ma = addPractice(rows, 1100, QStringLiteral("M3"), QStringLiteral("A;C"), QString(), 9);
        const int other = addPractice(rows, 200, QStringLiteral("M1"), QStringLiteral("A"), QString());
        rows.exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_note = 'n', collect = 1 WHERE q_id = ?"),
                  {ma});
        logAttempt(rows, ne, QStringLiteral("2026-03-01 09:00:05"), QStringLiteral("1/2"));
        logAttempt(rows, ma, QStringLiteral("2026-03-02 09:00:00"), QStringLiteral("A;C"));
        logAttempt(rows, ne, QStringLiteral("2026-03-03 09:00:00"), QString());
        logAttempt(rows, other, QStringLiteral("2026-03-04 09:00:00"), QStringLiteral("A"));

        RecordInfo table;
        table.initData(1);
        QCOMPARE(table.rowCount(), 3);
        QCOMPARE(QList<int>(table.listedIds(), table.listedIds() + 3), QList<int>({ne, ma, ne}));
        QCOMPARE(cell(table, 0, 0), QStringLiteral("2026-03-03 09:00"));
        QCOMPARE(cell(table, 0, 1), QStringLiteral("Q-Numeric Entry"));
        QCOMPARE(cell(table, 0, 2), QStringLiteral("Hard"));
        QCOMPARE(cell(table, 0, 4), QString());
        QCOMPARE(cell(table, 0, 5), QStringLiteral("False"));
        QCOMPARE(table.item(0, 4)->foreground().color(), QColor(QStringLiteral("#ff0000")));
        QCOMPARE(cell(table, 1, 1), QStringLiteral("Q-Multiple Answer"));
        QCOMPARE(cell(table, 1, 2), QString()); // level outside 0..4
        QCOMPARE(cell(table, 1, 3), QStringLiteral("A  C"));
        QCOMPARE(cell(table, 1, 4), QStringLiteral("A  C"));
        QCOMPARE(cell(table, 1, 5), QStringLiteral("True"));
        // An accepted answer of the list is right, whatever the question's latest answer.
        QCOMPARE(cell(table, 2, 5), QStringLiteral("True"));
        QVERIFY(!table.item(0, RecordInfo::Note));
        QVERIFY(!table.item(1, RecordInfo::Note)->icon().isNull());
        QCOMPARE(cell(table, 1, RecordInfo::Read), QStringLiteral("查看解析"));
        QVERIFY(table.isCollected(1));
        QCOMPARE(cell(table, 1, RecordInfo::Action), QStringLiteral("移出错题本"));
        QCOMPARE(cell(table, 0, RecordInfo::Action), QStringLiteral("加入错题本"));
        // No widget per cell, one height for every row.
        QVERIFY(table.findChildren<QPushButton*>().isEmpty());
        QCOMPARE(table.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);

        table.initData(0);
        QCOMPARE(table.rowCount(), 1);
        QCOMPARE(table.listedIds()[0], other);
    }

    void rowButtonsReviewAndCollect() {
        ViewTestKit::OpenBank bank;
        FixtureBank& rows = bank.rows();
        const int q = addPractice(rows, 1200, QStringLiteral("M1"), QStringLiteral("A"), QString());
        logAttempt(rows, q, QStringLiteral("2026-03-01 09:00:00"), QStringLiteral("A"));
        logAttempt(rows, q, QStringLiteral("2026-03-02 09:00:00"), QStringLiteral("B"));
        rows.exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_note = 'n' WHERE q_id = ?"), {q});
        QuestionTypeView page;
        page.resize(1200, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        RecordInfo* table = page.recordTable();
        QCOMPARE(table->rowCount(), 2);
        QStringList requests;
        connect(&page, &QuestionTypeView::reviewBySetAndIndex, [&](int* ids, int index, int num, int parent) {
            requests << QStringLiteral("review %1 %2 %3 %4").arg(ids[index]).arg(index).arg(num).arg(parent);
        });
        connect(&page, &QuestionTypeView::changeIndex,
                [&](int index) { requests << QString::number(index); });
        click(table, 1, RecordInfo::Read);
        QCOMPARE(requests, QStringList({QStringLiteral("review %1 1 2 2").arg(q), "6"}));
        click(table, 0, RecordInfo::Note);
        click(table, 0, RecordInfo::Result); // not a button
        QCOMPARE(requests, QStringList({QStringLiteral("review %1 1 2 2").arg(q), "6",
                                        QStringLiteral("review %1 0 2 2").arg(q), "6"}));

        click(table, 0, RecordInfo::Action);
        QCOMPARE(
            rows.value(QStringLiteral("SELECT collect FROM TQB_QUESTION_INFO WHERE q_id = ?"), {q}).toInt(),
            1);
        QCOMPARE(cell(*table, 0, RecordInfo::Action), QStringLiteral("移出错题本"));
        QVERIFY(!table->isCollected(1));
        click(table, 0, RecordInfo::Action);
        QCOMPARE(
            rows.value(QStringLiteral("SELECT collect FROM TQB_QUESTION_INFO WHERE q_id = ?"), {q}).toInt(),
            0);
        QCOMPARE(cell(*table, 0, RecordInfo::Action), QStringLiteral("加入错题本"));
    }

    void listsAtMostTheNewest2500() {
        ViewTestKit::OpenBank bank;
        FixtureBank& rows = bank.rows();
        const int q = addPractice(rows, 1600, QStringLiteral("V3"), QStringLiteral("x"), QString());
        rows.exec(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                           "INSERT INTO TQB_RECORD_INFO SELECT ?, datetime(1700000000 + i, 'unixepoch'), "
                           "'a' || i FROM n"),
            {q});
        RecordInfo table;
        table.initData(1);
        QCOMPARE(table.rowCount(), RecordInfo::MaxRows);
        QCOMPARE(table.rowsListed(), RecordInfo::MaxRows);
        QCOMPARE(cell(table, 0, 4), QStringLiteral("a3000"));
        QCOMPARE(cell(table, RecordInfo::MaxRows - 1, 4), QStringLiteral("a501"));
    }
};

QTEST_MAIN(TestRecordInfo)
#include "tst_recordinfo.moc"
