/*
 * Maps between question indexes and cells of a two-table grid, and words each question's state.
 * Both cell conversions need the same row count from rowsPerTable(). status() first asks whether
 * the question was reached, then whether it has an answer, and then compares the number of given
 * parts with requiredCount().
 */
#include "ReviewGrid.h"

#include "AnswerText.h"

#include <QRegularExpression>

namespace ReviewGrid {

namespace {

bool isType(const Question& question, char family, char kind) {
    const QString& code = question.typeCode;
    return code.size() >= 2 && code.at(0) == QLatin1Char(family) && code.at(1) == QLatin1Char(kind);
}

// "Select two ...", "Indicate <b>three</b> ...", "select exactly two".
int countAskedFor(const Question& question) {
    // Markup goes first, since a tag between the verb and the number, as in "Indicate
    // <b>three</b>", would stop the pattern from matching.
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    static const QRegularExpression asks(
        QStringLiteral("\\b(?:select|indicate|choose)\\s+(?:exactly\\s+)?(two|three)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    const QString text = QString(question.stem + QLatin1Char(' ') + question.tips).remove(markup);
    const QRegularExpressionMatch m = asks.match(text);
    if (!m.hasMatch())
        return 0;
    return m.captured(1).compare(QLatin1String("two"), Qt::CaseInsensitive) == 0 ? 2 : 3;
}

} // namespace

int requiredCount(const Question& question) {
    if (isType(question, 'V', '4'))
        return 2;
    if (isType(question, 'V', '3')) {
        // One blank is answered or not; two or three are all to be filled.
        const int blanks = int(AnswerText::shownOptions(question).size());
        // A result of 0 switches off the count check in status(), so a question with a single
        // blank can't be "Incomplete".
        return blanks >= 2 ? qMin(blanks, 3) : 0;
    }
    if (isType(question, 'V', '1') || isType(question, 'M', '3'))
        return countAskedFor(question);
    return 0;
}

int rowsPerTable(int questionCount) {
    return questionCount > 0 ? (questionCount + 1) / 2 : 0;
}

Cell cellOf(int index, int rows) {
    if (index < rows)
        return {false, index};
    return {true, index - rows};
}

// With 7 questions and 4 rows, index 5 sits at right row 1, as 4 + 1 = 5; right row 3 would be
// index 7, which doesn't exist, so it gives -1.
int indexOf(Cell cell, int rows, int questionCount) {
    if (cell.row < 0 || cell.row >= rows)
        return -1;
    const int index = cell.right ? rows + cell.row : cell.row;
    return index < questionCount ? index : -1;
}

bool isEncountered(int index, int reachedCount) {
    return index < reachedCount;
}

QString status(const Question& question, int index, int reachedCount) {
    if (!isEncountered(index, reachedCount))
        return QStringLiteral("Not Encountered");
    if (question.q_y_ans.isEmpty())
        return QStringLiteral("Not Answered");
    const int required = requiredCount(question);
    // Skipping empty parts keeps a stray ';' from counting: "A;;C" gives 2.
    const int given = int(question.q_y_ans.split(QLatin1Char(';'), Qt::SkipEmptyParts).size());
    return required && given != required ? QStringLiteral("Incomplete") : QStringLiteral("Answered");
}

QString markText(const Question& question) {
    return question.marked == 1 ? QStringLiteral("\u221A") : QStringLiteral(" ");
}

} // namespace ReviewGrid
