/*
 * Runs the notebook page and the question review page as real widgets over a fixture bank, and
 * checks both what they show and what they store. A test puts questions into the bank with add,
 * opens a page on them, clicks buttons or table cells, and reads the result from cells, button
 * states, emitted signals or the bank itself. The bank, the message box collector and the Database
 * instance are shared state, which init renews before each test or data row and cleanup drops
 * after it. The notebook table stays empty until refresh is called.
 */
#include "BaseView.h"
#include "Database.h"
#include "GreTest.h"
#include "NoteWnd.h"
#include "ReviewQuestionInfo.h"
#include "ReviewQuestionView.h"
#include "SingleSessonView.h"
#include "TableProbe.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QtTest>

namespace {

using TableProbe::click;
using TableProbe::hasButton;

QString cellText(const QTableView& t, int row, int column) {
    return TableProbe::text(t, row, column);
}
// A cell without a background gives a default QBrush, whose style is Qt::NoBrush, so callers can
// tell an unfilled cell from a coloured one.
QBrush cellBackground(const QTableView& t, int row, int column) {
    return TableProbe::cell(t, row, column).data(Qt::BackgroundRole).value<QBrush>();
}

QPushButton* button(QWidget& page, const char* name) {
    return page.findChild<QPushButton*>(QLatin1String(name));
}

// The picture a toggle shows in its present state, and a picture file at the same size.
QImage shownPicture(const QPushButton* toggle) {
    // The checked state picks the On or Off pixmap, and the fixed Normal mode keeps a disabled
    // look out of it. The common pixel format matters because QImage treats images of different
    // formats as unequal.
    return toggle->icon()
        .pixmap(toggle->iconSize(), QIcon::Normal, toggle->isChecked() ? QIcon::On : QIcon::Off)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}
QImage picture(const QString& file, const QSize& size) {
    return QIcon(file).pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestNotebook : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<FixtureBank> bank;
    std::unique_ptr<GreTest::Boxes> boxes;

    // Stores a question and returns its id, the q_id used in the SQL and in the review lists. A
    // collect of 1 puts it in the notebook, 0 leaves it out. By default there is no answer and the
    // key is B, so an answer of A is wrong.
    int add(int qFrom, int qNo, const QString& type, int collect, const QString& answer = QString(),
            const QString& key = QStringLiteral("B")) {
        Question q;
        q.q_from = qFrom;
        q.q_no = qNo;
        q.typeCode = type;
        q.stem = QStringLiteral("Stem %1 of %2.").arg(qNo).arg(qFrom);
        q.options[0] = QStringLiteral("one");
        q.options[1] = QStringLiteral("two");
        q.q_ans = key;
        q.q_y_ans = answer;
        return bank->addQuestion(q, collect);
    }
    static bool showFilled(ReviewQuestionView& page) {
        page.resize(1000, 600);
        page.show();
        const bool shown = QTest::qWaitForWindowExposed(&page);
        page.refresh();
        return shown;
    }
    int collectOf(int id) {
        return bank->value(QStringLiteral("SELECT collect FROM TQB_QUESTION_INFO WHERE q_id = ?"), {id})
            .toInt();
    }

private slots:
    void initTestCase() {
        GreTest::initApp();
        // QSignalSpy can record an argument only when its type is registered, and review lists are
        // handed over as int pointers.
        qRegisterMetaType<int*>("int*");
    }
    // The order matters: the old Database instance is released before a new bank takes over, and
    // instance is called last, once the bank and the name of mock test 5 exist.
    void init() {
        Database::release();
        boxes = std::make_unique<GreTest::Boxes>(QMessageBox::Ok);
        bank = std::make_unique<FixtureBank>();
        bank->addMockTest(5, QStringLiteral("Mock Test 5"));
        Database::instance();
    }
    // Runs after failed tests too, so a bank altered by a trigger or a dropped table never carries
    // over.
    void cleanup() {
        boxes.reset();
        bank.reset();
        Database::release();
    }

    // The rows sit on the edges of the source ranges: 5 and 9 are mock tests, 100 and 999 the two
    // ends of pool 0, and 1000 the first number of pool 1.
    void cellTexts_data() {
        QTest::addColumn<int>("qFrom");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("category");
        QTest::newRow("mock test") << 5 << "M4"
                                   << "Mock Test 5"
                                   << "Q-Data Interpretation";
        QTest::newRow("unknown mock test") << 9 << "V1"
                                           << ""
                                           << "V-Reading Comprehension";
        QTest::newRow("pool 0 first") << 100 << "M1C"
                                      << "Practice by question types - Corvel"
                                      << "Q-Quantitative Comparison";
        QTest::newRow("pool 0 last") << 999 << "W1"
                                     << "Practice by question types - Corvel"
                                     << "Writing";
        QTest::newRow("pool 1") << 1000 << ""
                                << "Practice by question types - 机经题库"
                                << "Writing";
        QTest::newRow("pool 1 DI") << 1450 << "V1"
                                   << "Practice by question types - 机经题库"
                                   << "Q-Data Interpretation";
        QTest::newRow("no category") << 1450 << "M5"
                                     << "Practice by question types - 机经题库"
                                     << "";
        QTest::newRow("V8") << 5 << "V8"
                            << "Mock Test 5"
                            << "";
    }
    void cellTexts() {
        QFETCH(int, qFrom);
        QFETCH(QString, code);
        QFETCH(QString, from);
        QFETCH(QString, category);
        QCOMPARE(ReviewQuestionInfo::sourceText(qFrom, {{5, QStringLiteral("Mock Test 5")}}), from);
        QCOMPARE(ReviewQuestionInfo::categoryCell(code, qFrom), category);
    }

    // Three of the four questions are collected, so rows 0 to 2 are question 14, question 16 and
    // question 3 of source 100. Later steps depend on the clicks before them.
    void listsTheCollectedQuestions() {
        const int first = add(5, 14, QStringLiteral("M3"), 1, QStringLiteral("A;C"), QStringLiteral("A;C"));
        add(5, 15, QStringLiteral("M1"), 0);
        add(5, 16, QStringLiteral("M1"), 1, QStringLiteral("A"));
        const int third = add(100, 3, QStringLiteral("M1"), 1);
        bank->exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_note = 'note' WHERE q_id = ?"), {third});
        ReviewQuestionView page;
        page.resize(1000, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* table = page.findChild<ReviewQuestionInfo*>();
        QCOMPARE(TableProbe::rows(*table), 0);
        page.refresh();
        QApplication::processEvents();

        QCOMPARE(table->rowsLoaded(), 3);
        QCOMPARE(cellText(*table, 0, 0), QStringLiteral("14"));
        QCOMPARE(cellText(*table, 0, 1), QStringLiteral("Mock Test 5"));
        // Column 4 shows the key with its semicolon replaced by two spaces, column 5 the student's
        // answer and column 6 whether the two agree.
        QCOMPARE(cellText(*table, 0, 4), QStringLiteral("A  C"));
        QCOMPARE(cellText(*table, 0, 6), QStringLiteral("True"));
        QCOMPARE(TableProbe::colour(*table, 1, 5), QStringLiteral("#ff0000"));
        QCOMPARE(cellText(*table, 2, 5), QString());
        QCOMPARE(cellText(*table, 2, 6), QStringLiteral("False"));
        const QColor even(239, 244, 250);
        for (int c = 0; c < 10; ++c) {
            QCOMPARE(cellBackground(*table, 0, c).color(), even);
            QCOMPARE(cellBackground(*table, 2, c).color(), even);
        }
        QCOMPARE(cellBackground(*table, 1, 3).style(), Qt::NoBrush);
        QCOMPARE(cellBackground(*table, 1, 8).color(), QColor(250, 250, 250));
        QVERIFY(hasButton(*table, 2, 8));
        QVERIFY(!hasButton(*table, 0, 8));
        QCOMPARE(cellText(*table, 0, 9), QStringLiteral("移出错题本"));

        // The note icon opens the review of its row, with the notebook as the page to return to.
        QSignalSpy reviews(&page, &ReviewQuestionView::reviewBySetAndIndex);
        QSignalSpy pages(&page, &ReviewQuestionView::changeIndex);
        click(*table, 2, 8);
        QCOMPARE(reviews.count(), 1);
        // Arguments 1 to 3 are the position in the list, the length of the list and the page to go
        // back to, in the order initBySetAndIndex takes them.
        QCOMPARE(reviews.at(0).at(1).toInt(), 2);
        QCOMPARE(reviews.at(0).at(2).toInt(), 3);
        QCOMPARE(reviews.at(0).at(3).toInt(), 3);
        QCOMPARE(pages.takeLast().at(0).toInt(), 6);

        // Out and back in before the next showing keeps it; out and shown again drops it.
        click(*table, 0, 9);
        // The flag is written at the click and the caption changes, but the row stays until the
        // next refresh, so a second click can put the question back.
        QCOMPARE(collectOf(first), 0);
        QCOMPARE(cellText(*table, 0, 9), QStringLiteral("添加错题本"));
        click(*table, 0, 9);
        QCOMPARE(collectOf(first), 1);
        click(*table, 0, 9);
        QCOMPARE(table->rowsLoaded(), 3);
        page.refresh();
        QCOMPARE(table->rowsLoaded(), 2);

        button(page, "button_help")->click();
        QCOMPARE(boxes->titles(), QStringList{QStringLiteral("Help")});
        button(page, "button_home")->click();
        QCOMPARE(pages.takeLast().at(0).toInt(), 0);

        // The columns share the 800 pixels inside the frame.
        table->resize(800 + 2 * table->frameWidth(), 400);
        const QList<int> widths{40, 160, 100, 80, 80, 80, 60, 80, 40};
        // The nine checked widths add up to 720, which leaves 80 of the 800 pixels for column 9
        // with its button.
        for (int c = 0; c < widths.size(); ++c)
            QCOMPARE(table->columnWidth(c), widths[c]);
    }

    // Long answers stay on a row of fixed height, with the whole text in the tooltip;
    // an essay shows as the student wrote it, without its stored markup.
    void longAnswersKeepTheRowsShort() {
        const QString sample = QStringLiteral("A sample essay that runs on. ").repeated(60);
        add(5, 1, QStringLiteral("W1"), 1, QStringLiteral("<p>It&#39;s mine</p><p>second line</p>"), sample);
        add(5, 14, QStringLiteral("V6"), 1);
        ReviewQuestionView page;
        QVERIFY(showFilled(page));
        auto* table = page.findChild<ReviewQuestionInfo*>();
        // Markup is removed, the entity becomes an apostrophe and the paragraph break turns into a
        // space, so the cell holds a single run of text. The tooltip keeps the break as a newline.
        QCOMPARE(cellText(*table, 0, 5), QStringLiteral("It's mine second line"));
        QCOMPARE(TableProbe::cell(*table, 0, 5).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("It's mine\nsecond line"));
        QCOMPARE(TableProbe::cell(*table, 0, 4).data(Qt::ToolTipRole).toString(), sample);
        QCOMPARE(cellText(*table, 0, 2), QStringLiteral("Writing"));
        const int height = table->rowHeight(0);
        // Row 0 holds the essay and row 1 short texts, so equal heights show that the height does
        // not follow the content. It must allow two text lines but stay below three.
        QCOMPARE(table->rowHeight(1), height);
        QVERIFY(height < 3 * table->fontMetrics().lineSpacing());
        // A category too long for its column has room for a second line.
        table->resize(700, 400);
        QVERIFY(height >= 2 * table->fontMetrics().lineSpacing());
        QCOMPARE(table->rowHeight(0), height);
    }

    // A flag the bank refuses to store is not shown as stored; an unreadable table still lists
    // what it can. The student hears of each kind of failure once.
    void failuresReachTheStudentOnce() {
        const int first = add(5, 14, QStringLiteral("V6"), 1);
        add(100, 15, QStringLiteral("M2"), 1);
        // The trigger aborts any update that names the collect column, so the old flag stays and
        // the error carries the text "refused". Inserts still pass.
        bank->exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF collect ON TQB_QUESTION_INFO "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        ReviewQuestionView page;
        QVERIFY(showFilled(page));
        auto* table = page.findChild<ReviewQuestionInfo*>();
        click(*table, 0, 9);
        QCOMPARE(cellText(*table, 0, 9), QStringLiteral("移出错题本"));
        // This failing click on another row, and the one on the review page below, must add no
        // box: the count of 1 covers all three attempts.
        click(*table, 1, 9);
        int ids[1] = {first};
        SingleSessonView review;
        review.initBySetAndIndex(ids, 0, 1, 3);
        button(review, "button_collect")->click();
        // A click flips a checkable button by itself, so the page has to set it back to checked
        // when the store fails.
        QVERIFY(button(review, "button_collect")->isChecked());
        QCOMPARE(boxes->shown.size(), 1);
        QVERIFY(boxes->shown.first().contains(QLatin1String("could not be saved")));
        QVERIFY(boxes->shown.first().contains(QLatin1String("refused")));
        QCOMPARE(collectOf(first), 1);

        // Without this table the mock test names cannot be read, while both questions still can.
        // The second refresh would expose a repeated message: one box for writing plus one for
        // reading makes 2.
        bank->exec(QStringLiteral("DROP TABLE TQB_MOCK_TEST_INFO"));
        page.refresh();
        page.refresh();
        QCOMPARE(table->rowsLoaded(), 2);
        QCOMPARE(boxes->shown.size(), 2);
        QVERIFY(boxes->shown.last().contains(QLatin1String("could not be read")));
    }

    // The type codes differ so that the class name of the shown view tells which question is
    // current: V6, M2 and M1C stand at positions 0, 1 and 2.
    void reviewStepsThroughItsList() {
        int ids[3] = {add(5, 14, QStringLiteral("V6"), 1), add(5, 15, QStringLiteral("M2"), 0),
                      add(5, 16, QStringLiteral("M1C"), 0)};
        SingleSessonView page;
        QSignalSpy pages(&page, &SingleSessonView::changeIndex);
        page.initBySetAndIndex(ids, 0, 3, 3);
        QCOMPARE(page.shownView()->metaObject()->className(), "Q6_ContentView");
        QVERIFY(!button(page, "back")->isEnabled());
        QVERIFY(button(page, "next")->isEnabled());
        QVERIFY(button(page, "button_collect")->isChecked());
        QVERIFY(!button(page, "button_help")->isChecked());
        QCOMPARE(collectOf(ids[0]), 1);

        // Calls the slot by name because the disabled button would ignore a click. At the first
        // question the step back must do nothing, as must actionNext at the last one.
        QMetaObject::invokeMethod(&page, "actionBack");
        QCOMPARE(page.shownView()->metaObject()->className(), "Q6_ContentView");
        button(page, "next")->click();
        QCOMPARE(page.shownView()->metaObject()->className(), "M2_ContentView");
        button(page, "button_collect")->click();
        QCOMPARE(collectOf(ids[1]), 1);
        button(page, "next")->click();
        QCOMPARE(page.shownView()->metaObject()->className(), "M1_ContentView");
        QVERIFY(!button(page, "next")->isEnabled());
        QMetaObject::invokeMethod(&page, "actionNext");
        // findChildren also returns hidden children, so one view left means that the views of
        // earlier questions are gone and not just hidden.
        QCOMPARE(page.findChildren<BaseView*>().size(), 1);
        button(page, "back")->click();
        QVERIFY(button(page, "button_collect")->isChecked()); // read again from the bank

        button(page, "button_home")->click();
        QCOMPARE(pages.takeLast().at(0).toInt(), 3);
    }

    void reviewNoteToggleFollowsTheStoredNote() {
        int ids[2] = {add(5, 14, QStringLiteral("V6"), 0), add(5, 15, QStringLiteral("M2"), 0)};
        SingleSessonView page;
        page.initBySetAndIndex(ids, 0, 2, 5);
        QPushButton* note = button(page, "button_help");
        note->click();
        // The click alone would check the button, so the page must reset it: the toggle stands for
        // a stored note, not for an open editor.
        QVERIFY(!note->isChecked()); // no note stored yet
        // The click has already returned while the editor is open, so the page must show it
        // without blocking. The cast gives null for any other modal widget.
        auto* editor = qobject_cast<NoteWnd*>(QApplication::activeModalWidget());
        QVERIFY(editor);
        editor->findChild<QTextBrowser*>()->setPlainText(QStringLiteral("watch the units"));
        editor->findChild<QPushButton*>(QStringLiteral("NoteSaveBtn"))->click();
        QVERIFY(note->isChecked());
        button(page, "next")->click();
        QVERIFY(!note->isChecked());
        button(page, "back")->click();
        QVERIFY(note->isChecked()); // read again from the bank
    }

    void reviewTogglesShowTheStoredState_data() {
        QTest::addColumn<int>("collect");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("star");
        QTest::addColumn<QString>("notePicture");
        QTest::newRow("neither") << 0 << ""
                                 << ":/ui/ui/button_collect.png"
                                 << ":/ui/ui/button_note.png";
        QTest::newRow("saved, with a note") << 1 << "kept"
                                            << ":/ui/ui/button_uncollect.png"
                                            << ":/ui/ui/button_note_check.png";
    }
    void reviewTogglesShowTheStoredState() {
        QFETCH(int, collect);
        QFETCH(QString, note);
        QFETCH(QString, star);
        QFETCH(QString, notePicture);
        int id[1] = {add(5, 14, QStringLiteral("M2"), collect)};
        bank->exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_note = ? WHERE q_id = ?"), {note, id[0]});
        SingleSessonView page;
        page.initBySetAndIndex(id, 0, 1, 5);
        const QPushButton* collected = button(page, "button_collect");
        const QPushButton* noted = button(page, "button_help");
        QCOMPARE(shownPicture(collected), picture(star, collected->iconSize()));
        QCOMPARE(shownPicture(noted), picture(notePicture, noted->iconSize()));

        // A click shows the other picture at once.
        button(page, "button_collect")->click();
        const QString other = collect ? QStringLiteral(":/ui/ui/button_collect.png")
                                      : QStringLiteral(":/ui/ui/button_uncollect.png");
        QCOMPARE(shownPicture(collected), picture(other, collected->iconSize()));
    }

    // The letter and first digit of the code choose the view, and what follows is ignored: V6X
    // opens the same view as V6. Codes with an unsupported or absent digit, such as V8, V or VA1,
    // get none.
    void reviewChoosesTheViewByTypeCode_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("view"); // empty: none
        QTest::newRow("essay") << "W1"
                               << "WritingContentView";
        QTest::newRow("empty code") << ""
                                    << "WritingContentView";
        QTest::newRow("V8") << "V8"
                            << "";
        QTest::newRow("M5") << "M5"
                            << "";
        QTest::newRow("lone V") << "V"
                                << "";
        QTest::newRow("V3") << "V3"
                            << "Q3_ContentView";
        QTest::newRow("V6 with a suffix") << "V6X"
                                          << "Q6_ContentView";
        QTest::newRow("M2 with a suffix") << "M2CC"
                                          << "M2_ContentView";
        QTest::newRow("V and a letter") << "VA1"
                                        << "";
    }
    void reviewChoosesTheViewByTypeCode() {
        QFETCH(QString, code);
        QFETCH(QString, view);
        int id[1] = {add(5, 20, code, 0)};
        SingleSessonView page;
        page.initBySetAndIndex(id, 0, 1, 5);
        QVERIFY(!button(page, "back")->isEnabled());
        QVERIFY(!button(page, "next")->isEnabled());
        QCOMPARE(page.shownView() ? QString::fromLatin1(page.shownView()->metaObject()->className())
                                  : QString(),
                 view);
    }

    // A null list and a position of 1 in a list of one must both be refused without showing a
    // view, and neither may stop the valid request that follows.
    void reviewIgnoresRequestsOutsideItsList() {
        int id[1] = {add(5, 20, QStringLiteral("M1"), 0)};
        SingleSessonView page;
        page.initBySetAndIndex(nullptr, 0, 1, 5);
        page.initBySetAndIndex(id, 1, 1, 5);
        QVERIFY(!page.shownView());
        page.initBySetAndIndex(id, 0, 1, 5);
        QVERIFY(page.shownView());
    }

    void reviewPlacesItsBox_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("box");
        // The box is at most height / 0.6 wide. For 1000 by 500 that gives 833 after rounding
        // down, and the 167 pixels left over are halved to an offset of 83. From a height of 0.6
        // of the width upwards, the box fills the page.
        QTest::newRow("wide") << QSize(1000, 500) << QRect(83, 0, 833, 500);
        QTest::newRow("tall") << QSize(1000, 700) << QRect(0, 0, 1000, 700);
        QTest::newRow("exactly 0.6") << QSize(1000, 600) << QRect(0, 0, 1000, 600);
    }
    void reviewPlacesItsBox() {
        QFETCH(QSize, size);
        QFETCH(QRect, box);
        SingleSessonView page;
        page.resize(size);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The geometry may settle a few events after the window is exposed, so the comparison is
        // retried until it holds or times out.
        QTRY_COMPARE(page.findChild<QWidget*>(QStringLiteral("mainwidget"))->geometry(), box);
    }
};

QTEST_MAIN(TestNotebook)
#include "tst_notebook.moc"
