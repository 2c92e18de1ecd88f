/*
 * Tests the table where a student picks a question group and the page that then runs ten
 * questions. The table tests write flags into the bank, build the table and compare its buttons,
 * its layout and the ids it reports. The page tests share a fixture that fills the bank first,
 * then loads the page and logs its signals as strings, so that one list shows which signals came
 * and in what order. Stored answers are read back from the bank, not from the page.
 */
#include "BaseView.h"
#include "PracticeFixtures.h"
#include "QuestionTypeInfo.h"
#include "VerbalTypeView.h"
#include "ViewTestKit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace PracticeFixtures;

namespace {
// Column 1 of the row must hold a cell widget, which is the case only when the flags could be
// read. The texts come in group order, so the first belongs to group 1.
QStringList groupTexts(const QTableWidget& table, int row) {
    QStringList texts;
    for (const QPushButton* b : table.cellWidget(row, 1)->findChildren<QPushButton*>())
        texts << b->text();
    return texts;
}

// group counts from 1, as in the captions and in setCurrentId, while the button list counts from
// 0.
QPushButton* groupButton(const QTableWidget& table, int row, int group) {
    return table.cellWidget(row, 1)->findChildren<QPushButton*>().at(group - 1);
}

// Ten questions of one set: V1 choices, question 4 with a stored answer and question 1 with a note.
struct TenQuestions {
    // Fewer than ten rows leave the last positions of the page without a question. addPractice
    // numbers from 1, so index 3 becomes question 4. The null QString leaves the other questions
    // unanswered, and all rows must be in the bank before loadRange reads them.
    TenQuestions(int rows = 10) {
        for (int i = 0; i < rows; ++i)
            addPractice(bank.rows(), 3, QStringLiteral("V1"), QStringLiteral("A"),
                        i == 3 ? QStringLiteral("C") : QString());
        bank.rows().exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_note = 'n' WHERE q_no = 1"));
        QObject::connect(&page, &VerbalTypeView::nextIndex, [this] { events << QStringLiteral("next"); });
        QObject::connect(&page, &VerbalTypeView::changeIndex,
                         [this](int index) { events << QString::number(index); });
        page.resize(1000, 600);
        page.show();
        page.loadRange(3, 1);
    }
    void press(const char* name) { page.findChild<QPushButton*>(QLatin1String(name))->click(); }
    // option counts from 0: 0 is answer A, 1 is B.
    void choose(int option) { ViewTestKit::optionButtons(page.currentView()).at(option)->click(); }
    QString step() const { return page.findChild<QLabel*>(QStringLiteral("label_step"))->text(); }
    bool backEnabled() const {
        return page.findChild<QPushButton*>(QStringLiteral("button_back"))->isEnabled();
    }
    // A NULL answer comes back as "-", which tells an unanswered question from one with an empty
    // answer or a row that does not exist.
    QString stored(int no) {
        return bank.rows()
            .value(QStringLiteral(
                       "SELECT ifnull(q_y_ans, '-') FROM TQB_QUESTION_INFO WHERE q_from = 3 AND q_no = ?"),
                   {no})
            .toString();
    }

    // Declared before the page, so the bank is constructed first and is still there when the page
    // is destroyed.
    ViewTestKit::OpenBank bank;
    VerbalTypeView page;
    QStringList events;
};
} // namespace

