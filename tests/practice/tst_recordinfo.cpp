/*
 * Checks the table of logged attempts, alone and inside its page, against a bank that each test
 * fills first. Attempts go straight into the log table, initData() or reflash() then lists them,
 * and the TableProbe helpers read or click cells by row and column. Rows count from 0 with the
 * newest attempt on top, so expectations run against the order of insertion.
 */
#include "../results/TableProbe.h"
#include "PracticeFixtures.h"
#include "QuestionTypeView.h"
#include "RecordInfo.h"
#include "ViewTestKit.h"

#include <QHeaderView>
#include <QPushButton>
#include <QtTest>

using namespace PracticeFixtures;
using namespace TableProbe;

namespace {
// Binds by position without naming columns, so the table must have exactly these three in this
// order. Only the log is written; the question's own latest answer stays as the fixture set it.
void logAttempt(FixtureBank& bank, int qId, const QString& date, const QString& answer) {
    bank.exec(QStringLiteral("INSERT INTO TQB_RECORD_INFO VALUES (?,?,?)"), {qId, date, answer});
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
        QCOMPARE(rows(table), 0);
        // The headings do not depend on rows: nine columns, from Date at 0 to Action at 8.
        QCOMPARE(table.model()->columnCount(), 9);
        QCOMPARE(table.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Date"));
        QCOMPARE(table.model()->headerData(8, Qt::Horizontal).toString(), QStringLiteral("Action"));
    }

    void listsThePoolsAttemptsNewestFirstEachJudgedByItself() {
        ViewTestKit::OpenBank bank;
        FixtureBank& bankRows = bank.rows();
        // The key accepts either 0.5 or 1/2, while the latest stored answer, 7, matches neither. A
        // result taken from the stored answer would therefore read False for the attempt with 1/2.
        const int ne = addPractice(bankRows, 1300, QStringLiteral("M2"), QStringLiteral("0.5|1/2"),
                                   QStringLiteral("7"), 3);
        const int ma = addPractice(bankRows, 1100, QStringLiteral("M3"), QStringLiteral("A;C"), QString(), 9);
        // Belongs to pool 0 and the other two to pool 1, so the first listing must leave it out
        // although its attempt is the newest.
        const int other = addPractice(bankRows, 200, QStringLiteral("M1"), QStringLiteral("A"), QString());
        bankRows.exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_note = 'n', collect = 1 WHERE q_id = ?"),
                      {ma});
        logAttempt(bankRows, ne, QStringLiteral("2026-03-01 09:00:05"), QStringLiteral("1/2"));
        logAttempt(bankRows, ma, QStringLiteral("2026-03-02 09:00:00"), QStringLiteral("A;C"));
        // An attempt without an answer is still listed; it is judged False and its answer cell is
        // red.
        logAttempt(bankRows, ne, QStringLiteral("2026-03-03 09:00:00"), QString());
        logAttempt(bankRows, other, QStringLiteral("2026-03-04 09:00:00"), QStringLiteral("A"));

        RecordInfo table;
        table.initData(1);
        QCOMPARE(rows(table), 3);
        // listedIds() points to the question ids in row order; ne appears twice, once for each of
        // its attempts.
        QCOMPARE(QList<int>(table.listedIds(), table.listedIds() + 3), QList<int>({ne, ma, ne}));
        // The seconds of the logged time are not shown.
        QCOMPARE(text(table, 0, RecordInfo::Date), QStringLiteral("2026-03-03 09:00"));
        QCOMPARE(text(table, 0, RecordInfo::Type), QStringLiteral("Q-Numeric Entry"));
        QCOMPARE(text(table, 0, RecordInfo::Difficulty), QStringLiteral("Hard"));
        QCOMPARE(text(table, 0, RecordInfo::Answer), QString());
        QCOMPARE(text(table, 0, RecordInfo::Result), QStringLiteral("False"));
        QCOMPARE(colour(table, 0, RecordInfo::Answer), QStringLiteral("#ff0000"));
        QCOMPARE(text(table, 1, RecordInfo::Type), QStringLiteral("Q-Multiple Answer"));
        QCOMPARE(text(table, 1, RecordInfo::Difficulty), QString()); // level outside 0..4
        // The semicolon between answers is shown as two spaces, in the key and in the answer
        // alike.
        QCOMPARE(text(table, 1, RecordInfo::Key), QStringLiteral("A  C"));
        QCOMPARE(text(table, 1, RecordInfo::Answer), QStringLiteral("A  C"));
        QCOMPARE(colour(table, 1, RecordInfo::Answer), QStringLiteral("#097a00"));
        QCOMPARE(text(table, 1, RecordInfo::Result), QStringLiteral("True"));
        // An accepted answer of the list is right, whatever the question's latest answer.
        QCOMPARE(text(table, 2, RecordInfo::Result), QStringLiteral("True"));
        // The note button depends on the question having a note, which the update above gave to ma
        // alone.
        QVERIFY(!hasButton(table, 0, RecordInfo::Note));
        QVERIFY(hasButton(table, 1, RecordInfo::Note));
        QVERIFY(hasButton(table, 1, RecordInfo::Read));
        QVERIFY(isChecked(table, 1, RecordInfo::Action));
        QCOMPARE(text(table, 1, RecordInfo::Action), QStringLiteral("移出错题本"));
        QCOMPARE(text(table, 0, RecordInfo::Action), QStringLiteral("加入错题本"));
        // No widget per cell, one height for every row.
        QVERIFY(table.findChildren<QPushButton*>().isEmpty());
        QCOMPARE(table.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);

        // Listing again replaces the rows, so 3 become 1 and nothing is appended.
        table.initData(0);
        QCOMPARE(rows(table), 1);
        QCOMPARE(table.listedIds()[0], other);
    }

