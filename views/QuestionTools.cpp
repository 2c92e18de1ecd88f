/*
 * Opens the note and error-report windows for a question and looks up whether it has a note.
 */
#include "QuestionTools.h"

#include "NoteWnd.h"
#include "QuestionStore.h"
#include "SummitDialog.h"

namespace QuestionTools {

void openNote(const Question& question, QAbstractButton* noteToggle) {
    auto* note = new NoteWnd;
    note->setQuestion(question, noteToggle);
    note->show();
}

void openErrorReport(const Question& question) {
    // Has no parent; SummitDialog sets WA_DeleteOnClose and frees itself when closed.
    auto* report = new SummitDialog;
    report->setQuestion(question);
    report->show();
}

bool hasNote(int questionId) {
    return !QuestionStore::loadById(questionId).q_note.isEmpty();
}

} // namespace QuestionTools
