/*
 * Drives the practice setup page through its real widgets against a small temporary question bank
 * and compares lists, labels, signals and database rows with what the fixtures put in. Each test
 * that touches the page opens a bank first, fills it, and only then builds a SetupPage, because
 * that constructor counts the bank's rows into the lists. Widgets are looked up by object name,
 * and the signals that start a quiz are recorded for later comparison. Presses that raise a
 * message box run while a Boxes object is in scope, which collects the texts and gives the answer.
 */
#include "PracticeFixtures.h"
#include "QuestionTypeView.h"
#include "QuizGenerator.h"
#include "RecordInfo.h"
#include "ViewTestKit.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace PracticeSelection;
using namespace PracticeFixtures;

namespace {
// Indexed by question type, so the order must match the type constants: the sent selection holds
// the v_RC number at entry 4 and the v_SE number at entry 6. The first two characters are a prefix
// that fitsTheWindow skips to get the matching label name.
const char* const ListNames[TypeCount] = {"v_MA", "v_MC", "v_NE", "v_QC", "v_RC", "v_TC", "v_SE", "v_DI"};

// Both pools with every type: answered right, wrong, empty and NULL, at all levels, and
// passages whose questions differ in answer status and level.
void fillPools(FixtureBank& bank) {
    // Picked by (i + type) % 4, so four rows in a row go through NULL, empty, right and wrong. "A"
    // is right for NE too, being one of the accepted answers in "1|A|2".
    const QStringList answers{QString(), QStringLiteral(""), QStringLiteral("A"), QStringLiteral("B")};
    for (int pool = 0; pool < 2; ++pool) {
        for (int type = 0; type < TypeCount; ++type) {
            const int qFrom = sourceCode(pool, type);
            const QString code = type == NE ? QStringLiteral("M2") : QStringLiteral("M1");
            // The number of rows differs for each type and pool, so a list filled from the wrong
            // type or pool shows a wrong count. Pool 1 runs from 6 rows for type 0 to 13 for type
            // 7.
            const int rows = 5 + type + pool;
            for (int i = 0; i < rows; ++i) {
                // Three rows share a passage while answers and levels repeat every four, which is
                // what mixes them within a passage. The last passage may be short: 10 rows give
                // passages of 3, 3, 3 and 1.
                const int passage = isPassageType(type) ? qFrom * 10 + i / 3 : 0;
                // Answer and level both repeat every four rows, so within one type a given answer
                // always comes with the same level. For type 0 that is NULL at level 1, empty at
                // 4, right at 3 and wrong at 2; many pairs of filter and difficulty therefore
                // match nothing in some type.
                const int id =
                    addPractice(bank, qFrom, code, type == NE ? QStringLiteral("1|A|2") : QStringLiteral("A"),
                                answers.at((i + type) % 4), 1 + (i * 7 + type) % 4, passage);
                if ((i + type) % 4 == 1) // stored empty, not NULL
                    bank.exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = '' WHERE q_id = ?"),
                              {id});
            }
        }
    }
}

// The page under test with a recorder on its two outgoing signals. Both lambdas hold this, so an
// object must stay where it was built.
struct SetupPage {
    SetupPage() {
        // As the main window does before it shows the page.
        page.reflash();
        // Both signals write into one list, so a test can compare their order as well as their
        // values.
        QObject::connect(&page, &QuestionTypeView::changeIndex,
                         [this](int index) { events << QString::number(index); });
        // The signal carries a bare pointer, so the SetSize numbers are copied while it is being
        // delivered; the tests read them after the press has returned.
        QObject::connect(&page, &QuestionTypeView::setQuestionSet, [this](int* set, int pool) {
            events << QStringLiteral("set");
            sent = QVector<int>(set, set + SetSize);
            sentPool = pool;
        });
    }
    // The name must be that of an existing list: findChild gives null for an unknown one, and the
    // callers dereference the result at once.
    QComboBox* list(const char* name) const { return page.findChild<QComboBox*>(QLatin1String(name)); }
    QStringList items(const char* name) const {
        QStringList texts;
        for (int i = 0; i < list(name)->count(); ++i)
            texts << list(name)->itemText(i);
        return texts;
    }
    // The click runs the page's handler before it returns, so a Boxes object that is to answer a
    // message has to exist before the call.
    void press(const char* name) const { page.findChild<QPushButton*>(QLatin1String(name))->click(); }

