#pragma once

#include <QString>

// The student's note on a question, q_note of TQB_QUESTION_INFO, stored as plain text.
namespace NoteStore {

struct Read {
    bool ok = false;
    QString note;
    QString error;
};
// A failed read is told to the student, as every failure here is.
Read load(int qId);
// Stores the note (empty clears it); the error's text, or an empty text when it was stored.
QString save(int qId, const QString& note);

} // namespace NoteStore
