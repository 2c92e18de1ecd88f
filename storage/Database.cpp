#include "Database.h"

#include "AppConfig.h"
#include "BankSchema.h"
#include "SqlCipherDriver.h"
#include "Statement.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QVersionNumber>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

static Database* s_instance = nullptr;
// Whether the student has already been told that saving does not work in this run.
static bool s_toldCannotSave = false;
// The same for reading.
static bool s_toldCannotRead = false;
// Whether this run's open copied the shipped bank because none stood under its name.
static bool s_madeFreshCopy = false;

namespace {

const QFileDevice::Permissions OwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
const QFileDevice::Permissions OwnerFolder = OwnerFile | QFileDevice::ExeOwner;
// A copy on its way to the bank's name; a killed start leaves one behind.
const QString CopySuffix = QStringLiteral(".copy-");

// The bytes reach the disk before the bank's name is given to them.
bool syncFile(QFileDevice& file) {
#ifdef Q_OS_UNIX
    return file.flush() && ::fsync(file.handle()) == 0;
#else
    return file.flush();
#endif
}

void syncFolder(const QString& folder) {
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(folder)
#endif
}

// Replaces the target in one step where the system can.
bool renameOver(QTemporaryFile& file, const QString& target) {
#ifdef Q_OS_UNIX
    if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    file.setAutoRemove(false);
    return true;
#else
    file.close();
    QFile::remove(target);
    return file.rename(target);
#endif
}

// Gives the copy the target's name only where no file stands under it: a bank that appeared
// meanwhile, from another first start, holds that start's work and stays. True when the name
// stands for a whole file, this copy or the one found.
bool renameNew(QTemporaryFile& file, const QString& target) {
#ifdef Q_OS_UNIX
    const QByteArray from = QFile::encodeName(file.fileName());
    const QByteArray to = QFile::encodeName(target);
#if defined(Q_OS_LINUX) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
        file.setAutoRemove(false);
        return true;
    }
    if (errno == EEXIST)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    // A second name for the copy; the temporary one goes with the file object.
    if (::link(from.constData(), to.constData()) == 0 || errno == EEXIST)
        return true;
    if (errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP)
        return false;
#endif
    // Neither: QFile refuses a name that stands, checked just before.
    file.close();
    if (QFile::exists(target))
        return true;
    if (!file.rename(target))
        return QFile::exists(target);
    file.setAutoRemove(false);
    return true;
}

// Writes the source to a temporary file beside the target, owner-only from its first byte,
// syncs it and renames it to the target (over it only when `replace`), so that the target's
// name only ever stands for a whole copy. The reason it failed (a full disk among them), or
// nothing.
QString copyWhole(const QString& source, const QString& target, bool replace) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return in.errorString();
    QTemporaryFile out(target + CopySuffix + QStringLiteral("XXXXXX"));
    if (!out.open() || !out.setPermissions(OwnerFile))
        return out.errorString();
    for (;;) {
        const QByteArray chunk = in.read(1 << 16);
        if (chunk.isEmpty())
            break;
        if (out.write(chunk) != chunk.size())
            return out.errorString();
    }
    if (in.error() != QFileDevice::NoError || !in.atEnd())
        return in.errorString();
    if (!syncFile(out))
        return out.error() != QFileDevice::NoError ? out.errorString()
                                                   : QString::fromLocal8Bit(std::strerror(errno));
    if (!(replace ? renameOver(out, target) : renameNew(out, target)))
        return QString::fromLocal8Bit(std::strerror(errno));
    syncFolder(QFileInfo(target).absolutePath());
    return QString();
}

// The folders of the program's data hold the student's bank and work: only
// the student may enter them.
void makeOwnerOnlyFolders(const QString& folder) {
    const QString root =
        QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    QDir().mkpath(folder);
    for (QString dir = QDir::cleanPath(folder); dir.startsWith(root); dir = QFileInfo(dir).path()) {
        QFile::setPermissions(dir, OwnerFolder);
        if (dir == root)
            break;
    }
}

void removeLeftoverCopies(const QString& target) {
    const QFileInfo info(target);
    // Matched by prefix, not by a name filter, which would load a regular expression
    // engine at every start for this alone.
    const QString prefix = info.fileName() + CopySuffix;
    for (const QString& name : info.dir().entryList(QDir::Files | QDir::Hidden)) {
        if (name.startsWith(prefix))
            QFile::remove(info.dir().filePath(name));
    }
}

// Another copy of the program writing just then is no sign of a bank that cannot be written.
bool isBusy(const QSqlError& error) {
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == 5 || code == 6; // SQLITE_BUSY, SQLITE_LOCKED
}

} // namespace

