/*
 * Checks how a quiz is drawn from the bank: which rows match a filter and difficulty, in what
 * order a walk picks them, and how the sections are joined into one list. A walk is a start and a
 * step; fixed pairs such as {0, 1} make the expected rows computable by hand. The start is handed
 * on from section to section, so what one section draws can move the next. Tests that need rows
 * open a fresh bank, where ids count up from 1 in the order of insertion, and many expected values
 * rest on that.
 */
#include "GreTestCore.h"
#include "OpenBank.h"
#include "PracticeFixtures.h"
#include "QuizGenerator.h"

#include <QtTest>
#include <algorithm>

using namespace PracticeSelection;
using namespace PracticeFixtures;

namespace {
// Starts with zeros, which means no questions of any type, no filter, any difficulty and no time
// limit. draw writes into the array it is given: it replaces the passages asked for RC and DI by
// the number of questions drawn. A second draw therefore needs a fresh Selection.
struct Selection {
    int set[SetSize] = {};
};

QList<int> ids(const QuizGenerator::Quiz& quiz) {
    return idsOf(quiz.questions.constData(), quiz.questions.size());
}

// Takes its list by value, so the caller's order, which is the order of the draw, stays as it was.
QList<int> sorted(QList<int> list) {
    std::sort(list.begin(), list.end());
    return list;
}
} // namespace