    QuestionTypeView page;
    QStringList events;
    QVector<int> sent;
    int sentPool = -1;
};

using GreTest::Boxes;
} // namespace

class TestPracticeSetup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { GreTest::initApp(); }

    // The two pools get different numbers of unanswered rows, so the count shown tells which pool
    // is on the page: pool 1 has one unanswered of two, pool 0 has two of two.
    void opensOnPoolOneUnanswered() {
        ViewTestKit::OpenBank bank;
        addPractice(bank.rows(), 1100, QStringLiteral("M3"), QStringLiteral("A"), QString());
        addPractice(bank.rows(), 1100, QStringLiteral("M3"), QStringLiteral("A"), QStringLiteral("A"));
        addPractice(bank.rows(), 100, QStringLiteral("M3"), QStringLiteral("A"), QString());
        addPractice(bank.rows(), 100, QStringLiteral("M3"), QStringLiteral("A"), QString());
        SetupPage s;
        QVERIFY(s.page.findChild<QPushButton*>(QStringLiteral("type2"))->isChecked());
        QCOMPARE(s.page.currentPool(), 1);
        QCOMPARE(s.list("value_sort")->currentText(), QStringLiteral("Unanswered Question"));
        QCOMPARE(s.list("value_difficullty")->currentText(), QStringLiteral("All Difficulties"));
        QCOMPARE(s.list("value_time")->count(), 11);
        QCOMPARE(s.list("value_time")->itemText(10), QStringLiteral("75 minutes"));
        // One row of pool 1 is answered and the opening filter leaves it out, so the list ends at
        // 1. The note checked below says 2, because it counts answered questions as well.
        QCOMPARE(s.items("v_MA"), QStringList({"0", "1"}));
        QCOMPARE(s.items("v_DI"), QStringList{"0"});
        QCOMPARE(s.page.findChild<QLabel*>(QStringLiteral("label_MA"))->text(),
                 QStringLiteral("机经预测 Quant-Multiple Answer"));
        QVERIFY(s.page.findChild<QLabel*>(QStringLiteral("label_6"))
                    ->text()
                    .startsWith(QStringLiteral("分题型练习部分的机经预测题库收录了2道题目。")));

        // The other pool keeps the filter; the numbers follow it.
        s.page.findChild<QPushButton*>(QStringLiteral("type1"))->click();
        QCOMPARE(s.page.currentPool(), 0);
        QCOMPARE(s.items("v_MA"), QStringList({"0", "1", "2"}));
        QCOMPARE(s.page.findChild<QLabel*>(QStringLiteral("label_RC"))->text(),
                 QStringLiteral("Corvel Verbal-Reading Comprehension"));
        QCOMPARE(s.page.findChild<QPushButton*>(QStringLiteral("type1"))->text(),
                 QStringLiteral("Corvel全题库"));
        QVERIFY(s.page.findChild<QLabel*>(QStringLiteral("label_6"))
                    ->text()
                    .startsWith(QStringLiteral("分题型练习部分的Corvel题库收录了2道题目。")));
        // Index 1 is the unanswered filter the page opened with; changing the pool must not put it
        // back to another entry.
        QCOMPARE(s.list("value_sort")->currentIndex(), 1);
    }

    // On a laptop screen every item of the three lists shows whole, the page asks for no
    // more than the window, and at 1280 x 800 the answer log shows ten rows.
    void fitsTheWindow_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("logRows");
        QTest::newRow("1000x600") << QSize(1000, 600) << 2;
        QTest::newRow("1280x800") << QSize(1280, 800) << 10;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 10;
    }
    void fitsTheWindow() {
        QFETCH(QSize, size);
        QFETCH(int, logRows);
        ViewTestKit::OpenBank bank;
        fillPools(bank.rows());
        // In a window, as the main window's stack holds it; the window goes after the page.
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        // Declared after the window so that it is destroyed first: the page then takes itself out
        // of the window's children. In the other order the window would delete the page, which is
        // a member and not a heap object.
        SetupPage s;
        layout->addWidget(&s.page);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Narrowed again after being wide, the page fits as well.
        for (const QSize& shown : {size, QSize(1000, 600)}) {
            // The layout does not let the window get smaller than the page's minimum, so a page
            // that asks for too much never reaches the size wanted and the comparison below times
            // out. It is retried because the new geometry arrives through the event loop.
            window.resize(shown);
            QTRY_COMPARE(s.page.size(), shown);
            QVERIFY(s.page.minimumSizeHint().width() <= 1000 && s.page.minimumSizeHint().height() <= 600);
            for (const char* name : {"value_sort", "value_difficullty", "value_time"}) {
                QComboBox* list = s.list(name);
                // Every item is measured, not just the current one, and must leave 20 px of the
                // list's width over.
                for (int i = 0; i < list->count(); ++i)
                    QVERIFY2(list->fontMetrics().horizontalAdvance(list->itemText(i)) + 20 <= list->width(),
                             qPrintable(list->itemText(i)));
            }
            for (int type = 0; type < TypeCount; ++type) {
                // Skipping two characters turns "v_MA" into "MA", which gives label_MA. The check
                // is retried because a label gets its final height only after the layout has
                // settled for the new width.
                auto* label = s.page.findChild<QLabel*>(QStringLiteral("label_%1").arg(ListNames[type] + 2));
                QTRY_VERIFY(label->height() >= label->heightForWidth(label->width()));
            }
            // Each visible descendant is mapped into the page's coordinates and must lie wholly
            // inside. The window() test leaves out children that are windows of their own, such as
            // the popup of an open list, which may reach past the page.
            for (QWidget* w : s.page.findChildren<QWidget*>()) {
                if (w->isVisible() && w->window() == &window)
                    QVERIFY2(s.page.rect().contains(QRect(w->mapTo(&s.page, QPoint()), w->size())),
                             qPrintable(w->objectName()));
            }
        }
        // The loop ends at 1000 x 600, so the size of this data row has to be set again before the
        // log is measured.
        window.resize(size);
        QTRY_COMPARE(s.page.size(), size);
        RecordInfo* table = s.page.recordTable();
        const int rowHeight = table->verticalHeader()->defaultSectionSize();
        // The viewport excludes the header, so its height is what the rows really get. With rows
        // of 30 px, ten of them would need 300 px.
        QTRY_VERIFY2(
            table->viewport()->height() >= logRows * rowHeight,
            qPrintable(
                QStringLiteral("%1 px for rows of %2").arg(table->viewport()->height()).arg(rowHeight)));
    }

    // The notes say what the bank holds: as many mock tests as it has, whose questions are
    // their own, and as many practice questions as the pool shown has.
    void theNotesTellWhatTheBankHolds_data() {
        // The count of tests appears as a Chinese numeral for 0, 4 and 5 and in digits for 12. The
        // practice count stays 5 for pool 0 whether there are 0, 4 or 12 mock tests, so those must
        // not be added to it.
        QTest::addColumn<int>("pool");
        QTest::addColumn<int>("tests");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("intro");
        QTest::newRow("Corvel, none") << 0 << 0 << "零"
                                      << "分题型练习部分的Corvel题库收录了5道题目。";
        QTest::newRow("Corvel, four") << 0 << 4 << "四"
                                      << "分题型练习部分的Corvel题库收录了5道题目。";
        QTest::newRow("Corvel, twelve") << 0 << 12 << "12"
                                        << "分题型练习部分的Corvel题库收录了5道题目。";
        QTest::newRow("机经, five") << 1 << 5 << "五"
                                    << "分题型练习部分的机经预测题库收录了3道题目。";
    }
    void theNotesTellWhatTheBankHolds() {
        QFETCH(int, pool);
        QFETCH(int, tests);
        QFETCH(QString, count);
        QFETCH(QString, intro);
        ViewTestKit::OpenBank bank;
        for (int id = 1; id <= tests; ++id)
            bank.rows().addMockTest(id, QStringLiteral("Test %1").arg(id), id);
        // Answered or not, every question counts; a passage type counts its questions.
        for (int qFrom : {100, 100, 300, 500, 500})
            addPractice(bank.rows(), qFrom, QStringLiteral("M1"), QStringLiteral("A"), QStringLiteral("A"));
        // Three rows for pool 1 against five for pool 0: a note that counted both pools would say
        // 8.
        for (int qFrom : {1200, 1450, 1700})
            addPractice(bank.rows(), qFrom, QStringLiteral("M1"), QStringLiteral("A"), QString());
        SetupPage s;
        // The page opens on pool 1, so for that row the click chooses the pool already shown, and
        // the notes must stay right.
        s.page.findChild<QPushButton*>(pool == 0 ? QStringLiteral("type1") : QStringLiteral("type2"))
            ->click();
        const QString shown = s.page.findChild<QLabel*>(QStringLiteral("label_6"))->text();
        QVERIFY2(shown.startsWith(intro + QStringLiteral("学生可选择Question Pool，")), qPrintable(shown));
        QCOMPARE(s.page.findChild<QLabel*>(QStringLiteral("label_7"))->text(),
                 QStringLiteral("注：Take a Mock Test 中的%1套Corvel套题的题目不在以下题库中").arg(count));
    }

    // Every number a list offers can be drawn as that many different questions (passages
    // for RC and DI), for every filter and difficulty.
    void offeredCountsAreDrawable_data() {
        // Three filters by five difficulties give 15 data rows, each with a fresh bank and page.
        QTest::addColumn<int>("sort");
        QTest::addColumn<int>("difficulty");
        for (int sort = 0; sort < 3; ++sort)
            for (int difficulty = 0; difficulty < 5; ++difficulty)
                QTest::addRow("sort %d difficulty %d", sort, difficulty) << sort << difficulty;
    }
    void offeredCountsAreDrawable() {
        QFETCH(int, sort);
        QFETCH(int, difficulty);
        ViewTestKit::OpenBank bank;
        fillPools(bank.rows());
        SetupPage s;
        s.list("value_sort")->setCurrentIndex(sort);
        s.list("value_difficullty")->setCurrentIndex(difficulty);
        int offered = 0;
        for (int type = 0; type < TypeCount; ++type) {
            QComboBox* list = s.list(ListNames[type]);
            // The last item is taken as the number offered. Together with the count of n + 1 this
            // fits a list that runs from "0" to n without gaps; an empty type has the single item
            // "0".
            const int n = list->itemText(list->count() - 1).toInt();
            QCOMPARE(list->count(), n + 1);
            // No more and no fewer than the quiz's own rule finds.
            Conditions conditions;
            conditions.sort = sort;
            conditions.difficulty = difficulty;
            const QVector<Question> rows = matchingRows(sourceCode(1, type), conditions);
            QCOMPARE(n, isPassageType(type) ? passagesOf(rows).size() : rows.size());
            offered += n;
            // A new array for each type, with just that type asked for, keeps other sections out
            // of the quiz, so the sizes compared below belong to this type alone. It also matters
            // because draw may change the entries.
            int set[SetSize] = {};
            set[type] = n;
            set[SortEntry] = sort;
            set[DifficultyEntry] = difficulty;
            // The walk is random because the promise must hold from any start and with any step,
            // not just for one lucky order.
            const QuizGenerator::Quiz quiz = QuizGenerator::draw(set, 1, QuizGenerator::randomWalk());
            // A set drops repeats, so a walk that returned to a row before taking all n would
            // leave it smaller than n. For passage types the passages are counted, since each may
            // bring several questions.
            QSet<int> distinct;
            for (const Question& q : quiz.questions)
                distinct << (isPassageType(type) ? q.passageId : q.q_id);
            QCOMPARE(distinct.size(), n);
            if (!isPassageType(type))
                QCOMPARE(quiz.questions.size(), n);
        }
        // Keeps the test from passing on empty lists. Without filter and difficulty pool 1 offers
        // 6+7+8+9+4+11+12+5 = 62, RC and DI counting passages; narrower choices may offer little,
        // so they are exempt.
        QVERIFY(sort != 0 || difficulty != 0 || offered > 40);
    }

    void startSendsTheSelection() {
        ViewTestKit::OpenBank bank;
        fillPools(bank.rows());
        SetupPage s;
        {
            // Lives just for this press. With every list at "0" the page must warn and emit
            // nothing, or the quiz would open without questions.
            Boxes boxes;
            s.press("button_start");
            QCOMPARE(boxes.shown, QStringList{"Warning|Please select at least one question type."});
            QVERIFY(s.events.isEmpty());
        }
        s.list("value_time")->setCurrentIndex(9);
        s.list("v_RC")->setCurrentIndex(2);
        s.list("v_SE")->setCurrentIndex(1);
        s.press("button_start");
        // The selection has to go out before the page change, so that the quiz is set when its
        // page is shown.
        QCOMPARE(s.events, QStringList({"set", "7"}));
        QCOMPARE(s.sentPool, 1);
        // Entry 4 is RC with 2 and entry 6 is SE with 1; after the eight types come filter 1,
        // difficulty 0 and time index 9. Lists left alone send 0.
        QCOMPARE(s.sent, QVector<int>({0, 0, 0, 0, 2, 0, 1, 0, 1, 0, 9}));

        // A changed filter keeps the numbers entered, as far as the new counts offer them;
        // another recount (here a changed difficulty) puts every list back to "0".
        s.list("v_RC")->setCurrentIndex(4);
        // RC has ten rows in passages of three, and rows 3 and 7 are wrong, in the second and
        // third passage, so 2 are offered and the 4 entered comes down to 2. SE has three wrong
        // rows and keeps its 1.
        s.list("value_sort")->setCurrentIndex(AnsweredIncorrectly);
        QCOMPARE(s.items("v_RC"), QStringList({"0", "1", "2"}));
        QCOMPARE(s.list("v_RC")->currentText(), QStringLiteral("2"));
        QCOMPARE(s.list("v_SE")->currentText(), QStringLiteral("1"));
        QCOMPARE(s.list("v_MA")->currentText(), QStringLiteral("0"));
        s.list("value_difficullty")->setCurrentIndex(1);
        for (const char* name : ListNames)
            QCOMPARE(s.list(name)->currentText(), QStringLiteral("0"));
    }

    // The rows get ids 1 to 3 in this order: a mock test answer, a pool 1 answer and a pool 0
    // answer. Reset must clear the last two whichever pool is shown, and leave the first alone.
    void resetClearsPracticeAnswersOnly() {
        ViewTestKit::OpenBank bank;
        FixtureBank& rows = bank.rows();
        addPractice(rows, 5, QStringLiteral("M1"), QStringLiteral("A"), QStringLiteral("B")); // a mock test
        addPractice(rows, 1200, QStringLiteral("M1"), QStringLiteral("A"), QStringLiteral("B"));
        addPractice(rows, 200, QStringLiteral("M1"), QStringLiteral("A"), QStringLiteral("A"));
        rows.exec(
            QStringLiteral("INSERT INTO QUESTION_TYPE_INFO (question_type_id, question_type_name, group_1, "
                           "group_3) VALUES (1, 'Text Completion', 1, 1)"));
        rows.exec(QStringLiteral("INSERT INTO TQB_RECORD_INFO VALUES (2, '2026-01-01 10:00:00', 'B')"));
        SetupPage s;
        s.list("value_sort")->setCurrentIndex(AnsweredIncorrectly);
        // One wrong answer is offered although two rows hold "B": the mock test row belongs to no
        // practice pool.
        QCOMPARE(s.items("v_MC"), QStringList({"0", "1"}));
        // ifnull turns NULL into "-", since group_concat would skip it. An answer stored as an
        // empty string would show as nothing between the commas, so "B,-,-" also proves that reset
        // stores NULL.
        const QString answers =
            QStringLiteral("SELECT group_concat(a, ',') FROM (SELECT ifnull(q_y_ans, '-') AS a FROM "
                           "TQB_QUESTION_INFO ORDER BY q_id)");
        {
            Boxes boxes(QMessageBox::No);
            s.press("button_reset");
            QCOMPARE(boxes.shown.size(), 1);
            QVERIFY(boxes.shown.first().startsWith(QStringLiteral("提醒|是否确定重置做题记录？\n\n")));
        }
        QCOMPARE(rows.value(answers).toString(), QStringLiteral("B,B,A"));
        {
            Boxes boxes;
            s.press("button_reset");
        }
        QCOMPARE(rows.value(answers).toString(), QStringLiteral("B,-,-"));
        QCOMPARE(rows.value(QStringLiteral("SELECT group_1 + group_3 FROM QUESTION_TYPE_INFO")).toInt(), 0);
        // The answer log is separate from the stored answers; emptying it is the work of the clean
        // button.
        QCOMPARE(rows.value(QStringLiteral("SELECT count(*) FROM TQB_RECORD_INFO")).toInt(), 1);
        // The page must recount by itself after a reset: the wrong answer is gone from this
        // filter, and the same question then appears under the unanswered one.
        QCOMPARE(s.items("v_MC"), QStringList{"0"});
        s.list("value_sort")->setCurrentIndex(Unanswered);
        QCOMPARE(s.items("v_MC"), QStringList({"0", "1"}));
    }

    // Reset happens whole or not at all, and a refusal is told to the student.
    void aRefusedResetChangesNothing() {
        ViewTestKit::OpenBank bank;
        FixtureBank& rows = bank.rows();
        addPractice(rows, 1200, QStringLiteral("M1"), QStringLiteral("A"), QStringLiteral("B"));
        rows.exec(
            QStringLiteral("INSERT INTO QUESTION_TYPE_INFO (question_type_id, question_type_name, group_1) "
                           "VALUES (1, 'Text Completion', 1)"));
        // Created after the fixture row is in, and it fires just on updates of the answer. ABORT
        // undoes the failing statement but not earlier ones in the same transaction, so group_1
        // still being 1 shows that the group counters were not changed on their own.
        rows.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF q_y_ans ON TQB_QUESTION_INFO "
                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        SetupPage s;
        Boxes boxes;
        s.press("button_reset");
        // The first box is the question, answered with consent by default; the second reports the
        // failure and must carry the database's own message.
        QCOMPARE(boxes.shown.size(), 2);
        QVERIFY(boxes.shown.at(1).contains(QStringLiteral("refused")));
        QCOMPARE(rows.value(QStringLiteral("SELECT group_1 FROM QUESTION_TYPE_INFO")).toInt(), 1);
        QCOMPARE(rows.value(QStringLiteral("SELECT q_y_ans FROM TQB_QUESTION_INFO")).toString(),
                 QStringLiteral("B"));
    }

    void cleanEmptiesTheLogOfBothPools() {
        ViewTestKit::OpenBank bank;
        FixtureBank& rows = bank.rows();
        const int a = addPractice(rows, 1200, QStringLiteral("M1"), QStringLiteral("A"), QString());
        const int b = addPractice(rows, 200, QStringLiteral("M1"), QStringLiteral("A"), QString());
        for (int id : {a, b})
            rows.exec(QStringLiteral("INSERT INTO TQB_RECORD_INFO VALUES (?, '2026-01-01 10:00:00', 'B')"),
                      {id});
        SetupPage s;
        // The log lists the shown pool alone, so one row appears although the table holds two.
        // That is why the end of the test also counts the table itself.
        QCOMPARE(s.page.recordTable()->rowsListed(), 1);
        {
            Boxes boxes(QMessageBox::No);
            s.press("button_clean");
        }
        QCOMPARE(s.page.recordTable()->rowsListed(), 1);
        {
            Boxes boxes;
            s.press("button_clean");
            QCOMPARE(boxes.shown.size(), 1);
        }
        QCOMPARE(s.page.recordTable()->rowsListed(), 0);
        QCOMPARE(rows.value(QStringLiteral("SELECT count(*) FROM TQB_RECORD_INFO")).toInt(), 0);
    }
};

// Makes a QApplication, which the widgets need. The moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPracticeSetup)
#include "tst_practicesetup.moc"
