/*
 * Checks the counting and scoring behind the reports without a window or a bank. Short text lines
 * are turned into rows, a ScoreReport is built from them, and its counts, printed lines and scaled
 * scores are compared with expected ones. The data functions hold the cases, one rule to a row.
 */
#include "ScoreReport.h"

#include <QtTest>

namespace {

// "type|q_from|answer|key" for each listed question.
QVector<ReportRow> rowsOf(const QStringList& lines) {
    QVector<ReportRow> rows;
    for (const QString& line : lines) {
        // split keeps empty parts, so "V4|7||A;C" still gives four, with an empty answer. A line
        // must have all four, as at() does not allow an index beyond the end.
        const QStringList parts = line.split(QLatin1Char('|'));
        rows.append({parts.at(0), parts.at(1).toInt(), parts.at(2), parts.at(3)});
    }
    return rows;
}

// The member pointer lets one loop serve both right and listed. The cast relies on the categories
// being numbered from 0 without gaps.
QList<int> perCategory(const ScoreReport& report, int (ScoreReport::*count)(QuestionCategory) const) {
    QList<int> counts;
    for (int i = 0; i < CategoryCount; ++i)
        counts.append((report.*count)(QuestionCategory(i)));
    return counts;
}

} // namespace

// The score reports' counts and scores, from the rows their tables list.
class TestScoreReport : public QObject {
    Q_OBJECT
private slots:
    void tallies_data() {
        QTest::addColumn<QStringList>("rows");
        // In counting order: TC, SE, RC, MC, MA, NE, QC, DI.
        QTest::addColumn<QList<int>>("right");
        QTest::addColumn<QList<int>>("listed");
        QTest::addColumn<QString>("verbal");
        QTest::addColumn<QString>("quant");
        QTest::addColumn<QString>("total");
        const QList<int> none{0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("nothing listed") << QStringList() << none << none << "0/0\tN/A"
                                        << "0/0\tN/A"
                                        << "0/0\tN/A";
        // The V4 question has no answer: it counts as listed but not as right, which makes 2 of 4.
        QTest::newRow("verbal right and wrong")
            << QStringList{"V3|600|lucid|lucid", "V3|600|arcane|lucid", "V6|7|B|B", "V4|7||A;C"}
            << QList<int>{1, 0, 1, 0, 0, 0, 0, 0} << QList<int>{2, 1, 1, 0, 0, 0, 0, 0} << "2/4\t50.0%"
            << "0/0\tN/A"
            << "2/4\t50.0%";
        // The blanks around lucid and after A;C are ignored, once in the answer and once in the
        // key.
        QTest::newRow("answers compare without outer spaces")
            << QStringList{"V3|600| lucid |lucid", "M3|1|A;C|A;C "} << QList<int>{1, 0, 0, 0, 1, 0, 0, 0}
            << QList<int>{1, 0, 0, 0, 1, 0, 0, 0} << "1/1\t100.0%"
            << "1/1\t100.0%"
            << "2/2\t100.0%";
        // 26/28 equals 13/14 and 3 equals 3.0, while 12.49 misses 12.5, hence 2 of 3.
        QTest::newRow("numbers typed compare by value")
            << QStringList{"M2|7|26/28|13/14", "M2|7|12.49|12.5", "M2|7|3|3.0"}
            << QList<int>{0, 0, 0, 0, 0, 2, 0, 0} << QList<int>{0, 0, 0, 0, 0, 3, 0, 0} << "0/0\tN/A"
            << "2/3\t66.7%"
            << "2/3\t66.7%";
        // The type alone does not settle the category: V1 with q_from 450 counts as DI, with 500
        // as RC. With M4 that makes two DI, so the quantitative line is 3 of 4 and not 2 of 3.
        QTest::newRow("a data set's passage questions count as data")
            << QStringList{"V1|450|A|A", "V1|500|A|A", "M1C|3|B|A", "M1|3|B|B", "M4|5|C|C"}
            << QList<int>{0, 0, 1, 1, 0, 0, 0, 2} << QList<int>{0, 0, 1, 1, 0, 0, 1, 2} << "1/1\t100.0%"
            << "3/4\t75.0%"
            << "4/5\t80.0%";
        // X, M5 and V8 are answered right and still add nothing, not even to the total.
        QTest::newRow("a question of no category is counted nowhere")
            << QStringList{"X|1|A|A", "M5|1|A|A", "V8|1|A|A", "V3|600|A|A"}
            << QList<int>{1, 0, 0, 0, 0, 0, 0, 0} << QList<int>{1, 0, 0, 0, 0, 0, 0, 0} << "1/1\t100.0%"
            << "0/0\tN/A"
            << "1/1\t100.0%";
    }
    void tallies() {
        QFETCH(QStringList, rows);
        QFETCH(QList<int>, right);
        QFETCH(QList<int>, listed);
        QFETCH(QString, verbal);
        QFETCH(QString, quant);
        QFETCH(QString, total);
        const ScoreReport report(rowsOf(rows));
        QCOMPARE(perCategory(report, &ScoreReport::right), right);
        QCOMPARE(perCategory(report, &ScoreReport::listed), listed);
        QCOMPARE(report.verbalLine(), verbal);
        QCOMPARE(report.quantLine(), quant);
        QCOMPARE(report.totalLine(), total);
        for (int i = 0; i < CategoryCount; ++i)
            QCOMPARE(report.categoryLine(QuestionCategory(i)), scoreLine(right.at(i), listed.at(i)));

        // Counted in two parts, as the sections of a test are, the report is the same.
        const int half = rows.size() / 2;
        ScoreReport parts(rowsOf(rows.mid(0, half)));
        parts += ScoreReport(rowsOf(rows.mid(half)));
        QCOMPARE(perCategory(parts, &ScoreReport::right), right);
        QCOMPARE(perCategory(parts, &ScoreReport::listed), listed);
    }

    void rowIsRightAsItIsCounted_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("right");
        QTest::newRow("same text") << "V3|600|lucid|lucid" << true;
        QTest::newRow("other text") << "V3|600|arcane|lucid" << false;
        // An empty answer is wrong as soon as there is a key to miss.
        QTest::newRow("not answered") << "M1|3||B" << false;
        QTest::newRow("equal fraction") << "M2|7|26/28|13/14" << true;
        // Listed in no category, a question still shows whether it was answered right.
        QTest::newRow("no category") << "X|1|A|A" << true;
    }
    void rowIsRightAsItIsCounted() {
        QFETCH(QString, row);
        QFETCH(bool, right);
        const QVector<ReportRow> rows = rowsOf({row});
        // The verdict is asked of the row itself, without building a report.
        QCOMPARE(ScoreReport::isRight(rows.first()), right);
    }