class TestQuizGenerator : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { GreTest::initStorage(); }

    void walkTakesEveryRowOnceBeforeRepeating_data() {
        // The rows differ in the common divisor of count and step. With 7 and 3 one round meets
        // every row; with 6 and 3 it meets two rows, and with 5 and 5 just one, so the start has
        // to be raised before the others are reached.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("start");
        QTest::newRow("coprime") << 7 << 3 << 0;
        QTest::newRow("step divides count") << 6 << 3 << 0;
        // From 5 in steps of 4 the round is 5, 3, 1; the even rows are reached only from a raised
        // start.
        QTest::newRow("common divisor") << 6 << 4 << 5;
        QTest::newRow("step equals count") << 5 << 5 << 2;
        QTest::newRow("single row") << 1 << 9 << 123;
        // The minus binds tighter than the streaming operator, so the start given is 1073741823.
        // The first position is its remainder by 10, which is 3.
        QTest::newRow("large start") << 10 << 9 << (1 << 30) - 1;
    }
    void walkTakesEveryRowOnceBeforeRepeating() {
        QFETCH(int, count);
        QFETCH(int, step);
        QFETCH(int, start);
        // A copy in a variable of its own, because walkPositions takes the start by reference and
        // raises it.
        qint64 s = start;
        // Three whole rounds and two picks more, so the walk is also seen to go on after every row
        // was used. For a count of 7 that makes 23 picks.
        const QVector<int> picks = QuizGenerator::walkPositions(count, 3 * count + 2, s, step);
        QCOMPARE(picks.size(), 3 * count + 2);
        // Just whole blocks are compared. A sorted block equal to 0, 1, ... count - 1 holds each
        // row exactly once, in whatever order the walk took them.
        for (int from = 0; from + count <= picks.size(); from += count) {
            QVector<int> block = picks.mid(from, count);
            std::sort(block.begin(), block.end());
            for (int i = 0; i < count; ++i)
                QCOMPARE(block.at(i), i);
        }
    }

    void walkOrderAndRaise() {
        qint64 start = 0;
        // From 0 in steps of 3 the walk takes 0 and 3 and would then be back at 0. The start goes
        // up to 1 for 1 and 4, and to 2 for 2 and 5, and the caller gets 2 back.
        QCOMPARE(QuizGenerator::walkPositions(6, 6, start, 3), QVector<int>({0, 3, 1, 4, 2, 5}));
        QCOMPARE(start, qint64(2));
        start = 4;
        // With no rows, or with none wanted, the result is empty and the start must stay
        // untouched, or an empty section would shift the ones after it.
        QVERIFY(QuizGenerator::walkPositions(0, 3, start, 2).isEmpty());
        QVERIFY(QuizGenerator::walkPositions(3, 0, start, 2).isEmpty());
        QCOMPARE(start, qint64(4));
    }

    // One MA section under every filter and difficulty: the number offered is what is drawn.
    void conditionsChooseTheRows_data() {
        QTest::addColumn<int>("sort");
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<QList<int>>("expected");
        // Rows: 1 NULL L1, 2 empty L2, 3 right L3, 4 wrong L3, 5 wrong L4.
        QTest::newRow("all") << 0 << 0 << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("unanswered: NULL and empty") << 1 << 0 << QList<int>{1, 2};
        QTest::newRow("answered incorrectly") << 2 << 0 << QList<int>{4, 5};
        QTest::newRow("hard") << 0 << 3 << QList<int>{3, 4};
        QTest::newRow("wrong and hard") << 2 << 3 << QList<int>{4};
        QTest::newRow("unanswered very hard") << 1 << 4 << QList<int>{};
        // Values outside the known range count as 0, meaning no restriction, and not as an empty
        // result.
        QTest::newRow("unknown filter: all") << 7 << 0 << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("unknown difficulty: any") << 1 << 9 << QList<int>{1, 2};
    }
    void conditionsChooseTheRows() {
        QFETCH(int, sort);
        QFETCH(int, difficulty);
        QFETCH(QList<int>, expected);
        OpenBank bank;
        const QString a = QStringLiteral("A");
        addPractice(bank.rows(), 1100, QStringLiteral("M3"), a, QString(), 1);
        addPractice(bank.rows(), 1100, QStringLiteral("M3"), a, QString(), 2);
        // Relies on the second row having id 2. It turns the NULL answer into an empty string, and
        // both must count as unanswered.
        bank.rows().exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = '' WHERE q_id = 2"));
        addPractice(bank.rows(), 1100, QStringLiteral("M3"), a, a, 3);
        addPractice(bank.rows(), 1100, QStringLiteral("M3"), a, QStringLiteral("B"), 3);
        // A stored "A;B" is wrong against the key "A": having the right option among others is not
        // enough.
        addPractice(bank.rows(), 1100, QStringLiteral("M3"), a, QStringLiteral("A;B"), 4);
        addPractice(bank.rows(), 100, QStringLiteral("M3"), a, QString(), 1); // the other pool

        Selection s;
        s.set[SortEntry] = sort;
        s.set[DifficultyEntry] = difficulty;
        Conditions c;
        // availableCount is given values already brought into range, while draw gets the raw 7 or
        // 9 below. Both must come to the same rows.
        c.sort = isValidSort(sort) ? sort : 0;
        c.difficulty = isValidDifficulty(difficulty) ? difficulty : 0;
        QCOMPARE(availableCount(1, MA, c), expected.size());
        // Asks for exactly the number offered, so the draw has to return every matching row once.
        // The ids are sorted before comparing because the walk {3, 2} does not follow id order.
        s.set[MA] = expected.size();
        const QuizGenerator::Quiz quiz = QuizGenerator::draw(s.set, 1, {3, 2});
        QCOMPARE(sorted(ids(quiz)), expected);
        QCOMPARE(quiz.sectionCount[MA], expected.size());
        for (const Question& q : quiz.questions) {
            // Rows 3 to 5 have stored answers, yet the drawn question must come without one: a new
            // quiz starts unanswered even when the filter chose the row by its old answer.
            QVERIFY(q.q_y_ans.isEmpty());
            QVERIFY(q.passageHeading.isEmpty());
            QCOMPARE(q.q_level, q.q_id == 1 ? 1 : q.q_id == 2 ? 2 : q.q_id == 5 ? 4 : 3);
        }
    }

    // "Answered incorrectly" follows the reports' rule: any accepted answer is right.
    void incorrectFollowsTheAnswerCheck_data() {
        // Accepted answers are separated by "|" in the key, and one has to match as a whole. "2"
        // is part of both "1/2" and "2/4" and still counts as wrong.
        QTest::addColumn<int>("qFrom");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("incorrect");
        const QString key = QStringLiteral("0.5|1/2|2/4");
        QTest::newRow("first accepted") << 1300 << "M2" << key << "0.5" << false;
        QTest::newRow("last accepted") << 1300 << "M2" << key << "2/4" << false;
        QTest::newRow("middle accepted") << 1300 << "M2" << key << "1/2" << false;
        QTest::newRow("not accepted") << 1300 << "M2" << key << "2" << true;
        QTest::newRow("case counts") << 300 << "M2"
                                     << "x|y"
                                     << "X" << true;
        QTest::newRow("select in passage") << 1500 << "V7"
                                           << "First.|Second."
                                           << "Second." << false;
        QTest::newRow("plain key") << 1200 << "M1"
                                   << "C"
                                   << "C" << false;
        QTest::newRow("plain wrong") << 1200 << "M1"
                                     << "C"
                                     << "D" << true;
    }
    void incorrectFollowsTheAnswerCheck() {
        QFETCH(int, qFrom);
        QFETCH(QString, type);
        QFETCH(QString, key);
        QFETCH(QString, answer);
        QFETCH(bool, incorrect);
        OpenBank bank;
        // The bank holds this single row, so under the filter one match means the answer was
        // judged wrong and none means it was judged right.
        addPractice(bank.rows(), qFrom, type, key, answer, 1, 1);
        Conditions c;
        c.sort = AnsweredIncorrectly;
        QCOMPARE(matchingRows(qFrom, c).size(), incorrect ? 1 : 0);
    }

    // The filter chooses passages, not single questions: one unanswered question is enough, and
    // the passage then comes with its answered questions too. The ids are 1 and 2 for MA, 3 to 5
    // for passage 7, 6 for passage 8 and 7 for passage 9.
    void passagesBringAllTheirQuestions() {
        OpenBank bank;
        FixtureBank& rows = bank.rows();
        addPractice(rows, 1100, QStringLiteral("M3"), QStringLiteral("A"), QString());
        addPractice(rows, 1100, QStringLiteral("M3"), QStringLiteral("A"), QString());
        // Passage 7: one unanswered, two answered; passage 8: answered only; passage 9: one unanswered.
        addPractice(rows, 1500, QStringLiteral("V1"), QStringLiteral("A"), QStringLiteral("B"), 1, 7);
        addPractice(rows, 1500, QStringLiteral("V1"), QStringLiteral("A"), QString(), 1, 7);
        addPractice(rows, 1500, QStringLiteral("V1"), QStringLiteral("A"), QStringLiteral("A"), 1, 7);
        addPractice(rows, 1500, QStringLiteral("V1"), QStringLiteral("A"), QStringLiteral("A"), 1, 8);
        addPractice(rows, 1500, QStringLiteral("V2"), QStringLiteral("A"), QString(), 1, 9);
        Conditions unanswered;
        unanswered.sort = Unanswered;
        QCOMPARE(availableCount(1, RC, unanswered), 2);
        QCOMPARE(availableCount(1, RC, Conditions()), 3);

        Selection s;
        s.set[SortEntry] = Unanswered;
        s.set[MA] = 2;
        s.set[RC] = 2;
        // start 0: the passages at positions 1 and 0 of [7, 9].
        const QuizGenerator::Quiz quiz = QuizGenerator::draw(s.set, 1, {0, 1});
        // The 2 passages asked for have become 4 questions, one from passage 9 and three from
        // passage 7. With the 2 of MA the quiz has 6.
        QCOMPARE(s.set[RC], 4);
        QCOMPARE(quiz.questions.size(), 6);
        QCOMPARE(ids(quiz).mid(2), QList<int>({7, 3, 4, 5}));
        // Headings count positions in the whole quiz, starting at 1. Passage 9 stands third, after
        // the two MA questions, and its single question gets the form without a range.
        QCOMPARE(quiz.questions.at(2).passageHeading,
                 QStringLiteral("Question 3 refer to the following passage."));
        for (int i = 3; i < 6; ++i)
            QCOMPARE(quiz.questions.at(i).passageHeading,
                     QStringLiteral("Question 4 through 6 refer to the following passage."));
        QVERIFY(quiz.questions.at(0).passageHeading.isEmpty());
    }

    // A raise of the start in one section moves where the next begins; TC starts past
    // the RC passages asked, and DI takes its passages from where TC and SE left the start.
    void sectionsShareTheStart_data() {
        QTest::addColumn<int>("maWanted");
        QTest::addColumn<int>("rcWanted");
        QTest::addColumn<int>("mcRow");
        QTest::addColumn<int>("tcRow");
        QTest::addColumn<int>("diPassage");
        QTest::newRow("no raise") << 2 << 0 << 0 << 0 << 1;
        // MA has two rows and three are wanted: the walk takes 0 and 1, comes back to 0 and raises
        // the start to 1. MC and TC then begin at row 1 instead of 0.
        QTest::newRow("raise in MA") << 3 << 0 << 1 << 1 << 2;
        QTest::newRow("RC passages shift TC") << 2 << 2 << 0 << 2 << 3;
    }
    void sectionsShareTheStart() {
        QFETCH(int, maWanted);
        QFETCH(int, rcWanted);
        QFETCH(int, mcRow);
        QFETCH(int, tcRow);
        QFETCH(int, diPassage);
        OpenBank bank;
        FixtureBank& rows = bank.rows();
        const QString a = QStringLiteral("A");
        for (int i = 0; i < 2; ++i)
            addPractice(rows, 100, QStringLiteral("M3"), a, QString());
        QList<int> mc, tc;
        for (int i = 0; i < 4; ++i)
            mc << addPractice(rows, 200, QStringLiteral("M1"), a, QString());
        // Each passage here has a single question, so passages and questions are equal in number
        // and positions in the quiz can be worked out from the numbers asked for.
        for (int p = 1; p <= 3; ++p)
            addPractice(rows, 500, QStringLiteral("V1"), a, QString(), 1, p);
        for (int i = 0; i < 5; ++i)
            tc << addPractice(rows, 600, QStringLiteral("V3"), a, QString());
        for (int p = 10; p < 14; ++p)
            addPractice(rows, 450, QStringLiteral("V1"), a, QString(), 1, p);
        Selection s;
        s.set[MA] = maWanted;
        s.set[MC] = 1;
        s.set[RC] = rcWanted;
        s.set[TC] = 1;
        s.set[DI] = 1;
        const QuizGenerator::Quiz quiz = QuizGenerator::draw(s.set, 0, {0, 1});
        // The MA questions fill positions 0 to maWanted - 1, so the first one after them is from
        // MC. From the other end, the last question is the one DI passage and the one before it is
        // the TC question.
        QCOMPARE(quiz.questions.at(maWanted).q_id, mc.at(mcRow));
        QCOMPARE(quiz.questions.at(quiz.questions.size() - 2).q_id, tc.at(tcRow));
        // Passages are numbered from 10, so diPassage is a position in the list. In each data row
        // it lies one past the TC row.
        QCOMPARE(quiz.questions.last().passageId, 10 + diPassage);
        QCOMPARE(s.set[DI], 1);
        QCOMPARE(s.set[RC], rcWanted);
    }

    void sameWalkSameQuiz() {
        OpenBank bank;
        for (int i = 0; i < 9; ++i)
            addPractice(bank.rows(), 1700, QStringLiteral("V4"), QStringLiteral("A;B"), QString());
        // Two selections, as the first draw may have changed its array. A step of 7 over 9 rows
        // has no common divisor with them, so the five picks are distinct without any raise.
        Selection first, second;
        first.set[SE] = second.set[SE] = 5;
        const QList<int> a = ids(QuizGenerator::draw(first.set, 1, {41, 7}));
        QCOMPARE(ids(QuizGenerator::draw(second.set, 1, {41, 7})), a);
        QCOMPARE(a.size(), 5);
        QCOMPARE(QSet<int>(a.begin(), a.end()).size(), 5);
    }

    void quizNeverHoldsMoreThanItsCapacity() {
        OpenBank bank;
        addPractice(bank.rows(), 1200, QStringLiteral("M1"), QStringLiteral("A"), QString());
        addPractice(bank.rows(), 1450, QStringLiteral("V1"), QStringLiteral("A"), QString(), 1, 3);
        addPractice(bank.rows(), 1450, QStringLiteral("V1"), QStringLiteral("A"), QString(), 1, 3);
        Selection s;
        // One MC row asked for 799 times is repeated by the walk, which leaves a single free
        // place. The DI passage has two questions: just the first goes in, and the DI entry
        // reports 1, the number really added.
        s.set[MC] = 799;
        s.set[DI] = 2;
        const QuizGenerator::Quiz quiz = QuizGenerator::draw(s.set, 1, {0, 1});
        QCOMPARE(quiz.questions.size(), MaxQuestions);
        QCOMPARE(s.set[DI], 1);
        QCOMPARE(quiz.questions.last().passageHeading,
                 QStringLiteral("Question 800 refer to the following passage."));
    }

    void emptySectionsAddNothing() {
        OpenBank bank;
        Selection s;
        // All types are asked for from an empty bank. A section without rows must be passed over,
        // and the RC and DI entries must fall to 0 so that they agree with the quiz.
        for (int type = 0; type < TypeCount; ++type)
            s.set[type] = 3;
        const QuizGenerator::Quiz quiz = QuizGenerator::draw(s.set, 1, {5, 5});
        QVERIFY(quiz.questions.isEmpty());
        QCOMPARE(s.set[RC], 0);
        QCOMPARE(s.set[DI], 0);
    }

    void timeLimits_data() {
        // The argument is an index into the list of times, not a number of minutes: 1 gives 5 and
        // 8 gives 40, then come 60 and 75. An index outside 0 to 10 means no limit.
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("minutes");
        QTest::newRow("no limit") << 0 << 0;
        QTest::newRow("5") << 1 << 5;
        QTest::newRow("40") << 8 << 40;
        QTest::newRow("60") << 9 << 60;
        QTest::newRow("75") << 10 << 75;
        QTest::newRow("past the list") << 11 << 0;
        QTest::newRow("negative") << -1 << 0;
    }
    void timeLimits() {
        QFETCH(int, index);
        QFETCH(int, minutes);
        QCOMPARE(timeLimitMinutes(index), minutes);
    }
};

// Needs no widgets, so a core application without a display is enough; initTestCase accordingly
// sets up just the storage.
QTEST_GUILESS_MAIN(TestQuizGenerator)
#include "tst_quizgenerator.moc"
