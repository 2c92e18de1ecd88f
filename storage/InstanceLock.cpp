#include "InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>
#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#else
#include <QLockFile>
#endif

namespace InstanceLock {

QString path() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/CorvelGRE.lock");
}

bool acquire() {
    const QString file = path();
    const QString folder = QFileInfo(file).absolutePath();
    if (!QFileInfo::exists(folder)) {
        QDir().mkpath(folder);
        QFile::setPermissions(folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
#ifdef Q_OS_UNIX
    // The system frees a lock on an open file when its process ends, so no lock outlives
    // its program; the file itself stays and is simply locked again.
    static int held = -1;
    if (held >= 0)
        return true;
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        qWarning() << "the program's lock file cannot be made:" << file;
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool taken = errno == EWOULDBLOCK;
        ::close(fd);
        if (!taken)
            qWarning() << "the program's lock file cannot be locked:" << file;
        return !taken;
    }
    held = fd;
    return true;
#else
    // A lock left by a process that died is found stale by its process id; a lock of a
    // program running for hours is never stale by age.
    static QLockFile* lock = nullptr;
    if (lock)
        return true;
    auto* candidate = new QLockFile(file);
    candidate->setStaleLockTime(0);
    if (candidate->tryLock(0)) {
        lock = candidate;
        return true;
    }
    const bool taken = candidate->error() == QLockFile::LockFailedError;
    delete candidate;
    return !taken;
#endif
}

} // namespace InstanceLock
