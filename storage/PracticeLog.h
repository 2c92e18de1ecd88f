#pragma once

#include <QDateTime>
#include <QString>

// The practice log, TQB_RECORD_INFO: one row per attempt.
namespace PracticeLog {
// Appends one attempt; the date is local time "yyyy-MM-dd hh:mm:ss".
bool append(int qId, const QDateTime& when, const QString& answer);
bool clear();
} // namespace PracticeLog
