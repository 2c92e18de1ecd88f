/*
 * Checks the rules of a mock test as plain values: the stored form of an essay, the section clock,
 * the page table, the review grid and the rows in the bank. Functions ending in _data supply the
 * rows that the function of the same name runs through one by one. Tests of the store first fill a
 * FixtureBank, then call Database::instance() and only then use MockTestStore. What was written is
 * partly read back by direct SQL, so a mistake shared by the store's saving and loading would
 * still show. cleanup() releases the database between the tests.
 */
#include "Database.h"
#include "EssayForm.h"
#include "FixtureBank.h"
#include "GreTestCore.h"
#include "MockTestLayout.h"
#include "MockTestStore.h"
#include "ReviewGrid.h"
#include "SectionClock.h"

#include <QSqlQuery>
#include <QtTest>

// The rules of a mock test that need no widgets.
class TestMockTestLogic : public QObject {
    Q_OBJECT

    static QVariant answerOf(int qFrom, int qNo) {
        // Returned as a QVariant so that a test can tell NULL, no answer, from an empty text.
        return GreTest::bankValue(
            QStringLiteral("SELECT q_y_ans FROM TQB_QUESTION_INFO WHERE q_from = ? AND q_no = ?"),
            {qFrom, qNo});
    }

private slots:
    void initTestCase() { GreTest::initStorage(); }
    // Runs after each test function and each data row, so no test goes on with a database that
    // another one opened.
    void cleanup() { Database::release(); }

    // Essays stored by earlier versions read exactly as they always did.
    void olderEssayForm_data() {
        // In the older form a paragraph stands for a line and only the apostrophe is escaped.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("plain");
        QTest::newRow("empty") << QStringLiteral("<p></p>") << QString();
        QTest::newRow("two lines, apostrophe")
            << QStringLiteral("<p>It&#39;s one.</p><p>Two.</p>") << QStringLiteral("It's one.\nTwo.");
        QTest::newRow("blank line") << QStringLiteral("<p>a</p><p></p><p>b</p>") << QStringLiteral("a\n\nb");
        // The older form never escaped these, so "&amp;" is what the user typed and must not turn
        // into "&".
        QTest::newRow("other marks kept")
            << QStringLiteral("<p><b> & \"x\" &amp;</p>") << QStringLiteral("<b> & \"x\" &amp;");
        // A missing tag at either end costs no text: what is there is still split at "</p><p>".
        QTest::newRow("no opening") << QStringLiteral("one</p><p>two") << QStringLiteral("one\ntwo");
        QTest::newRow("no closing") << QStringLiteral("<p>it&#39;s") << QStringLiteral("it's");
    }
    void olderEssayForm() {
        QFETCH(QString, stored);
        QFETCH(QString, plain);
        QCOMPARE(EssayForm::toPlain(stored), plain);
    }

    // Texts that look like the stored form itself. Each would come back changed if saving left a
    // mark unescaped or reading decoded one too many.
    void essayComesBackVerbatim_data() {
        QTest::addColumn<QString>("plain");
        QTest::newRow("empty") << QString();
        QTest::newRow("two lines, apostrophe") << QStringLiteral("It's one.\nTwo.");
        QTest::newRow("typed entity") << QStringLiteral("&#39; and &amp; and &lt;p&gt;");
        QTest::newRow("typed paragraph break") << QStringLiteral("one</p><p>two");
        QTest::newRow("leading and trailing tags") << QStringLiteral("<p>start and end</p>");
        // Typed text may even equal the marked opening; it has to be escaped and not taken for the
        // mark.
        QTest::newRow("the marked opening typed") << QStringLiteral("<p class=\"verbatim\">x</p>");
        // Line breaks at the start, at the end and in a row all have to survive as empty
        // paragraphs.
        QTest::newRow("blank lines") << QStringLiteral("\na\n\n\nb\n");
        QTest::newRow("lone ampersands") << QStringLiteral("& &; &#; &amp");
        QTest::newRow("other scripts") << QStringLiteral("写作 — «ça» \t tab");
    }
    void essayComesBackVerbatim() {
        QFETCH(QString, plain);
        // Only the round trip counts here; the exact stored text is pinned by essayStoredForm().
        QCOMPARE(EssayForm::toPlain(EssayForm::toStored(plain)), plain);
    }

