#include "ReviewGrid.h"

namespace ReviewGrid {

int rowsPerTable(int questionCount) {
    return questionCount > 0 ? (questionCount + 1) / 2 : 0;
}

Cell cellOf(int index, int rows) {
    if (index < rows)
        return {false, index};
    return {true, index - rows};
}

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
    return question.q_y_ans.isEmpty() ? QStringLiteral("Not Answered") : QStringLiteral("Answered");
}

QString markText(const Question& question) {
    return question.marked == 1 ? QStringLiteral("\u221A") : QStringLiteral(" ");
}

} // namespace ReviewGrid
