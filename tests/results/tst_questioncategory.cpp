/*
 * Checks the plain rules that sort questions into categories, name them, mark answers against a
 * key and print a score line. The rules are free functions that take what they need as arguments,
 * so no bank, window or application object is set up and the tests do not depend on their order.
 * The rows in the _data slots pin the edges of the rules, so a changed rule shows up as a named
 * row that fails.
 */
#include "QuestionCategory.h"

#include <QtTest>

class TestQuestionCategory : public QObject {
    Q_OBJECT
private slots:
    void category_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("qFrom");
        QTest::addColumn<int>("expected"); // -1: none
        QTest::newRow("M1 mock") << "M1" << 3 << int(QuestionCategory::MC);
        // The exact code M1C is a comparison; with one more letter, M1CX falls back to multiple
        // choice.
        QTest::newRow("M1C comparison") << "M1C" << 3 << int(QuestionCategory::QC);
        QTest::newRow("M1 four letters") << "M1CX" << 3 << int(QuestionCategory::MC);
        QTest::newRow("M2") << "M2" << 300 << int(QuestionCategory::NE);
        QTest::newRow("M3") << "M3" << 100 << int(QuestionCategory::MA);
        QTest::newRow("M4") << "M4" << 5 << int(QuestionCategory::DI);
        // A family letter alone is not enough: the digit must be one the family knows. M5, V8, V0
        // and a lone M therefore give no category.
        QTest::newRow("M5") << "M5" << 5 << -1;
        QTest::newRow("lone M") << "M" << 5 << -1;
        QTest::newRow("V8") << "V8" << 5 << -1;
        QTest::newRow("V0") << "V0" << 5 << -1;
        // For V1 and V7 the source decides as well. Sources 450 and 1450 mean data interpretation,
        // so the rule repeats in the second pool, while V1 from 500 is reading comprehension. V6
        // stays reading comprehension even from 1450.
        QTest::newRow("V1 DI pool 0") << "V1" << 450 << int(QuestionCategory::DI);
        QTest::newRow("V7 DI pool 1") << "V7" << 1450 << int(QuestionCategory::DI);
        QTest::newRow("V1 RC pool") << "V1" << 500 << int(QuestionCategory::RC);
        QTest::newRow("V2 mock") << "V2" << 7 << int(QuestionCategory::RC);
        QTest::newRow("V6 in DI pool") << "V6" << 1450 << int(QuestionCategory::RC);
        QTest::newRow("V3") << "V3" << 600 << int(QuestionCategory::TC);
        QTest::newRow("V4") << "V4" << 700 << int(QuestionCategory::SE);
        QTest::newRow("V5") << "V5" << 7 << int(QuestionCategory::SE);
        // categoryOf has no value for essays and puts W1 in RC, so a caller that wants to show
        // Writing must look at the code first.
        QTest::newRow("W1 follows the verbal rule") << "W1" << 1 << int(QuestionCategory::RC);
    }
    void category() {
        QFETCH(QString, code);
        QFETCH(int, qFrom);
        QFETCH(int, expected);
        const auto category = categoryOf(code, qFrom);
        QCOMPARE(category ? int(*category) : -1, expected);
    }

    void texts() {
        QCOMPARE(categoryText(QuestionCategory::MC), QStringLiteral("Q-Multiple Choice"));
        // The two functions differ in letter case for some categories, Choice against choice, and
        // the comparison is case-sensitive, so one cannot replace the other.
        QCOMPARE(sectionCategoryText(QuestionCategory::MC), QStringLiteral("Q-Multiple choice"));
        QCOMPARE(sectionCategoryText(QuestionCategory::QC), QStringLiteral("Q-Quantitative comparison"));
        QCOMPARE(sectionCategoryText(QuestionCategory::NE), QStringLiteral("Q-Numeric Entry"));
        QCOMPARE(difficultyText(0), QStringLiteral("N/A"));
        QCOMPARE(difficultyText(4), QStringLiteral("Very Hard"));
        // Levels run from 0 to 4; the values just outside, on either side, give an empty string.
        QCOMPARE(difficultyText(5), QString());
        QCOMPARE(difficultyText(-1), QString());
    }

    // M2 and V7 keys may list alternatives separated by a bar, and an answer is right if it
    // matches one of them by value or, where there is no number, as text. The other codes tried
    // here compare the whole trimmed text, where even the order of letters counts.
    void correct_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("right");
        QTest::newRow("letters") << "M3"
                                 << "A;C"
                                 << "A;C" << true;
        QTest::newRow("order matters") << "M3"
                                       << "C;A"
                                       << "A;C" << false;
        QTest::newRow("blanks around") << "V1"
                                       << " A;C\n"
                                       << "A;C" << true;
        QTest::newRow("M2 first") << "M2"
                                  << "3.5"
                                  << "3.5|7/2" << true;
        QTest::newRow("M2 second, blanks") << "M2"
                                           << " 7/2 "
                                           << "3.5|7/2" << true;
        QTest::newRow("M2 trailing zero") << "M2"
                                          << "3.50"
                                          << "3.5|7/2" << true;
        QTest::newRow("M2 thousands separators") << "M2"
                                                 << "15,000"
                                                 << "15000" << true;
        QTest::newRow("M2 separators in the key") << "M2"
                                                  << "15000"
                                                  << "15,000" << true;
        // Commas are accepted only between groups of three digits, so 1,50 is no number and does
        // not turn into 150.
        QTest::newRow("M2 groups not of three") << "M2"
                                                << "1,50"
                                                << "150" << false;
        QTest::newRow("M2 blank inside") << "M2"
                                         << "1 000"
                                         << "1000" << false;
        QTest::newRow("M2 unreduced fraction") << "M2"
                                               << "26/28"
                                               << "13/14" << true;
        QTest::newRow("M2 decimal for a fraction") << "M2"
                                                   << "0.5"
                                                   << "1/2" << true;
        // Equality is exact: 0.333 x 3 is 0.999 and not 1, so a rounded third is wrong.
        QTest::newRow("M2 no rounding") << "M2"
                                        << "0.333"
                                        << "1/3" << false;
        QTest::newRow("M2 close is not equal") << "M2"
                                               << "12.49"
                                               << "12.5" << false;
        QTest::newRow("M2 leading point") << "M2"
                                          << "  .5"
                                          << "0.5" << true;
        QTest::newRow("M2 signs") << "M2"
                                  << "-1/2"
                                  << "1/-2" << true;
        QTest::newRow("M2 sign differs") << "M2"
                                         << "4"
                                         << "-4" << false;
        QTest::newRow("M2 minus zero") << "M2"
                                       << "-0"
                                       << "0.00" << true;
        QTest::newRow("M2 fraction of decimals") << "M2"
                                                 << "1.5/3"
                                                 << "0.5" << true;
        // Thirty digits exceed what a 64-bit integer or a double can hold exactly. Compared as
        // doubles, this pair and the next, which differs by 1 in the last digit, would both come
        // out equal.
        QTest::newRow("M2 long numbers") << "M2"
                                         << "123,456,789,012,345,678,901,234,567,890.0"
                                         << "123456789012345678901234567890" << true;
        QTest::newRow("M2 long numbers differ") << "M2"
                                                << "123456789012345678901234567891"
                                                << "123456789012345678901234567890" << false;
        // With two points the answer has no value, so it is right only if its text matches the
        // key. The next row shows that no point is dropped to make 1.23.
        QTest::newRow("M2 two points as text") << "M2"
                                               << "1.2.3"
                                               << "1.2.3" << true;
        QTest::newRow("M2 two points") << "M2"
                                       << "1.2.3"
                                       << "1.23" << false;
        QTest::newRow("M2 zero below as text") << "M2"
                                               << "1/0"
                                               << "1/0" << true;
        // Multiplying crosswise would give 2 x 0 = 1 x 0 and call these equal, so a zero
        // denominator has to be ruled out before any such comparison.
        QTest::newRow("M2 zero below") << "M2"
                                       << "2/0"
                                       << "1/0" << false;
        QTest::newRow("M2 text key") << "M2"
                                     << "x>3"
                                     << "x>3" << true;
        // These are the full-width forms of 1 and 2. QChar::isDigit accepts them, so the number
        // rule has to be limited to ASCII digits.
        QTest::newRow("M2 wide digits") << "M2" << QString(QChar(0xFF11)) + QChar(0xFF12) << "12" << false;
        QTest::newRow("V7 by value") << "V7"
                                     << "40.0"
                                     << "40" << true;
        // Alternatives are judged one by one, so a word and a number can share a key. The blanks
        // and the comma do not count when 15,000 is compared with 15000.
        QTest::newRow("V7 one alternative by value") << "V7"
                                                     << " 15,000 "
                                                     << "fifteen thousand|15000" << true;
        QTest::newRow("V7 fraction by value") << "V7"
                                              << "26/28"
                                              << "13/14" << true;
        QTest::newRow("V7 other value") << "V7"
                                        << "40.01"
                                        << "40" << false;
        QTest::newRow("V7 word against a number") << "V7"
                                                  << "forty"
                                                  << "40" << false;
        QTest::newRow("V7 number with a unit is text") << "V7"
                                                       << "40.0%"
                                                       << "40%" << false;
        QTest::newRow("M2 empty") << "M2"
                                  << ""
                                  << "3.5|7/2" << false;
        QTest::newRow("M2 empty part") << "M2"
                                       << ""
                                       << "5|" << false;
        // The key is split at the bar first, so repeating the whole key matches neither 3.5 nor
        // 7/2.
        QTest::newRow("M2 whole key is no part") << "M2"
                                                 << "3.5|7/2"
                                                 << "3.5|7/2" << false;
        QTest::newRow("V7 case") << "V7"
                                 << "Bacteria"
                                 << "bacteria" << false;
        QTest::newRow("M1 both empty") << "M1"
                                       << ""
                                       << "" << true;
        QTest::newRow("M1 empty") << "M1"
                                  << ""
                                  << "B" << false;
    }
    void correct() {
        QFETCH(QString, code);
        QFETCH(QString, answer);
        QFETCH(QString, key);
        QFETCH(bool, right);
        QCOMPARE(isAnswerCorrect(code, answer, key), right);
    }

    void scoreLines_data() {
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("t");
        QTest::addColumn<QString>("line");
        // The line is right/total, a tab and the share to one decimal: 2 / 3 is 66.67, printed as
        // 66.7%.
        QTest::newRow("two of three") << 2 << 3 << "2/3\t66.7%";
        QTest::newRow("all") << 3 << 3 << "3/3\t100.0%";
        QTest::newRow("none") << 0 << 4 << "0/4\t0.0%";
        // A total of zero has no percentage, so N/A stands in its place and no division by zero
        // may happen.
        QTest::newRow("no questions") << 0 << 0 << "0/0\tN/A";
    }
    void scoreLines() {
        QFETCH(int, c);
        QFETCH(int, t);
        QFETCH(QString, line);
        QCOMPARE(scoreLine(c, t), line);
    }
};

QTEST_APPLESS_MAIN(TestQuestionCategory)
#include "tst_questioncategory.moc"