    // The class on the first paragraph sets this form apart from the older one, and it is what
    // allows "&amp;" to be decoded here and left alone there. Later paragraphs carry no class. An
    // empty essay still gets the marked paragraph, so it too is read by the newer rules.
    void essayStoredForm() {
        QCOMPARE(EssayForm::toStored(QStringLiteral("It's\n<b> & c")),
                 QStringLiteral("<p class=\"verbatim\">It&#39;s</p><p>&lt;b&gt; &amp; c</p>"));
        QCOMPARE(EssayForm::toStored(QString()), QStringLiteral("<p class=\"verbatim\"></p>"));
    }

    // The five seconds count from the second that was set, not from multiples of five. From 7,
    // four counted ticks reach 11 and pass 10 without a store being due; the fifth, at 12, makes
    // it due.
    void clockAsksToStoreEveryFiveCountedSeconds() {
        SectionClock clock(60);
        clock.setSecond(7);
        for (int i = 0; i < 4; ++i)
            clock.tick(true);
        QVERIFY(!clock.storeDue());
        // A tick with false does not count, so it cannot complete the five either.
        clock.tick(false);
        QVERIFY(!clock.storeDue());
        clock.tick(true);
        QVERIFY(clock.storeDue());
        // The request stays up until the caller confirms the store, and then the count starts
        // over.
        clock.stored();
        QVERIFY(!clock.storeDue());
    }

    // The limit is 1080 seconds. One counted tick leaves 1079, shown as 00:17:59, and an uncounted
    // one leaves the second at 1.
    void clockCountsTicksUpToTheLimit() {
        SectionClock clock(18 * 60);
        QVERIFY(!clock.tick(true));
        QCOMPARE(clock.remainingText(), QStringLiteral("00:17:59"));
        QVERIFY(!clock.tick(false));
        QCOMPARE(clock.second(), 1);
        // At exactly the limit the display reads zero, but time is not up yet. The next counted
        // tick reaches 1081, returns true, and the text stays at zero instead of going negative.
        clock.setSecond(1080);
        QCOMPARE(clock.remainingText(), QStringLiteral("00:00:00"));
        QVERIFY(!clock.isUp());
        QVERIFY(clock.tick(true));
        QCOMPARE(clock.second(), 1081);
        QCOMPARE(clock.remainingText(), QStringLiteral("00:00:00"));
        // A negative second, as a damaged row might hold, is raised to 0.
        clock.setSecond(-5);
        QCOMPARE(clock.second(), 0);
        QCOMPARE(SectionClock::formatRemaining(26 * 60 - 1), QStringLiteral("00:25:59"));
    }

    void runnerPages() {
        // One label for each page, in page order and with the leading space. Section 1 spans four
        // pages, the other sections two each.
        const QStringList labels{" Section 1 of 5", " Section 1 of 5", " Section 1 of 5", " Section 1 of 5",
                                 " Section 2 of 5", " Section 2 of 5", " Section 3 of 5", " Section 3 of 5",
                                 " Section 4 of 5", " Section 4 of 5", " Section 5 of 5", " Section 5 of 5"};
        for (int i = 0; i < MockTestLayout::PageCount; ++i)
            QCOMPARE(MockTestLayout::sectionLabel(i), labels.at(i));
        // Questions are numbered without gaps across the pages: each page that is not an intro has
        // to begin right after the last question of the one before it. The essay counts as 1, so
        // the total is 1 + 12 + 12 + 15 + 15 = 55.
        int questions = 0;
        for (int i = 0; i < MockTestLayout::PageCount; ++i) {
            const MockTestLayout::RunnerPage& p = MockTestLayout::page(i);
            if (p.kind != MockTestLayout::PageKind::Intro) {
                QCOMPARE(p.qNo, questions + 1);
                questions += p.count;
            }
        }
        QCOMPARE(questions, 55);
        QCOMPARE(MockTestLayout::page(7).minutes, 21);
        QCOMPARE(MockTestLayout::page(11).count, 15);

        // The reports read the essay as q_no 1 and the sections as 2 to 13, 14 to 25, 26 to 40 and 41 to 55.
        QCOMPARE(MockTestLayout::essay().kind, MockTestLayout::PageKind::Essay);
        QCOMPARE(MockTestLayout::essay().qNo, 1);
        // Each start is the previous start plus its count: 2 + 12 = 14, 14 + 12 = 26, 26 + 15 =
        // 41. Verbal and quantitative sections take turns, verbal first.
        const int firsts[MockTestLayout::SectionCount] = {2, 14, 26, 41};
        const int counts[MockTestLayout::SectionCount] = {12, 12, 15, 15};
        for (int s = 0; s < MockTestLayout::SectionCount; ++s) {
            const MockTestLayout::RunnerPage& section = MockTestLayout::section(s);
            QCOMPARE(section.kind,
                     s % 2 == 0 ? MockTestLayout::PageKind::Verbal : MockTestLayout::PageKind::Quant);
            QCOMPARE(section.qNo, firsts[s]);
            QCOMPARE(section.count, counts[s]);
        }
    }

