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
        QTest::newRow("M1C comparison") << "M1C" << 3 << int(QuestionCategory::QC);
        QTest::newRow("M1 four letters") << "M1CX" << 3 << int(QuestionCategory::MC);
        QTest::newRow("M2") << "M2" << 300 << int(QuestionCategory::NE);
        QTest::newRow("M3") << "M3" << 100 << int(QuestionCategory::MA);
        QTest::newRow("M4") << "M4" << 5 << int(QuestionCategory::DI);
        QTest::newRow("M5") << "M5" << 5 << -1;
        QTest::newRow("lone M") << "M" << 5 << -1;
        QTest::newRow("V8") << "V8" << 5 << -1;
        QTest::newRow("V0") << "V0" << 5 << -1;
        QTest::newRow("V1 DI pool 0") << "V1" << 450 << int(QuestionCategory::DI);
        QTest::newRow("V7 DI pool 1") << "V7" << 1450 << int(QuestionCategory::DI);
        QTest::newRow("V1 RC pool") << "V1" << 500 << int(QuestionCategory::RC);
        QTest::newRow("V2 mock") << "V2" << 7 << int(QuestionCategory::RC);
        QTest::newRow("V6 in DI pool") << "V6" << 1450 << int(QuestionCategory::RC);
        QTest::newRow("V3") << "V3" << 600 << int(QuestionCategory::TC);
        QTest::newRow("V4") << "V4" << 700 << int(QuestionCategory::SE);
        QTest::newRow("V5") << "V5" << 7 << int(QuestionCategory::SE);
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
        QCOMPARE(sectionCategoryText(QuestionCategory::MC), QStringLiteral("Q-Multiple choice"));
        QCOMPARE(sectionCategoryText(QuestionCategory::QC), QStringLiteral("Q-Quantitative comparison"));
        QCOMPARE(sectionCategoryText(QuestionCategory::NE), QStringLiteral("Q-Numeric Entry"));
        QCOMPARE(difficultyText(0), QStringLiteral("N/A"));
        QCOMPARE(difficultyText(4), QStringLiteral("Very Hard"));
        QCOMPARE(difficultyText(5), QString());
        QCOMPARE(difficultyText(-1), QString());
    }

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
        QTest::newRow("M2 other form") << "M2"
                                       << "3.50"
                                       << "3.5|7/2" << false;
        QTest::newRow("M2 empty") << "M2"
                                  << ""
                                  << "3.5|7/2" << false;
        QTest::newRow("M2 empty part") << "M2"
                                       << ""
                                       << "5|" << false;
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
        QTest::newRow("two of three") << 2 << 3 << "2/3\t66.7%";
        QTest::newRow("all") << 3 << 3 << "3/3\t100.0%";
        QTest::newRow("none") << 0 << 4 << "0/4\t0.0%";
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