    void rowButtonsReviewAndCollect() {
        ViewTestKit::OpenBank bank;
        FixtureBank& bankRows = bank.rows();
        const int q = addPractice(bankRows, 1200, QStringLiteral("M1"), QStringLiteral("A"), QString());
        logAttempt(bankRows, q, QStringLiteral("2026-03-01 09:00:00"), QStringLiteral("A"));
        logAttempt(bankRows, q, QStringLiteral("2026-03-02 09:00:00"), QStringLiteral("B"));
        bankRows.exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_note = 'n' WHERE q_id = ?"), {q});
        QuestionTypeView page;
        page.reflash();
        page.resize(1200, 800);
        page.show();
        // The clicks below go to cells of a visible table, so the window has to be on screen
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        RecordInfo* table = page.recordTable();
        QCOMPARE(rows(*table), 2);
        QStringList requests;
        // ids is read inside the handler, while the signal is being sent, so the test does not
        // rely on how long the array lives.
        connect(&page, &QuestionTypeView::reviewBySetAndIndex, [&](int* ids, int index, int num, int parent) {
            requests << QStringLiteral("review %1 %2 %3 %4").arg(ids[index]).arg(index).arg(num).arg(parent);
        });
        connect(&page, &QuestionTypeView::changeIndex,
                [&](int index) { requests << QString::number(index); });
        click(*table, 1, RecordInfo::Read);
        // Row 1 of 2 is passed on as index 1 and count 2, and the change to page 6 comes after it;
        // the list checks that order too.
        QCOMPARE(requests, QStringList({QStringLiteral("review %1 1 2 2").arg(q), "6"}));
        click(*table, 0, RecordInfo::Note);
        click(*table, 0, RecordInfo::Result); // not a button
        QCOMPARE(requests, QStringList({QStringLiteral("review %1 1 2 2").arg(q), "6",
                                        QStringLiteral("review %1 0 2 2").arg(q), "6"}));

        const QString collect = QStringLiteral("SELECT collect FROM TQB_QUESTION_INFO WHERE q_id = ?");
        // The click writes the flag to the bank at once and changes the caption. The second click
        // further down takes both back.
        click(*table, 0, RecordInfo::Action);
        QCOMPARE(bankRows.value(collect, {q}).toInt(), 1);
        QCOMPARE(text(*table, 0, RecordInfo::Action), QStringLiteral("移出错题本"));
        // Only the clicked row changes until the next listing.
        QVERIFY(!isChecked(*table, 1, RecordInfo::Action));
        click(*table, 0, RecordInfo::Action);
        QCOMPARE(bankRows.value(collect, {q}).toInt(), 0);
        QCOMPARE(text(*table, 0, RecordInfo::Action), QStringLiteral("加入错题本"));
    }

    void listsAtMostTheNewest2500() {
        ViewTestKit::OpenBank bank;
        FixtureBank& bankRows = bank.rows();
        const int q = addPractice(bankRows, 1600, QStringLiteral("V3"), QStringLiteral("x"), QString());
        // Each attempt is one second later than the one before, so a3000 is the newest. The single
        // bound id serves all 3000 rows.
        bankRows.exec(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                           "INSERT INTO TQB_RECORD_INFO SELECT ?, datetime(1700000000 + i, 'unixepoch'), "
                           "'a' || i FROM n"),
            {q});
        RecordInfo table;
        table.initData(1);
        QCOMPARE(rows(table), RecordInfo::MaxRows);
        QCOMPARE(table.rowsListed(), RecordInfo::MaxRows);
        QCOMPARE(text(table, 0, RecordInfo::Answer), QStringLiteral("a3000"));
        // With 2500 rows the last one is 3000 - 2500 + 1 = 501; the 500 oldest attempts are left
        // out.
        QCOMPARE(text(table, RecordInfo::MaxRows - 1, RecordInfo::Answer), QStringLiteral("a501"));
    }
};

QTEST_MAIN(TestRecordInfo)
#include "tst_recordinfo.moc"
