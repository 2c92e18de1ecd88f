#pragma once

#include "Statement.h"

#include <QString>

// The student's note on a question, q_note of TQB_QUESTION_INFO, stored as plain text.
namespace NoteStore {

// The note, empty when there is none; a failed read is told to the student, as every
// failure here is.
StoreResult<QString> load(int qId);
// Stores the note (empty clears it); the error's text, or an empty text when it was stored.
QString save(int qId, const QString& note);

} // namespace NoteStore
