/*
 * Drives the report tables and pages as real widgets and compares their cells, labels and signals
 * with the rows of a bank built for the test. init rebuilds that bank with mock tests 1 and 2, so
 * answers, notes and flags do not carry over. A test writes its data to the bank first, then loads
 * a table or page, clicks, and reads the result from the widget or back from the bank. File
 * dialogs are modal, so their answer is queued before the export that opens them.
 */
#include "Database.h"
#include "GreTest.h"
#include "QuestionStore.h"
#include "Result2View.h"
#include "ResultInfo.h"
#include "ResultView.h"
#include "ResultWriting.h"
#include "TableProbe.h"
#include "WritingSessionView.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using TableProbe::click;
using TableProbe::hasButton;
using TableProbe::isChecked;
QString cellText(const QTableView& t, int row, int column) {
    return TableProbe::text(t, row, column);
}
QString cellColour(const QTableView& t, int row, int column) {
    return TableProbe::colour(t, row, column);
}

// The page must own a QLabel of that name: findChild gives null otherwise, and text() is called on
// its result directly.
QString label(QWidget& page, const char* name) {
    return page.findChild<QLabel*>(QLatin1String(name))->text();
}

// Answers the next file dialog with a file name, or cancels it for an empty one.
void answerFileDialog(const QString& fileName) {
    // The zero timer fires once an event loop runs, and that is the loop of the modal dialog
    // opened next. So this is called before exportText, which blocks until the dialog closes.
    QTimer::singleShot(0, [fileName] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // A failure here returns from the lambda alone; the test function goes on.
        QVERIFY(dialog);
        if (fileName.isEmpty()) {
            dialog->reject();
        } else {
            // Without this option an existing target, such as the earlier essay.txt, would raise
            // an overwrite question that nothing here answers.
            dialog->setOption(QFileDialog::DontConfirmOverwrite);
            dialog->selectFile(fileName);
            // accept is protected in QFileDialog, so it is reached by name through the
            // meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
}

// The marker keeps a file that cannot be opened apart from an empty one; an exported empty essay
// must compare equal to an empty file.
QByteArray contentOf(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Lets this process write files of at most `bytes`, as a full disk would.
struct FileSizeLimit {
    // The old limit is saved before it is changed, and SIGXFSZ is ignored before the new one
    // applies. By default that signal ends the process at a write past the limit; ignored, the
    // write fails with an error that the export can report.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before;
        // The soft limit alone changes. The hard limit stays, so an ordinary process may raise the
        // soft one again in the destructor.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before); }
    rlimit before{};
};

} // namespace

// Rows are found by q_from, the test or set, and q_no, the number within it. Tests that need odd
// types or gaps in the numbers add their own rows under q_from 7, apart from the mock tests.
class TestReports : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<FixtureBank> bank;
    // Stands in for the message boxes during a test; titles() and shown tell afterwards which ones
    // came up.
    std::unique_ptr<GreTest::Boxes> boxes;

    // Stores an answer directly in the bank. Call it before the table or page loads, since the
    // tests expect the answer to be picked up at load.
    void answer(int qFrom, int qNo, const QVariant& answer) {
        bank->exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = ? WHERE q_from = ? AND q_no = ?"),
                   {answer, qFrom, qNo});
    }
    // Reads the flag from the bank, not from the widget, so it proves that a click was stored and
    // not just drawn.
    int collectOf(int qFrom, int qNo) {
        return bank
            ->value(QStringLiteral("SELECT collect FROM TQB_QUESTION_INFO WHERE q_from = ? AND q_no = ?"),
                    {qFrom, qNo})
            .toInt();
    }

    // Types the essay of test 1 on the essay section page and leaves it with Home.
    void typeEssay(const QString& text) {
        // The section page is local and gone on return, so what a test sees later has come through
        // the stored essay. Newlines and marks thus pass through the stored form once each way.
        WritingSessionView writing;
        writing.load(1, 1, 0);
        writing.findChild<QTextEdit*>(QStringLiteral("text_answer"))->setPlainText(text);
        writing.findChild<QPushButton*>(QStringLiteral("button_home"))->click();
    }

private slots:
    void initTestCase() {
        GreTest::initApp();
        // QSignalSpy records arguments as QVariant and needs their types registered; the first
        // argument of reviewBySetAndIndex is a pointer.
        qRegisterMetaType<int*>("int*");
    }
    void init() {
        // The earlier database is dropped before the new bank exists, and the instance is fetched
        // again last, when the mock tests are in place.
        Database::release();
        boxes = std::make_unique<GreTest::Boxes>(QMessageBox::Ok);
        bank = std::make_unique<FixtureBank>();
        bank->addFullMockTest(1, QStringLiteral("Mock Test 1"));
        bank->addFullMockTest(2, QStringLiteral("Mock Test 2"));
        Database::instance();
    }
    void cleanup() {
        boxes.reset();
        bank.reset();
        Database::release();
    }

    // The table starts at question 2, so row r holds q_no r + 2: the answers to 2 and 3 are in
    // rows 0 and 1, the flag on 5 in row 3 and the note on 6 in row 4.
    void sectionTableShowsAndCountsTheBankRows() {
        answer(1, 2, QStringLiteral("B"));
        answer(1, 3, QStringLiteral("A;C"));
        bank->exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET collect = 1 WHERE q_from = 1 AND q_no = 5"));
        bank->exec(QStringLiteral(
            "UPDATE TQB_QUESTION_INFO SET q_note = 'mind the scope' WHERE q_from = 1 AND q_no = 6"));
        ResultInfo table;
        // The columns share the 800 pixels inside the frame.
        table.resize(800 + 2 * table.frameWidth(), 600);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        table.initData(1, 2, 12);
        QApplication::processEvents();

        QCOMPARE(TableProbe::rows(table), 12);
        QCOMPARE(table.rowsLoaded(), 12);
        // The first column counts rows from 1 and does not show q_no, which is 2 here.
        QCOMPARE(cellText(table, 0, 0), QStringLiteral("1"));
        QCOMPARE(cellText(table, 0, 1), QStringLiteral("V-Reading Comprehension"));
        QCOMPARE(cellColour(table, 0, 4), QStringLiteral("#097a00"));
        QCOMPARE(cellText(table, 0, 5), QStringLiteral("True"));
        // The stored separator is a semicolon; the cell shows the choices parted by two spaces.
        QCOMPARE(cellText(table, 1, 4), QStringLiteral("A  C"));
        QCOMPARE(cellColour(table, 1, 4), QStringLiteral("#ff0000"));
        QCOMPARE(cellText(table, 1, 5), QStringLiteral("False"));
        // Question 4 has no answer, which gives an empty cell and no placeholder text.
        QCOMPARE(cellText(table, 2, 4), QString());
        QVERIFY(isChecked(table, 3, 8));
        QCOMPARE(cellText(table, 3, 8), QStringLiteral("移出错题本"));
        QCOMPARE(cellText(table, 0, 8), QStringLiteral("加入错题本"));
        QVERIFY(hasButton(table, 4, 7));
        QVERIFY(!hasButton(table, 0, 7));
        QCOMPARE(table.report().listed(QuestionCategory::RC), 12);
        QCOMPARE(table.report().right(QuestionCategory::RC), 1);

        // The widths add up to 800, the viewport width asked for above, so the nine columns fill
        // it with no gap and no horizontal scrolling.
        const QList<int> widths{40, 160, 80, 120, 120, 80, 80, 40, 80};
        for (int c = 0; c < 9; ++c)
            QCOMPARE(table.columnWidth(c), widths[c]);

        // The toggle writes the question of its row; the note icon opens the review.
        click(table, 6, 8);
        // Row 6 is question 8, by 2 + 6.
        QCOMPARE(collectOf(1, 8), 1);
        QCOMPARE(cellText(table, 6, 8), QStringLiteral("移出错题本"));
        QVERIFY(isChecked(table, 6, 8));
        QSignalSpy review(&table, &ResultInfo::reviewBySetAndIndex);
        click(table, 4, 7);
        click(table, 0, 7); // no note: no button
        click(table, 2, 5); // not a button
        click(table, 2, 6);
        // Four clicks give two signals: the note icon of row 4 and column 6 of row 2. Argument 1
        // is the clicked row, counted from 0, and argument 2 the number of rows listed, 12.
        QCOMPARE(review.count(), 2);
        QCOMPARE(review.at(0).at(1).toInt(), 4);
        const QList<QVariant> second = review.at(1);
        QCOMPARE(second.at(1).toInt(), 2);
        QCOMPARE(second.at(2).toInt(), 12);
    }

    void aLongSectionScrollsWithEveryColumnInView() {
        ResultInfo table;
        table.resize(800, 200);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        table.initData(1, 26, 15);
        // Fifteen rows do not fit in 200 pixels, so the vertical bar appears and takes width from
        // the viewport. The columns must shrink with it, or the toggle in column 8 would be cut
        // off.
        QTRY_VERIFY(table.verticalScrollBar()->isVisible());
        QTRY_VERIFY(table.columnViewportPosition(8) + table.columnWidth(8) <= table.viewport()->width());
    }

    void rangesWithFewerRowsListOnlyThoseFound_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("loaded");
        // A mock test ends at question 55. Asking for 12 from 50 reaches to 61, but 50 to 55
        // exist, which makes 6 rows.
        QTest::newRow("past the end") << 50 << 12 << 6;
        QTest::newRow("empty") << 2 << 0 << 0;
        QTest::newRow("no such test") << 2 << 12 << 0;
    }
    void rangesWithFewerRowsListOnlyThoseFound() {
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(int, loaded);
        ResultInfo table;
        // The last data row asks for test 9, which init does not create. The QByteArray makes the
        // tag compare by content and not by pointer.
        table.initData(QTest::currentDataTag() == QByteArray("no such test") ? 9 : 1, start, count);
        QCOMPARE(table.rowsLoaded(), loaded);
        QCOMPARE(table.report().totalListed(), loaded);
    }

    // Fractions and decimals are equal when their values are: 26/28 is 13/14, while 12.49 is not
    // 12.5. Text without a number is compared letter by letter, so Apt does not match apt.
    void numericEntryIsCountedByValue() {
        const int first = bank->addQuestion(7, 1, QStringLiteral("M2"), QStringLiteral("Stem"), {},
                                            QStringLiteral("13/14"));
        const int second =
            bank->addQuestion(7, 2, QStringLiteral("M2"), QStringLiteral("Stem"), {}, QStringLiteral("12.5"));
        bank->exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = '26/28' WHERE q_id = ?"), {first});
        bank->exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = '12.49' WHERE q_id = ?"), {second});
        // A typed answer on data is counted by value too; words by their text.
        const int typed =
            bank->addQuestion(7, 3, QStringLiteral("V7"), QStringLiteral("Stem"), {}, QStringLiteral("40"));
        const int word =
            bank->addQuestion(7, 4, QStringLiteral("V7"), QStringLiteral("Stem"), {}, QStringLiteral("apt"));
        bank->exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = '40.0' WHERE q_id = ?"), {typed});
        bank->exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = 'Apt' WHERE q_id = ?"), {word});
        ResultInfo table;
        table.initData(7, 1, 4);
        QCOMPARE(cellText(table, 0, 5), QStringLiteral("True"));
        QCOMPARE(cellColour(table, 0, 4), QStringLiteral("#097a00"));
        QCOMPARE(cellText(table, 1, 5), QStringLiteral("False"));
        QCOMPARE(cellText(table, 2, 5), QStringLiteral("True"));
        QCOMPARE(cellText(table, 3, 5), QStringLiteral("False"));
        // One of two right in both groups. The V7 questions count under RC even though one of them
        // takes a typed number.
        QCOMPARE(table.report().right(QuestionCategory::NE), 1);
        QCOMPARE(table.report().listed(QuestionCategory::NE), 2);
        QCOMPARE(table.report().right(QuestionCategory::RC), 1);
        QCOMPARE(table.report().listed(QuestionCategory::RC), 2);
    }

    // A click must act on the record shown in its row. Working from the start number or from the
    // storage order would flag another question.
    void bankTableFlagsTheQuestionOfTheClickedRow() {
        // q_no 4 is missing and the rows are stored out of order.
        for (int no : {5, 2, 3})
            bank->addQuestion(7, no, QStringLiteral("M1"), QStringLiteral("Stem"), {QStringLiteral("one")},
                              QStringLiteral("K%1").arg(no));
        ResultInfo table;
        table.resize(800, 400);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        table.initData(7, 2, 4);
        QApplication::processEvents();
        // The range covers numbers 2 to 5, not four rows: 2, 3 and 5 exist, so three are listed,
        // sorted by number.
        QCOMPARE(table.rowsLoaded(), 3);
        QCOMPARE(cellText(table, 0, 3), QStringLiteral("K2"));
        QCOMPARE(cellText(table, 2, 3), QStringLiteral("K5"));
        // Row 2 shows question 5. Start plus row would give 4, which does not exist, and the third
        // row stored is question 3.
        click(table, 2, 8);
        QCOMPARE(collectOf(7, 5), 1);
        QCOMPARE(collectOf(7, 3), 0);
        // The count over the whole table shows that no further question was flagged along with it.
        QCOMPARE(
            bank->value(QStringLiteral("SELECT count(*) FROM TQB_QUESTION_INFO WHERE collect = 1")).toInt(),
            1);
        // The same cell takes the flag off again, so the click toggles and does not just set.
        click(table, 2, 8);
        QCOMPARE(collectOf(7, 5), 0);
    }

    void quizTableRewritesTheRecordsAndUsesTheirKeys() {
        // Declared before the table, the array is destroyed after it. That matters because
        // reflashSetData takes no argument and works on the set given earlier.
        Question records[3] = {QuestionStore::loadByNo(1, 14).value, QuestionStore::loadByNo(1, 15).value,
                               QuestionStore::loadByNo(1, 16).value};
        records[0].q_ans = QStringLiteral("A;C");
        records[0].q_y_ans = QStringLiteral("A;C");
        records[1].q_y_ans = QStringLiteral("B");
        ResultInfo table;
        // A refresh with no set given yet must leave an empty table.
        table.reflashSetData();
        QCOMPARE(TableProbe::rows(table), 0);
        table.resize(800, 400);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        table.initSetData(3, records);
        QApplication::processEvents();
        // The caller's own array is rewritten: A;C becomes A  C in the answer and in the key
        // alike, so the two still compare equal and the row counts as right.
        QCOMPARE(records[0].q_y_ans, QStringLiteral("A  C"));
        QCOMPARE(records[0].q_ans, QStringLiteral("A  C"));
        QCOMPARE(cellText(table, 0, 5), QStringLiteral("True"));
        QCOMPARE(cellText(table, 0, 1), QStringLiteral("Q-Multiple Answer"));
        QCOMPARE(cellText(table, 2, 4), QString());
        // An unanswered question gets the colour of a wrong one, though there is no text to show
        // in it.
        QCOMPARE(cellColour(table, 2, 4), QStringLiteral("#ff0000"));
        QCOMPARE(table.report().right(QuestionCategory::MA), 2);
        // A second pass over records already rewritten must change neither the text nor the count.
        table.reflashSetData();
        QCOMPARE(records[0].q_y_ans, QStringLiteral("A  C"));
        QCOMPARE(table.report().right(QuestionCategory::MA), 2);
        QApplication::processEvents();
        click(table, 1, 8);
        // The flag lands on question 15, found by the keys in the record; row 1 by itself would
        // not tell its number.
        QCOMPARE(collectOf(1, 15), 1);
    }

    // Test 2 has B stored for questions 2 to 55, which is 27 verbal and 27 quantitative ones; test
    // 1 stays unanswered. The two reports give the lowest and the highest scores.
    void scoreReportOfAMockTest() {
        for (int no = 2; no <= 55; ++no)
            answer(2, no, QStringLiteral("B"));
        answer(2, 1, QStringLiteral("<p>My essay</p>"));
        ResultView page;
        QSignalSpy pages(&page, &ResultView::changeIndex);
        QSignalSpy reviews(&page, &ResultView::reviewBySetAndIndex);
        // invokeMethod finds the slot by name, whatever its access, and runs it at once in the
        // same thread.
        QMetaObject::invokeMethod(&page, "setMockTestId", Q_ARG(int, 1));
        QCOMPARE(label(page, "label_title"), QStringLiteral("Mock Test 1"));
        // With nothing right a measure still scores 130, so the total starts at 260.
        QCOMPARE(label(page, "verbal"), QStringLiteral("130"));
        QCOMPARE(label(page, "quant"), QStringLiteral("130"));
        QCOMPARE(label(page, "total"), QStringLiteral("260"));
        QCOMPARE(label(page, "vr"), QStringLiteral("0/27\t0.0%"));
        // A category with no questions shows N/A, since there is nothing to divide by.
        QCOMPARE(label(page, "vt"), QStringLiteral("0/0\tN/A"));

        // The chosen section stays chosen for the next report.
        page.findChild<QPushButton*>(QStringLiteral("button_type_2"))->click();
        QMetaObject::invokeMethod(&page, "setMockTestId", Q_ARG(int, 2));
        auto* stack = page.findChild<QStackedWidget*>();
        QCOMPARE(stack->currentIndex(), 2);
        QVERIFY(page.findChild<QPushButton*>(QStringLiteral("button_type_2"))->isChecked());
        QCOMPARE(page.findChild<QPushButton*>(QStringLiteral("button_type_3"))->text(),
                 QStringLiteral("4-Verbal"));
        QCOMPARE(label(page, "verbal"), QStringLiteral("170"));
        QCOMPARE(label(page, "quant"), QStringLiteral("170"));
        QCOMPARE(label(page, "total"), QStringLiteral("340"));
        QCOMPARE(label(page, "ma"), QStringLiteral("27/27\t100.0%"));

        // A review from the third table returns to page 5.
        auto* table = qobject_cast<ResultInfo*>(stack->widget(3));
        // Emitting the table's signal stands for a click in it. The page passes the row 4 and the
        // count 15 on and adds 5, the page to come back to.
        emit table->reviewBySetAndIndex(nullptr, 4, 15);
        QCOMPARE(reviews.count(), 1);
        QCOMPARE(reviews.at(0).at(1).toInt(), 4);
        QCOMPARE(reviews.at(0).at(2).toInt(), 15);
        QCOMPARE(reviews.at(0).at(3).toInt(), 5);
        // takeLast removes the entry it reads, so the check after the Home click sees a new one.
        // Page 6 is the review and page 1 the list of mock tests.
        QCOMPARE(pages.takeLast().at(0).toInt(), 6);
        page.findChild<QPushButton*>(QStringLiteral("button_home"))->click();
        QCOMPARE(pages.takeLast().at(0).toInt(), 1);
    }

    // Three V3 questions, the second one wrong, and an X question that belongs to no category. The
    // X answer is right but is left out of the figures: 2 of 3 makes 66.7%, not 3 of 4.
    void practiceReport() {
        Question records[4];
        const QString codes[4] = {QStringLiteral("V3"), QStringLiteral("V3"), QStringLiteral("V3"),
                                  QStringLiteral("X")};
        for (int i = 0; i < 4; ++i) {
            records[i].q_id = 9000 + i;
            records[i].q_from = 600;
            records[i].q_no = i + 1;
            records[i].typeCode = codes[i];
            records[i].q_ans = QStringLiteral("lucid");
            records[i].q_y_ans = i == 1 ? QStringLiteral("arcane") : QStringLiteral("lucid");
        }
        Result2View page;
        QSignalSpy pages(&page, &Result2View::changeIndex);
        QMetaObject::invokeMethod(&page, "setQuestionTypeSet", Q_ARG(int, 4), Q_ARG(Question*, records));
        QCOMPARE(label(page, "vt"), QStringLiteral("2/3\t66.7%"));
        QCOMPARE(label(page, "verbal"), QStringLiteral("2/3\t66.7%"));
        QCOMPARE(label(page, "total"), QStringLiteral("2/3\t66.7%"));
        QCOMPARE(label(page, "quant"), QStringLiteral("0/0\tN/A"));
        QCOMPARE(label(page, "label_title"), QString());
        QCOMPARE(page.findChild<QStackedWidget*>()->currentIndex(), 1);

        // The refresh right before the page is shown finds the quiz listed: it is not read twice.
        auto* table = page.findChild<ResultInfo*>();
        // The wrong answer is corrected in the array behind the page's back. The cell still says
        // False after the refresh, which shows that the answers were not read again.
        records[1].q_y_ans = QStringLiteral("lucid");
        page.reflash();
        QCOMPARE(cellText(*table, 1, 5), QStringLiteral("False"));
        // Back from a review, a notebook flag set meanwhile shows; the score lines stay.
        QCOMPARE(cellText(*table, 1, 8), QStringLiteral("加入错题本"));
        // The record now gets into the bank under its own q_id with the flag set, so the next
        // refresh has something to find.
        bank->addQuestion(records[1], 1);
        page.reflash();
        QCOMPARE(cellText(*table, 1, 8), QStringLiteral("移出错题本"));
        // Still 2 of 3, although the array by now holds three right V3 answers.
        QCOMPARE(label(page, "vt"), QStringLiteral("2/3\t66.7%"));
        page.findChild<QPushButton*>(QStringLiteral("button_home"))->click();
        QCOMPARE(pages.takeLast().at(0).toInt(), 2);

        auto* box = page.findChild<QWidget*>(QStringLiteral("mainwidget"));
        page.resize(1000, 500);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // At 500 high the box keeps the 1000 by 600 shape: 500 * 1000 / 600 gives a width of 833,
        // and half of the remaining 167 puts its left edge at 83. At 700 high it fills the page.
        QTRY_COMPARE(box->geometry(), QRect(83, 0, 833, 500));
        page.resize(1000, 700);
        QTRY_COMPARE(box->geometry(), QRect(0, 0, 1000, 700));

        // At the smallest window every caption and figure of the score block shows whole.
        page.resize(1000, 600);
        QApplication::processEvents();
        auto* block = page.findChild<QWidget*>(QStringLiteral("widget_2"));
        for (QLabel* caption : block->findChildren<QLabel*>()) {
            // The layout may settle a few events after the resize, hence the retry. A caption
            // narrower than its size hint would be cut off.
            QTRY_VERIFY2(caption->width() >= caption->sizeHint().width(), qPrintable(caption->text()));
            // The caption's rectangle is moved into the coordinates of the box, because its own
            // position is relative to its direct parent.
            const QRect inBox(caption->mapTo(box, QPoint(0, 0)), caption->size());
            QVERIFY2(box->rect().contains(inBox), qPrintable(caption->text()));
        }
    }

    // A count of 0 comes with a null array, so the array must not be read. The eleven figures then
    // show N/A without a division by zero.
    void anEmptyQuizGivesNoRowsAndNoFigures() {
        Result2View page;
        QMetaObject::invokeMethod(&page, "setQuestionTypeSet", Q_ARG(int, 0), Q_ARG(Question*, nullptr));
        QCOMPARE(TableProbe::rows(*page.findChild<ResultInfo*>()), 0);
        for (const char* name : {"total", "verbal", "quant", "vt", "vs", "vr", "mc", "ma", "ne", "qc", "di"})
            QCOMPARE(label(page, name), QStringLiteral("0/0\tN/A"));
    }

    void essayDialogStartsOnTheDesktopOrAtHome_data() {
        QTest::addColumn<bool>("desktop");
        QTest::newRow("with a Desktop folder") << true;
        QTest::newRow("without one") << false;
    }
    void essayDialogStartsOnTheDesktopOrAtHome() {
        QFETCH(bool, desktop);
        QTemporaryDir home;
        if (desktop)
            QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Desktop")));
        // HOME decides where the dialog starts. It is put back right after the export and before
        // the comparisons, because a failing one returns at once and would leave later tests with
        // a deleted home folder.
        const QByteArray ownHome = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        ResultWriting page;
        page.initData(1, 1);
        QString folder, name;
        // Capturing by reference works here because exportText does not return before the dialog
        // is rejected, so the locals are still alive when the timer fires.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            folder = dialog->directory().absolutePath();
            name = dialog->selectedFiles().value(0);
            dialog->reject();
        });
        page.exportText();
        qputenv("HOME", ownHome);
        const QString expected = desktop ? home.path() + QStringLiteral("/Desktop") : home.path();
        QCOMPARE(folder, QDir(expected).absolutePath());
        QCOMPARE(QFileInfo(name).fileName(), QStringLiteral("Text.txt"));
    }

    void essayPageShowsCountsAndExports() {
        answer(1, 1, QStringLiteral("<p>It&#39;s mine</p><p>second   line</p>"));
        ResultWriting page;
        page.initData(1, 1);
        auto* box = page.findChild<QTextBrowser*>(QStringLiteral("text_answer"));
        // The page opens with the sample essay of two words; the answer button switches to the
        // student's own, which has four.
        QCOMPARE(box->toPlainText(), QStringLiteral("Sample essay."));
        QCOMPARE(label(page, "label_word_count"), QStringLiteral("2"));
        page.findChild<QPushButton*>(QStringLiteral("answer"))->click();
        QCOMPARE(label(page, "label_word_count"), QStringLiteral("4"));
        page.findChild<QPushButton*>(QStringLiteral("sample"))->click();

        // The own essay is written whichever essay is shown.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("essay.txt"));
        answerFileDialog(file);
        page.exportText();
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The entity is decoded, the paragraph break becomes one newline, and the run of three
        // spaces stays as it is.
        QCOMPARE(written.readAll(), QByteArray("It's mine\nsecond   line"));

        // A file that cannot be opened is reported and nothing is written.
        const QString unreachable = dir.filePath(QStringLiteral("missing/essay.txt"));
        answerFileDialog(unreachable);
        page.exportText();
        QCOMPARE(boxes->titles(), QStringList{QStringLiteral("打开文件失败！")});
        QVERIFY(!QFile::exists(unreachable));

        const QString cancelled = dir.filePath(QStringLiteral("cancelled.txt"));
        answerFileDialog(QString());
        page.exportText();
        QVERIFY(!QFile::exists(cancelled));
        // One box in total, from the failed open before: cancelling is no error and brings no
        // message.
        QCOMPARE(boxes->shown.size(), 1);

        // The toggle writes the essay question; the next test's load shows its sample.
        page.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
        QCOMPARE(collectOf(1, 1), 1);
        page.initData(2, 1);
        QCOMPARE(box->toPlainText(), QStringLiteral("Sample essay."));
        // The flag set on test 1 must not linger on the button when test 2 is loaded, whose essay
        // is not flagged.
        QCOMPARE(page.findChild<QPushButton*>(QStringLiteral("pushButton"))->text(),
                 QStringLiteral("加入错题本"));
    }

    void essayExportWritesWhatWasTyped_data() {
        QTest::addColumn<QString>("typed");
        // The text holds marks, an entity typed as such, an empty line, leading spaces and a final
        // newline. Escaping once too often or too seldom would change &amp; or <mine>.
        QTest::newRow("marks and lines") << QStringLiteral("It's <mine> & yours &amp;\n\n  second   line\n");
        QTest::newRow("empty") << QString();
        // Typed tags that look like the page's own storage must come back as characters, not be
        // taken for paragraphs.
        QTest::newRow("written like the stored form")
            << QStringLiteral("<p class=\"verbatim\">x</p><p>y</p>");
    }
    void essayExportWritesWhatWasTyped() {
        QFETCH(QString, typed);
        typeEssay(typed);
        ResultWriting page;
        page.initData(1, 1);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("essay.txt"));
        answerFileDialog(file);
        page.exportText();
        QCOMPARE(QString::fromUtf8(contentOf(file)), typed);
        QVERIFY(boxes->shown.isEmpty());
    }

    // The report shows the student's own essay as it was typed: its spaces, empty lines and
    // marks, not the stored form read as markup.
    void essayReportShowsWhatWasTyped_data() { essayExportWritesWhatWasTyped_data(); }
    void essayReportShowsWhatWasTyped() {
        QFETCH(QString, typed);
        typeEssay(typed);
        ResultWriting page;
        page.initData(1, 1);
        // The page opens on the sample, so the own essay has to be chosen before its text is
        // compared.
        page.findChild<QPushButton*>(QStringLiteral("answer"))->click();
        QCOMPARE(page.findChild<QTextBrowser*>(QStringLiteral("text_answer"))->toPlainText(), typed);
    }

    void essayExportThatCannotBeWrittenWholeIsTold_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("title");
        // The first two targets can be opened but fail while writing, the third cannot be opened
        // at all, and the two cases carry different titles.
        QTest::newRow("full disk") << QStringLiteral("essay.txt") << QStringLiteral("保存文件失败！");
        QTest::newRow("full device") << QStringLiteral("/dev/full") << QStringLiteral("保存文件失败！");
        QTest::newRow("read-only folder")
            << QStringLiteral("locked/essay.txt") << QStringLiteral("打开文件失败！");
    }
    void essayExportThatCannotBeWrittenWholeIsTold() {
        QFETCH(QString, target);
        QFETCH(QString, title);
        // 70000 bytes go far beyond the 4096 allowed below, so the file cannot be written whole.
        typeEssay(QString(70000, QLatin1Char('w')));
        ResultWriting page;
        page.initData(1, 1);
        QTemporaryDir dir;
        // absoluteFilePath puts relative targets into the temporary folder and leaves /dev/full as
        // it is.
        const QString file = QDir(dir.path()).absoluteFilePath(target);
        if (target.startsWith(QLatin1String("/dev/")) && !QFileInfo::exists(target))
            QSKIP("no such device here");
        const QString folder = QFileInfo(file).path();
        QDir().mkpath(folder);
        if (target.startsWith(QLatin1String("locked/"))) {
            // Permission bits do not stop the superuser, so the open would succeed and the case
            // would prove nothing.
            if (geteuid() == 0)
                QSKIP("the superuser writes into any folder");
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        const bool earlier = !target.startsWith(QLatin1String("/"));
        // The earlier file is made for essay.txt alone: a device has its own content, and the
        // locked folder must stay empty for its check.
        if (earlier && !target.startsWith(QLatin1String("locked/"))) {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("earlier text");
        }
        answerFileDialog(file);
        {
            // The inner block ends the limit right after the export, so that what the test
            // framework writes later is not cut short.
            FileSizeLimit full(target == QLatin1String("essay.txt") ? 4096 : RLIM_INFINITY);
            page.exportText();
        }
        QCOMPARE(boxes->titles(), QStringList{title});
        if (target == QLatin1String("essay.txt")) {
            // The earlier file stands as it was, and no half-written copy is left beside it.
            QCOMPARE(contentOf(file), QByteArray("earlier text"));
            // Hidden files are listed too, since a temporary copy could carry a name that starts
            // with a dot.
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                     QStringList{QStringLiteral("essay.txt")});
        } else if (target.startsWith(QLatin1String("/dev/"))) {
            // The export has to write into the device itself; putting a finished file in its place
            // would turn it into a regular file.
            QVERIFY(!QFileInfo(target).isFile());
        } else {
            QVERIFY(!QFile::exists(file));
        }
        QFile::setPermissions(folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void wordCounts() {
        // Blanks and line breaks in a row part two words once, so no empty word is counted between
        // them.
        QCOMPARE(ResultWriting::wordCount(QStringLiteral("two   \n words")), 2);
        QCOMPARE(ResultWriting::wordCount(QString()), 0);
    }
};

// The pages are widgets, so this main function sets up a full QApplication.
QTEST_MAIN(TestReports)
#include "tst_reports.moc"
