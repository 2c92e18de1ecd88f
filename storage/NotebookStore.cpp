/*
 * Lists the collected questions by handing ResultStore::readRows() a fixed condition that needs no
 * binds.
 */
#include "NotebookStore.h"

namespace NotebookStore {

bool collectedRows(int limit, QVector<ResultStore::Row>& rows) {
    return ResultStore::readRows(QStringLiteral("collect = 1"), {}, limit, rows);
}

} // namespace NotebookStore
