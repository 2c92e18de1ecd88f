#pragma once

#include <QString>

// A private copy of the shipped bank filled to the capacities the program is built for.
namespace BenchBank {

constexpr int NotebookRows = 4000;
constexpr int AnswerLogRows = 2500;
constexpr int QuizQuestions = 800;
// The pool the practice set-up shows first, which the answer log and the quiz use.
constexpr int Pool = 1;

// Points the program's data folder at `dataHome` (before any path is asked for).
void useDataHome(const QString& dataHome);
// Copies the shipped bank into the data folder and fills it: every essay and more
// rows in the notebook up to NotebookRows, essays with long answers, AnswerLogRows
// rows of the pool's answer log, and enough rows in the pool's single-question types
// for a quiz of QuizQuestions. Prints what it made; false (with a message) on failure.
bool fill();

} // namespace BenchBank