    // What the bank holds may not fit the pages, so both numbers are brought into range before
    // use. A page outside 0 to 11 becomes 0, and so does a step outside 0 to count.
    void safeResumePoint_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("safePage");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("safeStep");
        QTest::newRow("inside") << 7 << 7 << 4 << 12 << 4;
        // 12 is the value of a finished test. It is one past the last page and therefore no page
        // to resume on.
        QTest::newRow("finished page") << 12 << 0 << 0 << 12 << 0;
        QTest::newRow("negative") << -1 << 0 << -3 << 12 << 0;
        // A step equal to the count is valid: it stands behind the last question, 12 of 12.
        QTest::newRow("end of section") << 9 << 9 << 12 << 12 << 12;
        QTest::newRow("past the section") << 99 << 0 << 13 << 12 << 0;
        QTest::newRow("empty section") << 11 << 11 << 0 << 0 << 0;
    }
    // Page and step are checked separately; a row that resets one can keep the other.
    void safeResumePoint() {
        QFETCH(int, page);
        QFETCH(int, safePage);
        QFETCH(int, step);
        QFETCH(int, count);
        QFETCH(int, safeStep);
        QCOMPARE(MockTestLayout::safePage(page), safePage);
        QCOMPARE(MockTestLayout::safeStep(step, count), safeStep);
    }

    // The first number is put in at both places of $1, the minutes at $2. Types run from 1 to 4 in
    // the order of the sections, so 0 and 5 lie just outside and leave the text untouched.
    void introText_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("second verbal") << 3 << QStringLiteral("15 of 15 in 23");
        QTest::newRow("first quant") << 2 << QStringLiteral("12 of 12 in 21");
        QTest::newRow("none") << 0 << QStringLiteral("$1 of $1 in $2");
        QTest::newRow("unknown") << 5 << QStringLiteral("$1 of $1 in $2");
    }
    void introText() {
        QFETCH(int, type);
        QFETCH(QString, text);
        QCOMPARE(MockTestLayout::fillIntroText(QStringLiteral("$1 of $1 in $2"), type), text);
    }

    // The box takes the full height and is at most 5:3 wide, centred in what is left. A page of
    // 1200 by 600 allows 600 * 5 / 3 = 1000, which leaves 100 on either side. A narrower page is
    // used whole.
    void contentBox_data() {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QRect>("box");
        QTest::newRow("taller") << QSize(800, 600) << QRect(0, 0, 800, 600);
        QTest::newRow("exactly 5:3") << QSize(1000, 600) << QRect(0, 0, 1000, 600);
        QTest::newRow("wide") << QSize(1200, 600) << QRect(100, 0, 1000, 600);
        // Shows where rounding happens. 706 * 5 / 3 is 1176.67, cut to 1176. The left edge is
        // (1366 - 1176.67) / 2 = 94.67, cut to 94; worked out from the width already cut it would
        // be 95.
        QTest::newRow("laptop") << QSize(1366, 706) << QRect(94, 0, 1176, 706);
    }
    void contentBox() {
        QFETCH(QSize, page);
        QFETCH(QRect, box);
        QCOMPARE(MockTestLayout::contentBox(page.width(), page.height()), box);
    }

    // Shares of 10, 40, 20, 15 and 15 percent, each cut to whole pixels by itself. At 999 they add
    // up to 995, so the columns can fall a few pixels short of the list but never exceed it.
    void listColumns() {
        QCOMPARE(MockTestLayout::listColumnWidths(1000), (QVector<int>{100, 400, 200, 150, 150}));
        QCOMPARE(MockTestLayout::listColumnWidths(999), (QVector<int>{99, 399, 199, 149, 149}));
    }

    // The questions fill a left table and then a right one, and an odd question goes to the left:
    // 15 gives 8 and 7 rows. Index 10 with 8 rows is therefore on the right, in row 10 - 8 = 2.
    void reviewGridLayout() {
        QCOMPARE(ReviewGrid::rowsPerTable(12), 6);
        QCOMPARE(ReviewGrid::rowsPerTable(15), 8);
        QCOMPARE(ReviewGrid::rowsPerTable(0), 0);
        const ReviewGrid::Cell eleventh = ReviewGrid::cellOf(10, 8);
        QVERIFY(eleventh.right);
        QCOMPARE(eleventh.row, 2);
        QCOMPARE(ReviewGrid::indexOf({true, 2}, 8, 15), 10);
        // The last row on the right is empty with 15 questions: 8 + 7 = 15 is past the last index,
        // 14, and gives -1.
        QCOMPARE(ReviewGrid::indexOf({true, 7}, 8, 15), -1);
        QCOMPARE(ReviewGrid::indexOf({false, 0}, 8, 15), 0);
    }

    // The status depends on how many answers a question wants, which comes from its type, its
    // number of blanks or the wording of its task. Index is the question's place in the section;
    // reached is the first place not yet seen.
    void reviewGridStatus_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("asks");
        QTest::addColumn<int>("blanks");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("reached");
        QTest::addColumn<QString>("status");
        const QString all =
            QStringLiteral("Consider each of the choices separately and select all that apply.");
        QTest::newRow("answered") << "V1" << all << 0 << "A;C" << 2 << 7 << "Answered";
        // A question that was reached but holds an empty answer is not answered, which differs
        // from not encountered.
        QTest::newRow("answer withdrawn") << "V1" << all << 0 << "" << 2 << 7 << "Not Answered";
        // Index 7 with 7 reached has not been seen yet, and this goes before the answer: even a
        // stored "B" does not count.
        QTest::newRow("not reached") << "V4"
                                     << "" << 0 << "B" << 7 << 7 << "Not Encountered";
        QTest::newRow("one answer") << "V5"
                                    << "" << 0 << "B" << 0 << 7 << "Answered";
        QTest::newRow("equivalence, two") << "V4"
                                          << "" << 0 << "B;E" << 0 << 7 << "Answered";
        QTest::newRow("equivalence, one") << "V4"
                                          << "" << 0 << "B" << 0 << 7 << "Incomplete";
        // Equivalence questions want exactly two answers, so one too many is as incomplete as one
        // too few.
        QTest::newRow("equivalence, three") << "V4"
                                            << "" << 0 << "A;B;E" << 0 << 7 << "Incomplete";
        QTest::newRow("one blank") << "V3"
                                   << "" << 1 << "arcane" << 0 << 7 << "Answered";
        QTest::newRow("two blanks, both") << "V3"
                                          << "" << 2 << "arcane;lucid" << 0 << 7 << "Answered";
        QTest::newRow("two blanks, the first") << "V3"
                                               << "" << 2 << "arcane" << 0 << 7 << "Incomplete";
        // The place between the semicolons tells which blank is filled, so an empty first part is
        // an open blank.
        QTest::newRow("three blanks, the middle") << "V3"
                                                  << "" << 3 << ";lucid" << 0 << 7 << "Incomplete";
        // Splits into three parts, as many as there are blanks, but the middle one is empty.
        // Counting parts alone would call it answered.
        QTest::newRow("three blanks, two") << "V3"
                                           << "" << 3 << "a;;c" << 0 << 7 << "Incomplete";
        QTest::newRow("three blanks, all") << "V3"
                                           << "" << 3 << "a;b;c" << 0 << 7 << "Answered";
        // "All" names no number, so a single choice is enough.
        QTest::newRow("select all, one")
            << "M3"
            << "Indicate <b>all</b> such values." << 0 << "C" << 0 << 7 << "Answered";
        QTest::newRow("select two, one")
            << "M3"
            << "Select two answer choices." << 0 << "C" << 0 << 7 << "Incomplete";
        // The tags around the number must not hide it from the rule.
        QTest::newRow("indicate two, two")
            << "M3"
            << "Indicate <b>two</b> such numbers." << 0 << "A;C" << 0 << 7 << "Answered";
        QTest::newRow("select three, two")
            << "V1"
            << "Select three sentences." << 0 << "A;C" << 0 << 7 << "Incomplete";
        QTest::newRow("select exactly two, three")
            << "V1"
            << "select exactly two" << 0 << "A;B;C" << 0 << 7 << "Incomplete";
        // A "two" that is not a request to choose, as in a comparison, must not demand two
        // answers.
        QTest::newRow("the two quantities")
            << "M1C"
            << "Compare the two quantities." << 0 << "A" << 0 << 7 << "Answered";
    }
    void reviewGridStatus() {
        QFETCH(QString, type);
        QFETCH(QString, asks);
        QFETCH(int, blanks);
        QFETCH(QString, answer);
        QFETCH(int, index);
        QFETCH(int, reached);
        QFETCH(QString, status);
        Question q;
        q.typeCode = type;
        // Quantitative questions ask in their text, verbal ones in their directions.
        if (type.startsWith(QLatin1Char('M')))
            q.stem = QStringLiteral("Which of the following?<br/>") + asks;
        else
            q.tips = asks;
        // Options are filled only as far as there are blanks, since their number tells how many
        // blanks the question has. Without blanks the question gets five ordinary choices.
        for (int b = 0; b < blanks; ++b)
            q.options[b] = QStringLiteral("x;y;z");
        if (!blanks)
            for (int o = 0; o < 5; ++o)
                q.options[o] = QStringLiteral("option");
        q.q_y_ans = answer;
        QCOMPARE(ReviewGrid::status(q, index, reached), status);
        q.marked = 1;
        QCOMPARE(ReviewGrid::markText(q), QStringLiteral("\u221A"));
        q.marked = 0;
        // An unmarked question gives a space, not an empty string.
        QCOMPARE(ReviewGrid::markText(q), QStringLiteral(" "));
    }

    // The third argument sets the order, and it runs against the ids: test 60 gets 1 and test 1
    // gets 60. Fifty rows in that order end with id 11, so a list sorted by id or one that cut the
    // wrong end would fail. Mode -1 stands for no timing mode chosen yet.
    void listHoldsAtMostFiftyInOrder() {
        FixtureBank bank;
        for (int id = 1; id <= 60; ++id)
            bank.addMockTest(id, QStringLiteral("Test %1").arg(id), 61 - id);
        Database::instance();
        const QVector<MockTestStore::TestRow> rows = MockTestStore::loadAll();
        QCOMPARE(rows.size(), 50);
        QCOMPARE(rows.first().id, 60);
        QCOMPARE(rows.last().id, 11);
        QCOMPARE(rows.first().mode, -1);
    }

    // Session 0 alone does not mean new: a step stored on the first page already counts as begun.
    // Session 12, one past the last page, is finished.
    void progressOfARow_data() {
        QTest::addColumn<int>("session");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("progress");
        QTest::newRow("new") << 0 << 0 << int(MockTestLayout::Progress::NotStarted);
        QTest::newRow("first intro, a step stored") << 0 << 3 << int(MockTestLayout::Progress::InProgress);
        QTest::newRow("third page") << 3 << 0 << int(MockTestLayout::Progress::InProgress);
        QTest::newRow("finished") << 12 << 0 << int(MockTestLayout::Progress::Finished);
    }
    void progressOfARow() {
        QFETCH(int, session);
        QFETCH(int, step);
        QFETCH(int, progress);
        MockTestStore::TestRow row;
        row.lastSession = session;
        row.lastStep = step;
        QCOMPARE(int(MockTestLayout::progressOf(row)), progress);
    }

    // enterPage() has to come first: saveSection() is given no page, and the row keeps the 5 that
    // entering stored. Its arguments are the test, the question, the answer, the step and the
    // second.
    void sectionSaveStoresAnswerAndResumePoint() {
        FixtureBank bank;
        bank.addFullMockTest(3, QStringLiteral("Test 3"));
        Database::instance();
        QVERIFY(MockTestStore::enterPage(3, 5));
        QVERIFY(MockTestStore::saveSection(3, 4, QStringLiteral("A;C"), 2, 95));
        QCOMPARE(answerOf(3, 4).toString(), QStringLiteral("A;C"));
        MockTestStore::TestRow row = MockTestStore::load(3).value;
        QCOMPARE(row.lastSession, 5);
        QCOMPARE(row.lastStep, 2);
        QCOMPARE(row.lastSecond, 95);

        // A withdrawn answer is no answer, not the old one.
        QVERIFY(MockTestStore::saveSection(3, 4, QString(), 2, 99));
        QVERIFY(answerOf(3, 4).isNull());
        QCOMPARE(MockTestStore::load(3).value.lastSecond, 99);

        // No question: only the resume point.
        QVERIFY(MockTestStore::saveSection(3, 0, QStringLiteral("X"), 0, 7));
        QCOMPARE(MockTestStore::load(3).value.lastSecond, 7);
        QCOMPARE(
            GreTest::bankValue(QStringLiteral("SELECT count(*) FROM TQB_QUESTION_INFO WHERE q_y_ans = 'X'"))
                .toInt(),
            0);
    }

    // The essay is stored under question 1 in the form EssayForm produces. It is a single
    // question, so its step stays 0 and only the page and the seconds tell where to resume.
    void essaySaveStoresTextAndSeconds() {
        FixtureBank bank;
        bank.addFullMockTest(3, QStringLiteral("Test 3"));
        Database::instance();
        QVERIFY(MockTestStore::enterPage(3, 2));
        QVERIFY(MockTestStore::saveEssay(3, 1, EssayForm::toStored(QStringLiteral("I'm\nhere")), 321));
        QCOMPARE(answerOf(3, 1).toString(), QStringLiteral("<p class=\"verbatim\">I&#39;m</p><p>here</p>"));
        const MockTestStore::TestRow row = MockTestStore::load(3).value;
        QCOMPARE(row.lastSession, 2);
        QCOMPARE(row.lastStep, 0);
        QCOMPARE(row.lastSecond, 321);
    }

    // Two tests are filled alike and only one is reset, so an update without the right condition
    // would show in test 4.
    void redoResetsTheTest() {
        FixtureBank bank;
        bank.addFullMockTest(3, QStringLiteral("Test 3"));
        bank.addFullMockTest(4, QStringLiteral("Test 4"));
        bank.exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = 'B', q_note = 'kept', collect = 1"));
        bank.exec(QStringLiteral("UPDATE TQB_MOCK_TEST_INFO SET mock_test_last_session = 12, mode = 1"));
        Database::instance();
        QVERIFY(MockTestStore::redo(3));
        const MockTestStore::TestRow row = MockTestStore::load(3).value;
        QCOMPARE(row.lastSession, 0);
        QCOMPARE(row.mode, -1);
        QCOMPARE(MockTestLayout::progressOf(row), MockTestLayout::Progress::NotStarted);
        QCOMPARE(
            GreTest::bankValue(QStringLiteral("SELECT count(*) FROM TQB_QUESTION_INFO WHERE q_from = 3 AND "
                                              "q_y_ans IS NOT NULL"))
                .toInt(),
            0);
        // Notes and collected marks belong to the user's study and outlast a redo: all 55
        // questions keep them.
        QCOMPARE(
            GreTest::bankValue(QStringLiteral("SELECT count(*) FROM TQB_QUESTION_INFO WHERE q_from = 3 AND "
                                              "q_note = 'kept' AND collect = 1"))
                .toInt(),
            55);
        QCOMPARE(answerOf(4, 2).toString(), QStringLiteral("B"));
        QCOMPARE(MockTestStore::load(4).value.lastSession, 12);
    }

    // A test without a choice reads -1, so that 0 can be a real mode.
    void modeOfATest() {
        FixtureBank bank;
        bank.addMockTest(2, QStringLiteral("Two"));
        Database::instance();
        QCOMPARE(MockTestStore::mode(2).value, -1);
        QVERIFY(MockTestStore::setMode(2, 1));
        QCOMPARE(MockTestStore::mode(2).value, 1);
        // A test that is not in the bank gives 0, the same value as a stored mode 0, so the value
        // alone does not tell that the test is missing. load() likewise gives an empty row, to be
        // recognised by its empty name.
        QCOMPARE(MockTestStore::mode(99).value, 0);
        const MockTestStore::TestRow missing = MockTestStore::load(99).value;
        QVERIFY(missing.name.isEmpty());
        QCOMPARE(missing.lastSession, 0);
    }
};

// Builds a QCoreApplication only, so these tests run without a display.
QTEST_GUILESS_MAIN(TestMockTestLogic)
#include "tst_mocktestlogic.moc"
