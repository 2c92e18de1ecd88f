#include "TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace TextFile {

namespace {

template <typename File> Result writeTo(File& file, const QByteArray& bytes, QString& error) {
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        error = file.errorString();
        return Result::NotOpened;
    }
    // The flush is checked here: a short write found only while closing would go unseen.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        error = file.errorString();
        return Result::NotWritten;
    }
    return Result::Written;
}

} // namespace

Result write(const QString& fileName, const QString& text, QString& error) {
    const QByteArray bytes = text.toUtf8();
    const QFileInfo target(fileName);
    // A device or a pipe is written straight: it cannot be replaced by a finished copy.
    if (target.exists() && !target.isFile() && !target.isDir()) {
        QFile file(fileName);
        return writeTo(file, bytes, error);
    }
    // The copy takes the file's place only once it is whole; else it is removed unseen.
    QSaveFile file(fileName);
    const Result result = writeTo(file, bytes, error);
    if (result != Result::Written)
        return result;
    if (!file.commit()) {
        error = file.errorString();
        return Result::NotWritten;
    }
    return Result::Written;
}

} // namespace TextFile
