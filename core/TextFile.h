#pragma once

#include <QString>

// A text the student saves to a file of their choice: UTF-8 without a byte-order mark,
// with the platform's line ends, written whole or not at all.
namespace TextFile {

enum class Result { Written, NotOpened, NotWritten };

// A file that cannot be written whole is left as it was and `error` says why.
Result write(const QString& fileName, const QString& text, QString& error);

} // namespace TextFile
