#include "Database.h"

#include "AppConfig.h"
#include "SqlCipherDriver.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cstdlib>

static Database* s_instance = nullptr;

static Database::FailureReporter& failureReporter()
{
    static Database::FailureReporter reporter;
    return reporter;
}

static void reportFailure(const QString& title, const QString& text)
{
    if (failureReporter())
        failureReporter()(title, text);
    else
        qCritical("%s: %s", qPrintable(title), qPrintable(text));
}

void Database::registerDriver()
{
    registerSqlCipherDriver(QStringLiteral(DRIVER_NAME));
}

void Database::setFailureReporter(FailureReporter reporter)
{
    failureReporter() = std::move(reporter);
}

Database* Database::instance()
{
    if (!s_instance)
        s_instance = new Database();
    return s_instance;
}

void Database::release()
{
    delete s_instance;
    s_instance = nullptr;
}

Database::Database()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral(DRIVER_NAME))) {
        reportFailure(QStringLiteral(DB_ERROR_TITLE), QStringLiteral(DB_DRIVER_ERROR));
        std::exit(1);
    }
    open();
}

Database::~Database()
{
    const QString name = m_db.connectionName();
    if (m_db.isValid())
        m_db.close();
    m_db = QSqlDatabase();
    if (!name.isEmpty())
        QSqlDatabase::removeDatabase(name);
}

QString Database::bankFolder(const QString& version)
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/Data/") +
           QStringLiteral(SOFTWARE_TYPE) + QLatin1Char('/') + version + QLatin1Char('/');
}

QString Database::prepareBankCopy(const QString& version)
{
    const QString folder = bankFolder(version);
    const QString target = folder + QStringLiteral(DATABASE_NAME);
    QDir().mkpath(folder);
    // Copy whenever the bank is missing, not only when the folder is: a folder left
    // without its bank would otherwise stay empty for ever. An existing copy holds the
    // student's work and is never overwritten.
    if (!QFile::exists(target)) {
        copyFile(QStringLiteral(":/data/" DATABASE_NAME), target, false);
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return target;
}

void Database::copyFile(QString source, QString target, bool overwrite)
{
    source.replace(QLatin1Char('\\'), QLatin1Char('/'));
    target.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (source == target || !QFile::exists(source))
        return;
    if (QFile::exists(target) && overwrite)
        QFile::remove(target);
    QFile::copy(source, target);
}

bool Database::open()
{
    const QString path = prepareBankCopy();
    m_db = QSqlDatabase::addDatabase(QStringLiteral(DRIVER_NAME));
    m_db.setDatabaseName(path);
    m_db.setPassword(AppConfig::value(QStringLiteral("questionBankPassword")));
    if (!m_db.open()) {
        reportFailure(QStringLiteral(DB_ERROR_TITLE), QStringLiteral(DB_OPEN_ERROR));
        return false;
    }
    return m_db.isOpen();
}

bool Database::close()
{
    m_db.close();
    return !m_db.isOpen();
}

bool Database::isOpen()
{
    return m_db.isOpen();
}
