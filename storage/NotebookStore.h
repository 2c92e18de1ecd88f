#pragma once

#include "ResultStore.h"

// The error notebook's listing: every collected question of the bank.
namespace NotebookStore {

// At most `limit` rows whose collect is 1, in the bank's order.
bool collectedRows(int limit, QVector<ResultStore::Row>& rows);

} // namespace NotebookStore
