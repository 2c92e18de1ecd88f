/*
 * Tallies right and listed answers per category and derives the measure totals, text lines and
 * scaled scores from those two arrays. The measures are slices of the category order: verbal
 * categories lie below FirstQuantCategory, quant ones from there on, so reordering the categories
 * changes the totals.
 */
#include "ScoreReport.h"

#include <QtGlobal>

namespace {

// Indexed by the number of right answers, 0 to 27; the lookups below clamp to 27, so table length
// and clamp must change together.
constexpr int verbalScoreTable[28] = {130, 131, 133, 135, 136, 138, 139, 141, 142, 144, 145, 148, 149, 151,
                                      152, 154, 155, 158, 159, 160, 160, 163, 165, 167, 168, 169, 170, 170};
constexpr int quantScoreTable[28] = {130, 132, 134, 136, 138, 140, 141, 142, 143, 144, 145, 146, 147, 148,
                                     149, 151, 152, 153, 154, 155, 156, 157, 158, 160, 164, 166, 168, 170};

// The range is half-open: `to` itself isn't added, so the two measures share FirstQuantCategory as
// a border without counting it twice.
int sum(int from, int to, const int* values) {
    int total = 0;
    for (int i = from; i < to; ++i)
        total += values[i];
    return total;
}

} // namespace

ScoreReport::ScoreReport(const QVector<ReportRow>& rows) {
    for (const ReportRow& row : rows)
        add(row);
}

bool ScoreReport::isRight(const ReportRow& row) {
    return isAnswerCorrect(row.typeCode, row.answer, row.key);
}

void ScoreReport::add(const ReportRow& row) {
    // A row without a category leaves both arrays alone, so right answers can't exceed listed
    // ones.
    const auto category = categoryOf(row.typeCode, row.qFrom);
    if (!category)
        return;
    ++counts[int(*category)];
    if (isRight(row))
        ++rights[int(*category)];
}

ScoreReport& ScoreReport::operator+=(const ScoreReport& other) {
    for (int i = 0; i < CategoryCount; ++i) {
        rights[i] += other.rights[i];
        counts[i] += other.counts[i];
    }
    return *this;
}

int ScoreReport::verbalRight() const {
    return sum(0, FirstQuantCategory, rights);
}

int ScoreReport::verbalListed() const {
    return sum(0, FirstQuantCategory, counts);
}

int ScoreReport::quantRight() const {
    return sum(FirstQuantCategory, CategoryCount, rights);
}

int ScoreReport::quantListed() const {
    return sum(FirstQuantCategory, CategoryCount, counts);
}

QString ScoreReport::categoryLine(QuestionCategory category) const {
    return scoreLine(right(category), listed(category));
}

QString ScoreReport::verbalLine() const {
    return scoreLine(verbalRight(), verbalListed());
}

QString ScoreReport::quantLine() const {
    return scoreLine(quantRight(), quantListed());
}

QString ScoreReport::totalLine() const {
    return scoreLine(totalRight(), totalListed());
}

// A bank with a longer section can count more than 27 right answers: still the top score.
int ScoreReport::verbalScore(int right) {
    // No right answer scores 130, but a negative count gives 0. With 30 right, the index is
    // clamped to 27 and the score is 170.
    return right < 0 ? 0 : verbalScoreTable[qMin(right, 27)];
}

int ScoreReport::quantScore(int right) {
    return right < 0 ? 0 : quantScoreTable[qMin(right, 27)];
}