class TestPracticeGroups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { GreTest::initApp(); }

    void groupTableShowsFlagsAndReportsTheChoice() {
        ViewTestKit::OpenBank bank;
        for (int id = 1; id <= 5; ++id)
            bank.rows().exec(
                QStringLiteral("INSERT INTO QUESTION_TYPE_INFO (question_type_id, question_type_name) "
                               "VALUES (?, ?)"),
                {id, QStringLiteral("Type %1").arg(id)});
        bank.rows().exec(QStringLiteral("UPDATE QUESTION_TYPE_INFO SET group_2 = 1, group_5 = 1 WHERE "
                                        "question_type_id = 2"));
        QuestionTypeInfo table;
        table.resize(1000, 600);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QCOMPARE(table.rowCount(), 7);
        QCOMPARE(table.item(1, 0)->text(), QStringLiteral("Type 2"));
        // The caption of a finished group says that it is done and that a click does it again.
        const QString done = QStringLiteral(" 已完成 \n点击重做");
        QCOMPARE(groupTexts(table, 1), QStringList({"Group 1", done, "Group 3", "Group 4", done}));
        // No type was inserted for this seventh row: its name stays empty and its five groups all
        // show as done, yet a click further down still reports it as id 7.
        QCOMPARE(groupTexts(table, 6), QStringList({done, done, done, done, done}));
        QVERIFY(table.item(6, 0)->text().isEmpty());
        QCOMPARE(table.item(0, 0)->background().color(), QColor(239, 244, 250));
        QCOMPARE(table.rowHeight(3), 60);
        // The two columns share the 1000 pixels of the table: 200 for the name, 800 for the
        // groups.
        QCOMPARE(table.columnWidth(0), 200);
        QCOMPARE(table.columnWidth(1), 800);

        QList<QPair<int, int>> chosen;
        connect(&table, &QuestionTypeInfo::setCurrentId,
                [&](int id, int group) { chosen << qMakePair(id, group); });
        groupButton(table, 1, 3)->click();
        groupButton(table, 6, 1)->click();
        // The id is the row index plus one, so row 1 with group 3 gives {2, 3}. Groups already
        // done can be chosen too.
        QCOMPARE(chosen, (QList<QPair<int, int>>{{2, 3}, {7, 1}}));
    }

    // Flags that cannot be read are not shown as every group done: the table offers no group,
    // and the student is told once.
    void unreadFlagsOfferNoGroup() {
        ViewTestKit::OpenBank bank;
        GreTest::Boxes boxes;
        // With the table renamed, reading the flags fails. The boxes object already exists by
        // then, so it catches the message.
        QVERIFY(bank.rows().exec(QStringLiteral("ALTER TABLE QUESTION_TYPE_INFO RENAME TO types_away")));
        QuestionTypeInfo table;
        table.initData();
        QCOMPARE(table.rowCount(), 7);
        for (int r = 0; r < table.rowCount(); ++r)
            QVERIFY(!table.cellWidget(r, 1));
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(boxes.shown.first().contains(QLatin1String("could not be read")));
        QVERIFY(bank.rows().exec(QStringLiteral("ALTER TABLE types_away RENAME TO QUESTION_TYPE_INFO")));
    }

    void tenQuestionsLoadWithTheirStoredAnswers() {
        TenQuestions t;
        QCOMPARE(t.step(), QStringLiteral("Question 1 of 10"));
        QVERIFY(!t.backEnabled());
        QVERIFY(t.page.findChild<QPushButton*>(QStringLiteral("button_help"))->isChecked());
        QVERIFY(t.page.findChild<QWidget*>(QStringLiteral("label_timer"))->isHidden());
        QCOMPARE(t.page.record(3).q_y_ans, QStringLiteral("C"));

        // The choice reaches the bank when the page is left: option 1 is stored as B on next. The
        // help button was checked for the note on question 1 and is unchecked on question 2, which
        // has none.
        t.choose(1);
        t.press("button_next");
        QCOMPARE(t.stored(1), QStringLiteral("B"));
        QVERIFY(!t.page.findChild<QPushButton*>(QStringLiteral("button_help"))->isChecked());
        t.press("button_back");
        QVERIFY(!t.backEnabled());
        t.press("button_next");
        t.press("button_next"); // question 2 left without an answer
        t.press("button_next"); // question 3
        t.press("button_next"); // question 4, its stored answer shown
        QCOMPARE(t.stored(2), QStringLiteral("-"));
        QCOMPARE(t.step(), QStringLiteral("Question 5 of 10"));
        // Passing question 4 without a new choice keeps its stored answer.
        QCOMPARE(t.stored(4), QStringLiteral("C"));
        t.choose(0);
        // Leaving by home also stores the shown answer. It reports index 2 and not next.
        t.press("button_home");
        QCOMPARE(t.events, QStringList{"2"});
        QCOMPARE(t.stored(5), QStringLiteral("A"));
        // Practice answers go to the question rows alone; no entry is added to the record table.
        QCOMPARE(t.bank.rows().value(QStringLiteral("SELECT count(*) FROM TQB_RECORD_INFO")).toInt(), 0);
    }

    void nextOnTheTenthEndsOnce() {
        TenQuestions t(7); // positions 8 to 10 hold no question
        // Nine presses lead from question 1 to 10, across the empty positions, without ending the
        // set. The tenth press emits next and the eleventh emits nothing.
        for (int i = 0; i < 9; ++i)
            t.press("button_next");
        QCOMPARE(t.step(), QStringLiteral("Question 10 of 10"));
        QVERIFY(t.events.isEmpty());
        t.press("button_next");
        t.press("button_next");
        QCOMPARE(t.events, QStringList{"next"});
        QCOMPARE(t.step(), QStringLiteral("Question 10 of 10"));
        t.press("button_back");
        QCOMPARE(t.page.currentQuestion(), 9);
    }
};

QTEST_MAIN(TestPracticeGroups)
#include "tst_practicegroups.moc"
