#pragma once

#include "Common.h"

#include <QString>

// How a section's review grid lays out and labels its questions: the first half
// (rounded up) in the left table, the rest in the right one.
namespace ReviewGrid {

struct Cell {
    bool right;
    int row;
};

int rowsPerTable(int questionCount);
Cell cellOf(int index, int rowsPerTable);
// The question index of a row, or -1 for an empty row.
int indexOf(Cell cell, int rowsPerTable, int questionCount);

// How many choices or blanks the question asks for exactly; 0 when any number will do.
int requiredCount(const Question& question);
// "Answered", "Incomplete" (another count than the question asks for), "Not Answered"
// or "Not Encountered".
QString status(const Question& question, int index, int reachedCount);
bool isEncountered(int index, int reachedCount);
QString markText(const Question& question);

} // namespace ReviewGrid
