#pragma once

#include "Common.h"

#include <QSqlDatabase>
#include <functional>

// Owner of the single default connection to the per-user copy of the bank.
class Database
{
public:
    // How a bank that cannot open reaches the student; the widgets show a box.
    using FailureReporter = std::function<void(const QString& title, const QString& text)>;

    // Registers the bank's SQL driver under DRIVER_NAME.
    static void registerDriver();
    // An empty reporter writes to the log.
    static void setFailureReporter(FailureReporter reporter);

    static Database* instance();
    static void release();

    // The per-user folder of a program version, ending in "/Data/GRE/<version>/".
    static QString bankFolder(const QString& version = QStringLiteral(SOFTWARE_VERSION));
    // Makes sure the version folder holds a copy of the shipped bank; returns its path.
    static QString prepareBankCopy(const QString& version = QStringLiteral(SOFTWARE_VERSION));
    static void copyFile(QString source, QString target, bool overwrite);

    bool close();
    bool isOpen();

    ~Database();

private:
    Database();
    bool open();

    QSqlDatabase m_db;
};
