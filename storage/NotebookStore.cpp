#include "NotebookStore.h"

namespace NotebookStore {

bool collectedRows(int limit, QVector<ResultStore::Row>& rows) {
    return ResultStore::readRows(QStringLiteral("collect = 1"), {}, "reading the error notebook", limit,
                                 rows);
}

} // namespace NotebookStore
