#pragma once

#include "Common.h"

class QAbstractButton;

// The per-question tools the exam pages open from their bars.
namespace QuestionTools {

// The note window; it keeps the toggle checked exactly while the question has a note.
void openNote(const Question& question, QAbstractButton* noteToggle);
void openErrorReport(const Question& question);
// Whether the question has a note now, as stored.
bool hasNote(int questionId);

} // namespace QuestionTools
