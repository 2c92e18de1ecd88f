#pragma once

#include "Common.h"

#include <QSqlDatabase>
#include <functional>

// Texts of the boxes about a bank that opens but cannot serve the student.
#define DB_READONLY_ERROR                                                                                    \
    "The question bank cannot be written, so nothing you answer will be saved. Make this folder and the "    \
    "file " DATABASE_NAME " in it writable for you, then start the program again:\n%1"
#define DB_SCHEMA_ERROR                                                                                      \
    "This file is not a question bank of this program (it lacks %1). It was left as it is; nothing will "    \
    "be read from it or saved to it:\n%2"
#define DB_EMPTY_REPLACED                                                                                    \
    "The question bank was an empty file that held no work. A fresh copy was made; the empty file was "      \
    "kept as:\n%1"
#define DB_COPY_ERROR                                                                                        \
    "The question bank could not be copied to your data folder, so nothing can be read or saved: %1\n"       \
    "Folder: %2"
// Said once, on a version's first start, when an earlier version's bank is there.
#define DB_FRESH_VERSION_TITLE "CorvelGRE软件"
#define DB_FRESH_VERSION                                                                                     \
    "This version, %1, starts from a fresh question bank: the results, error notebook and notes of an "      \
    "earlier version are not carried over. They are kept as they were, and that version still shows them, "  \
    "in:\n%2"
#define DB_WRITE_ERROR "A change could not be saved to the question bank: %1\nFolder: %2"
#define DB_READ_ERROR "The question bank could not be read, so this page may be incomplete: %1"

// Owner of the single default connection to the per-user copy of the bank.
class Database {
public:
    // How a bank that cannot open reaches the student; the widgets show a box.
    using FailureReporter = std::function<void(const QString& title, const QString& text)>;

    // Registers the bank's SQL driver under DRIVER_NAME.
    static void registerDriver();
    // An empty reporter writes to the log.
    static void setFailureReporter(FailureReporter reporter);

    static Database* instance();
    static void release();
    // Runs `done` once the connection has been made, open or not: at once if it has,
    // otherwise when instance() first makes it. Work that needs the bank and may come
    // earlier, such as an answer from the network, waits this way.
    static void afterOpen(std::function<void()> done);

    // Whether this run's open made this version's bank from the shipped one: its first start.
    static bool madeFreshCopy();
    // The folder of the newest earlier version that holds a bank, or nothing.
    static QString earlierBankFolder();

    // The per-user folder of a program version, ending in "/Data/GRE/<version>/".
    static QString bankFolder(const QString& version = QStringLiteral(SOFTWARE_VERSION));
    // Makes sure the version folder (owner-only) holds a copy of the shipped bank; returns
    // its path. The copy appears whole under the bank's name or not at all; why it failed
    // goes to `error` (empty when there was nothing to copy or the copy is whole).
    static QString prepareBankCopy(const QString& version = QStringLiteral(SOFTWARE_VERSION),
                                   QString* error = nullptr);
    // False, with the reason in `error`, when a copy was due and failed.
    static bool copyFile(QString source, QString target, bool overwrite, QString* error = nullptr);

    // The one way to tell the student that a save failed, with the error's text; Statement
    // calls it for every write that fails. The first call in a run shows one box naming the bank's folder;
    // later calls, and calls after the open already said the bank cannot be written, are only logged.
    static void reportWriteFailure(const QString& message);
    // The same for a read that failed: one box in a run, later calls only logged, and none
    // after the open already said the bank cannot open.
    static void reportReadFailure(const QString& message);

    bool close();
    bool isOpen();

    ~Database();

private:
    Database();
    bool open();
    bool copied(const QString& failure);
    QString missingSchema();
    bool canWrite();
    void addIndexes();

    QSqlDatabase db;
};
