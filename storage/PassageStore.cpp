#include "PassageStore.h"

#include "BoundQuery.h"

#include <QSqlQuery>
#include <QVariant>

namespace PassageStore {

Passage load(int passageId) {
    Passage passage;
    QSqlQuery query;
    passage.ok =
        execBound(query, QStringLiteral("SELECT p_text, p_heading FROM TQB_PASSAGE_INFO WHERE p_id = ?"),
                  {passageId}, &passage.error);
    if (passage.ok && query.next()) {
        passage.text = query.value(QStringLiteral("p_text")).toString();
        passage.heading = query.value(QStringLiteral("p_heading")).toString();
    }
    return passage;
}

} // namespace PassageStore