static Database::FailureReporter& failureReporter() {
    static Database::FailureReporter reporter;
    return reporter;
}

static void reportFailure(const QString& title, const QString& text) {
    if (failureReporter())
        failureReporter()(title, text);
    else
        qCritical("%s: %s", qPrintable(title), qPrintable(text));
}

static void showBankBox(const QString& text) {
    reportFailure(QStringLiteral(DB_ERROR_TITLE), text);
}

void Database::registerDriver() {
    registerSqlCipherDriver(QStringLiteral(DRIVER_NAME));
}

void Database::setFailureReporter(FailureReporter reporter) {
    failureReporter() = std::move(reporter);
}

static std::vector<std::function<void()>>& waitingForOpen() {
    static std::vector<std::function<void()>> waiting;
    return waiting;
}

Database* Database::instance() {
    if (!s_instance) {
        s_instance = new Database();
        std::vector<std::function<void()>> due;
        due.swap(waitingForOpen());
        for (const std::function<void()>& done : due)
            done();
    }
    return s_instance;
}

void Database::afterOpen(std::function<void()> done) {
    if (s_instance)
        done();
    else
        waitingForOpen().push_back(std::move(done));
}

void Database::release() {
    delete s_instance;
    s_instance = nullptr;
}

Database::Database() {
    s_toldCannotSave = false;
    s_toldCannotRead = false;
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral(DRIVER_NAME))) {
        reportFailure(QStringLiteral(DB_ERROR_TITLE), QStringLiteral(DB_DRIVER_ERROR));
        std::exit(1);
    }
    open();
}

Database::~Database() {
    const QString name = db.connectionName();
    if (db.isValid())
        db.close();
    db = QSqlDatabase();
    if (!name.isEmpty())
        QSqlDatabase::removeDatabase(name);
}

bool Database::madeFreshCopy() {
    return s_madeFreshCopy;
}

QString Database::earlierBankFolder() {
    const QVersionNumber current = QVersionNumber::fromString(QStringLiteral(SOFTWARE_VERSION));
    const QDir versions(QDir::cleanPath(bankFolder() + QStringLiteral("/..")));
    QVersionNumber newest;
    QString folder;
    for (const QString& name : versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QVersionNumber version = QVersionNumber::fromString(name);
        const QFileInfo bank(bankFolder(name) + QStringLiteral(DATABASE_NAME));
        if (version.isNull() || version >= current || (!newest.isNull() && version <= newest) ||
            !bank.isFile() || bank.size() == 0)
            continue;
        newest = version;
        folder = bankFolder(name);
    }
    return folder;
}

QString Database::bankFolder(const QString& version) {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/Data/") +
           QStringLiteral(SOFTWARE_TYPE) + QLatin1Char('/') + version + QLatin1Char('/');
}

QString Database::prepareBankCopy(const QString& version, QString* error) {
    const QString folder = bankFolder(version);
    const QString target = folder + QStringLiteral(DATABASE_NAME);
    makeOwnerOnlyFolders(folder);
    removeLeftoverCopies(target);
    // Copy whenever the bank is missing, not only when the folder is: a folder left
    // without its bank would otherwise stay empty for ever. An existing copy holds the
    // student's work and is never overwritten.
    QString failure;
    if (!QFile::exists(target))
        copyFile(QStringLiteral(":/data/" DATABASE_NAME), target, false, &failure);
    if (error)
        *error = failure;
    return target;
}

bool Database::copyFile(QString source, QString target, bool overwrite, QString* error) {
    source.replace(QLatin1Char('\\'), QLatin1Char('/'));
    target.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (source == target || !QFile::exists(source))
        return true;
    if (QFile::exists(target) && !overwrite)
        return true;
    // With `overwrite` the rename replaces the target in one step; without, a target that
    // appears while the copy is made is left as it is.
    const QString failure = copyWhole(source, target, overwrite);
    if (!failure.isEmpty()) {
        qWarning() << "bank: the copy of" << source << "to" << target << "failed:" << failure;
        if (error)
            *error = failure;
        return false;
    }
    return true;
}

void Database::reportWriteFailure(const QString& message) {
    qWarning() << "bank: a write failed:" << message;
    if (s_toldCannotSave)
        return;
    s_toldCannotSave = true;
    showBankBox(QStringLiteral(DB_WRITE_ERROR).arg(message, QDir::toNativeSeparators(bankFolder())));
}

void Database::reportReadFailure(const QString& message) {
    qWarning() << "bank: a read failed:" << message;
    if (s_toldCannotRead)
        return;
    s_toldCannotRead = true;
    showBankBox(QStringLiteral(DB_READ_ERROR).arg(message));
}

