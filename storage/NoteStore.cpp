#include "NoteStore.h"

#include "BoundQuery.h"

#include <QSqlQuery>
#include <QVariant>

namespace NoteStore {

Read load(int qId) {
    Read read;
    QSqlQuery query;
    read.ok = execBound(query, QStringLiteral("SELECT q_note FROM TQB_QUESTION_INFO WHERE q_id = ?"), {qId},
                        &read.error);
    if (read.ok && query.next())
        read.note = query.value(QStringLiteral("q_note")).toString();
    return read;
}

QString save(int qId, const QString& note) {
    QSqlQuery query;
    QString error;
    if (!execBound(query, QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_note = ? WHERE q_id = ?"),
                   {note, qId}, &error))
        return error;
    if (query.numRowsAffected() != 1)
        return QStringLiteral("question %1 is not in the bank").arg(qId);
    return QString();
}

} // namespace NoteStore
