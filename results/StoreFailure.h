#pragma once

#include <QString>

// How a failed statement of the report pages reaches the student: one box per run for
// reads, and the bank's one report of a failed save; later failures only go to the log.
namespace StoreFailure {

void readFailed(const QString& error);
void saveFailed(const QString& error);

} // namespace StoreFailure
