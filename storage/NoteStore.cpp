/*
 * Reads and overwrites the note held in a question's own row, found by q_id; a save also checks
 * how many rows changed, since an UPDATE that matches nothing is no SQL error.
 */
#include "NoteStore.h"

#include "Database.h"
#include "Statement.h"

namespace NoteStore {

StoreResult<QString> load(int qId) {
    Statement query =
        Statement::read(QStringLiteral("SELECT q_note FROM TQB_QUESTION_INFO WHERE q_id = ?"), {qId});
    const QString note = query.next() ? query.value(QStringLiteral("q_note")).toString() : QString();
    return {note, query.error()};
}

QString save(int qId, const QString& note) {
    const Statement query = Statement::write(
        QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_note = ? WHERE q_id = ?"), {note, qId});
    if (!query.ok())
        return query.error().text();
    // SQLite counts a matched row even when its value stays the same, so saving an unchanged note
    // still gives 1.
    if (query.rowsAffected() != 1) {
        const QString error = QStringLiteral("question %1 is not in the bank").arg(qId);
        Database::reportWriteFailure(error);
        return error;
    }
    return QString();
}

} // namespace NoteStore
