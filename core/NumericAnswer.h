#pragma once

#include <QString>

// How a typed answer is graded against its "|" separated alternatives. A typed number is
// right when it has the value of an alternative (12.50 for 12.5, 15,000 for 15000, 26/28
// for 13/14), compared exactly; texts that do not read as numbers are compared as text.
namespace NumericAnswer {

// Both sides trimmed; an empty answer is never accepted. M2 and V7 take numbers by value,
// every other code compares text.
bool isAccepted(const QString& typeCode, const QString& key, const QString& answer);

// Whether two texts read as numbers of the same value; false when either is no number.
bool sameValue(const QString& a, const QString& b);

} // namespace NumericAnswer