    void scaledScores_data() {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("verbal");
        QTest::addColumn<int>("quant");
        QTest::newRow("none right") << 0 << 130 << 130;
        QTest::newRow("19") << 19 << 160 << 155;
        QTest::newRow("20") << 20 << 160 << 156;
        // The measures have separate scales: 23 right give 167 verbal but 160 quantitative. Verbal
        // reaches 170 at 26, quantitative at 27.
        QTest::newRow("23") << 23 << 167 << 160;
        QTest::newRow("24") << 24 << 168 << 164;
        QTest::newRow("26") << 26 << 170 << 168;
        QTest::newRow("all 27") << 27 << 170 << 170;
        // Above 27 the score stays at 170, so a longer bank cannot push it higher.
        QTest::newRow("more than 27") << 28 << 170 << 170;
        QTest::newRow("a longer bank") << 54 << 170 << 170;
        // A negative count gives 0, which lies below the 130 for none right and so cannot be taken
        // for a score.
        QTest::newRow("negative") << -1 << 0 << 0;
    }
    void scaledScores() {
        QFETCH(int, right);
        QFETCH(int, verbal);
        QFETCH(int, quant);
        QCOMPARE(ScoreReport::verbalScore(right), verbal);
        QCOMPARE(ScoreReport::quantScore(right), quant);
    }

    // A mock test's scores come from the right answers of each measure.
    void scaledScoresOfAReport() {
        QStringList rows;
        for (int i = 0; i < 20; ++i)
            rows << QStringLiteral("V6|1|B|B");
        for (int i = 0; i < 7; ++i)
            rows << QStringLiteral("V6|1|A|B");
        for (int i = 0; i < 24; ++i)
            rows << QStringLiteral("M1|1|C|C");
        // One wrong M1 leaves 24 right, and the X question must not make it 25. So 160 and 164 add
        // up to 324.
        rows << QStringLiteral("M1|1|A|C") << QStringLiteral("X|1|C|C");
        const ScoreReport report(rowsOf(rows));
        QCOMPARE(report.verbalScaled(), 160);
        QCOMPARE(report.quantScaled(), 164);
        QCOMPARE(report.totalScaled(), 324);
        // A report without rows still gets the lowest score in both measures, 130 + 130.
        QCOMPARE(ScoreReport().totalScaled(), 260);
    }
};

// Nothing here draws, so the test runs with a core application and needs no display.
QTEST_GUILESS_MAIN(TestScoreReport)
#include "tst_scorereport.moc"
