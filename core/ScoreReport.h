#pragma once

#include "QuestionCategory.h"

#include <QString>
#include <QVector>

// One listed question of a report, as stored.
struct ReportRow {
    QString typeCode;
    int qFrom = 0;
    QString answer; // the student's
    QString key;    // the accepted answer
};

// What a report shows of its listed questions: right answers and listed questions per
// category, per measure (Verbal, Quant) and in all, and a mock test's scaled scores.
// A question of no category is listed in its table but counted nowhere.
class ScoreReport {
public:
    ScoreReport() = default;
    explicit ScoreReport(const QVector<ReportRow>& rows);

    // Whether the row's answer is right, as its table row shows it.
    static bool isRight(const ReportRow& row);
    // Counts one more listed question.
    void add(const ReportRow& row);
    // Adds the counts of another part of the same report (a further section).
    ScoreReport& operator+=(const ScoreReport& other);

    int right(QuestionCategory category) const { return rights[int(category)]; }
    int listed(QuestionCategory category) const { return counts[int(category)]; }
    int verbalRight() const;
    int verbalListed() const;
    int quantRight() const;
    int quantListed() const;
    int totalRight() const { return verbalRight() + quantRight(); }
    int totalListed() const { return verbalListed() + quantListed(); }

    // "right/listed<TAB>p%" lines (see scoreLine).
    QString categoryLine(QuestionCategory category) const;
    QString verbalLine() const;
    QString quantLine() const;
    QString totalLine() const;

    // A mock test's scaled scores of its right answers: 130 to 170 a measure.
    int verbalScaled() const { return verbalScore(verbalRight()); }
    int quantScaled() const { return quantScore(quantRight()); }
    int totalScaled() const { return verbalScaled() + quantScaled(); }
    // Scaled score of a measure for its right answers; 170 above 27.
    static int verbalScore(int right);
    static int quantScore(int right);

private:
    int rights[CategoryCount] = {};
    int counts[CategoryCount] = {};
};
