/*
 * Fetches one shared passage by its id; a missing row and a failed read both leave the texts
 * empty, and ok tells them apart.
 */
#include "PassageStore.h"

#include "Statement.h"

namespace PassageStore {

Passage load(int passageId) {
    Passage passage;
    Statement query = Statement::read(
        QStringLiteral("SELECT p_text, p_heading FROM TQB_PASSAGE_INFO WHERE p_id = ?"), {passageId});
    if (query.next()) {
        passage.text = query.value(QStringLiteral("p_text")).toString();
        passage.heading = query.value(QStringLiteral("p_heading")).toString();
    }
    // Taken after next(), because a failure while fetching the row is recorded only there.
    passage.ok = query.ok();
    passage.error = query.error().text();
    return passage;
}

} // namespace PassageStore
