#pragma once

#include <QString>

// A private copy of the shipped bank filled to the capacities the program is built for,
// as a student's bank looks after weeks of practice.
namespace BenchBank {

constexpr int NotebookRows = 4000;
constexpr int AnswerLogRows = 2500;
constexpr int QuizQuestions = 800;
// The pool the practice set-up shows first, which the answer log and the quiz use.
constexpr int Pool = 1;
// Questions of each practice type in the pool; about half of them answered.
constexpr int PoolTypeRows = 940;

// Points the program's data folder at `dataHome` (before any path is asked for).
void useDataHome(const QString& dataHome);
// Copies the shipped bank into the data folder and fills it: every essay and more
// rows in the notebook up to NotebookRows, essays with long answers, PoolTypeRows
// questions of each of the pool's types (passages copied whole), every other one of
// them answered, right and wrong in turn, and AnswerLogRows attempts at them in the
// pool's answer log. `scale` multiplies the pool and the log. Prints what it made;
// false (with a message) on failure.
bool fill(int scale = 1);

} // namespace BenchBank