// A bank that could not be copied is not there to open: the student learns why (a full disk
// is told as one), and nothing is read or saved in this run.
bool Database::copied(const QString& failure) {
    if (failure.isEmpty())
        return true;
    s_toldCannotSave = true;
    s_toldCannotRead = true;
    showBankBox(QStringLiteral(DB_COPY_ERROR).arg(failure, QDir::toNativeSeparators(bankFolder())));
    return false;
}

bool Database::open() {
    QString failure;
    s_madeFreshCopy = false;
    const bool firstStart = !QFileInfo::exists(bankFolder() + QStringLiteral(DATABASE_NAME));
    QString path = prepareBankCopy(QStringLiteral(SOFTWARE_VERSION), &failure);
    if (!copied(failure))
        return false;
    s_madeFreshCopy = firstStart && QFileInfo::exists(path);
    const QFileInfo info(path);
    if (info.exists() && info.size() == 0) {
        // An empty file holds no work: keep it under a name that says so and start afresh.
        const QString aside = path + QStringLiteral(".empty-") +
                              QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        if (QFile::rename(path, aside)) {
            path = prepareBankCopy(QStringLiteral(SOFTWARE_VERSION), &failure);
            showBankBox(QStringLiteral(DB_EMPTY_REPLACED).arg(QDir::toNativeSeparators(aside)));
            if (!copied(failure))
                return false;
        }
    }
    db = QSqlDatabase::addDatabase(QStringLiteral(DRIVER_NAME));
    db.setDatabaseName(path);
    db.setPassword(AppConfig::value(QStringLiteral("questionBankPassword")));
    if (!db.open()) {
        s_toldCannotSave = true;
        s_toldCannotRead = true;
        reportFailure(QStringLiteral(DB_ERROR_TITLE), QStringLiteral(DB_OPEN_ERROR));
        return false;
    }
    // A file that is not a bank may still be a student's work in some other shape: it is
    // neither replaced nor written.
    const QString missing = missingSchema();
    if (!missing.isEmpty()) {
        db.close();
        s_toldCannotSave = true;
        s_toldCannotRead = true;
        showBankBox(QStringLiteral(DB_SCHEMA_ERROR).arg(missing, QDir::toNativeSeparators(path)));
        return false;
    }
    if (!canWrite()) {
        s_toldCannotSave = true;
        showBankBox(QStringLiteral(DB_READONLY_ERROR).arg(QDir::toNativeSeparators(bankFolder())));
    } else {
        addIndexes();
    }
    // A later visit of the practice set-up finds a large pool's counts and its log's
    // questions in memory: up to 16 MiB of pages, held as they are read.
    Statement::check(QStringLiteral("PRAGMA cache_size = -16384"));
    return db.isOpen();
}

// A bank stored before an index was added takes it now; without it the bank still
// serves, only slower.
void Database::addIndexes() {
    for (const QString& sql : BankSchema::addedIndexes()) {
        const Statement added = Statement::check(sql);
        if (!added.ok())
            qWarning() << "bank: an index could not be added:" << added.error().text();
    }
}

// The first table or column the program reads that the bank lacks, or nothing.
QString Database::missingSchema() {
    const QMap<QString, QStringList>& tables = BankSchema::tables();
    for (auto table = tables.begin(); table != tables.end(); ++table) {
        // The name is one of the program's own tables, never input: a pragma takes no bound name.
        Statement query = Statement::check(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table.key()));
        QStringList present;
        while (query.next())
            present << query.value(QStringLiteral("name")).toString();
        if (present.isEmpty())
            return QStringLiteral("the table %1").arg(table.key());
        for (const QString& column : table.value())
            if (!present.contains(column, Qt::CaseInsensitive))
                return QStringLiteral("the column %1 of %2").arg(column, table.key());
    }
    return QString();
}

// A write that is rolled back at once: a read-only file, or a folder where the journal
// cannot be made, fails it, and the student learns so now rather than at every answer.
bool Database::canWrite() {
    const Statement begin = Statement::check(QStringLiteral("BEGIN IMMEDIATE"));
    if (!begin.ok())
        return isBusy(begin.error());
    const Statement probe = Statement::check(QStringLiteral("CREATE TABLE gre_write_probe (x)"));
    // A probe left standing would hold every later save in a transaction never committed.
    const Statement undo = Statement::check(QStringLiteral("ROLLBACK"));
    if (!undo.ok()) {
        qWarning() << "bank: the write probe could not be undone:" << undo.error().text();
        return false;
    }
    return probe.ok() || isBusy(probe.error());
}

bool Database::close() {
    db.close();
    return !db.isOpen();
}

bool Database::isOpen() {
    return db.isOpen();
}
