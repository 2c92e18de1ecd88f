/*
 * Tests opening, copying and refusing the bank on real files in the bank folder, with message
 * boxes caught as text instead of shown. Cases that need a process of their own, because it is
 * killed, ends itself or competes for the folder, start this same executable again with an
 * environment variable set. main() looks for those variables first and then runs one of the four
 * child modes instead of the tests. The parent judges a child by its exit code, its standard
 * output or the files it left.
 */
#include "AppConfig.h"
#include "AppSetup.h"
#include "Database.h"
#include "GreTest.h"
#include "MessageBox.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

// Starts this program as a first start's copy alone, under strace tracing `calls` into
// `log` and injecting `inject` (strace's own syntax).
static void startCopyUnderStrace(QProcess& child, const QString& log, const QString& calls,
                                 const QString& inject) {
    // The child gets the parent's whole environment plus the variable that makes main() choose
    // runCopyOnly().
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("GRE_TEST_COPY_ONLY"), QStringLiteral("1"));
    // In a sanitized build: the leak check cannot run under strace and would end the child.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    child.setProcessEnvironment(env);
    // -f follows the child's threads too, -qq silences strace's own messages and -o keeps the
    // trace out of the child's output. start() does not wait for the child to end, so the caller
    // does.
    child.start(QStandardPaths::findExecutable(QStringLiteral("strace")),
                {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"), log, QStringLiteral("-e"),
                 QStringLiteral("trace=") + calls, QStringLiteral("-e"), QStringLiteral("inject=") + inject,
                 QCoreApplication::applicationFilePath()});
}

// Each test function, and each row of a data-driven one, runs between init() and cleanup(): it
// starts without a bank folder for this version and with no box recorded. A failed QVERIFY or
// QCOMPARE returns from the function at once, so whatever has to be undone in any case belongs in
// cleanup().
class TestDatabase : public QObject {
    Q_OBJECT
private:
    // The texts of the boxes shown since the last clear, in order. Tests compare the whole list or
    // its size, so one box too many fails as surely as a missing one.
    QStringList boxes;
    // The folder a small file system was mounted on, empty when there is none; cleanup() unmounts
    // it.
    QString mounted;
    QString bankPath() const { return Database::bankFolder() + QStringLiteral(DATABASE_NAME); }
    static QByteArray shippedBytes() {
        QFile shipped(QStringLiteral(":/data/" DATABASE_NAME));
        return shipped.open(QIODevice::ReadOnly) ? shipped.readAll() : QByteArray();
    }
    // An empty result means the file could not be read; an empty file still has a hash of 32
    // bytes. Two unreadable files therefore compare equal, which matters to a test that compares a
    // hash before and after.
    static QByteArray hashOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly)
                   ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                   : QByteArray();
    }
    // Hidden files and subfolders are listed too, so a leftover temporary copy or journal beside
    // the bank shows up. A folder that does not exist gives an empty list.
    QStringList folderEntries() const {
        return QDir(Database::bankFolder())
            .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    }

private slots:
    void initTestCase() {
        GreTest::initApp();
        // The handler answers Ok at once, so no test waits for a click.
        MessageBox::setHandler([this](QMessageBox::Icon, const QString&, const QString& text) {
            boxes << text;
            return QMessageBox::Ok;
        });
    }
    void init() {
        boxes.clear();
        QDir(Database::bankFolder()).removeRecursively();
    }
    // The bank is released first, because a file system with an open file on it cannot be
    // unmounted. Write access is given back last, since the next init() could not remove a locked
    // file or folder.
    void cleanup() {
        Database::release();
        if (!mounted.isEmpty())
            QProcess::execute(QStringLiteral("umount"), {mounted});
        mounted.clear();
        setWritable(Database::bankFolder(), true);
        setWritable(bankPath(), true);
    }
    // File modes do not bind root; the immutable attribute does.
    static bool setWritable(const QString& path, bool writable) {
        // QtTest runs only slots without parameters, so this helper is not taken for a test. As
        // root it returns false when the path or chattr is missing, or when the file system
        // refuses the attribute; the test that locks a path then skips, and cleanup() ignores the
        // result.
        if (::geteuid() == 0) {
            if (!QFile::exists(path) || QStandardPaths::findExecutable(QStringLiteral("chattr")).isEmpty())
                return false;
            return QProcess::execute(QStringLiteral("chattr"),
                                     {writable ? QStringLiteral("-i") : QStringLiteral("+i"), path}) == 0;
        }
        // A folder keeps its execute bit, without which the files in it could not be reached. For
        // the owner this gives 0500 or 0700 on a folder and 0400 or 0600 on a file.
        const QFileDevice::Permissions mode =
            QFileInfo(path).isDir() ? QFileDevice::ReadOwner | QFileDevice::ExeOwner : QFileDevice::ReadOwner;
        return QFile::setPermissions(path, writable ? mode | QFileDevice::WriteOwner : mode);
    }

    void firstStartCopiesTheShippedBank() {
        QVERIFY(Database::bankFolder().endsWith(QStringLiteral("/Data/GRE/" SOFTWARE_VERSION "/")));
        QVERIFY(Database::instance()->isOpen());
        QVERIFY(boxes.isEmpty());
        QFile copy(bankPath());
        QFile shipped(QStringLiteral(":/data/" DATABASE_NAME));
        QVERIFY(copy.open(QIODevice::ReadOnly) && shipped.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), shipped.readAll());
        // Three bits are compared: both owner bits have to be set and the read bit for others
        // clear. The write bit matters because a file in the program's resources is itself
        // read-only.
        QCOMPARE(copy.permissions() &
                     (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void laterStartsKeepTheStudentsWork() {
        {
            // The block ends the fixture's life before Database::instance() opens the same bank.
            FixtureBank bank;
            bank.addMockTest(1, QStringLiteral("Kept"));
        }
        QVERIFY(Database::instance()->isOpen());
        QSqlQuery q(QStringLiteral("SELECT mock_test_name FROM TQB_MOCK_TEST_INFO"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("Kept"));
        // Another version has its own folder and never reads this one.
        const QString other = Database::prepareBankCopy(QStringLiteral("3.0.4"));
        QVERIFY(other.contains(QStringLiteral("/Data/GRE/3.0.4/")));
        QFile fresh(other);
        QFile shipped(QStringLiteral(":/data/" DATABASE_NAME));
        QVERIFY(fresh.open(QIODevice::ReadOnly) && shipped.open(QIODevice::ReadOnly));
        QCOMPARE(fresh.readAll(), shipped.readAll());
        // init() clears the folder of the running version only, so this one is removed here.
        QDir(Database::bankFolder(QStringLiteral("3.0.4"))).removeRecursively();
    }

    // A bank stored before the log's and the counts' indexes takes them at open and
    // keeps every row.
    void aStoredBankTakesTheNewIndexes() {
        {
            FixtureBank bank;
            bank.addMockTest(1, QStringLiteral("Kept"));
            const int q = bank.addQuestion(1100, 1, QStringLiteral("M3"), QStringLiteral("stem"));
            QVERIFY(bank.exec(QStringLiteral("INSERT INTO TQB_RECORD_INFO VALUES (?, ?, ?)"),
                              {q, QStringLiteral("2026-03-01 09:00:00"), QStringLiteral("A")}));
            // Dropping both indexes gives the bank the shape of one stored before they existed.
            QVERIFY(bank.exec(QStringLiteral("DROP INDEX idx_record_date")));
            QVERIFY(bank.exec(QStringLiteral("DROP INDEX idx_question_offer")));
        }
        QVERIFY(Database::instance()->isOpen());
        QVERIFY(boxes.isEmpty());
        QSqlQuery q;
        QVERIFY(q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name IN "
                                      "('idx_record_date', 'idx_question_offer') ORDER BY name")));
        QStringList names;
        while (q.next())
            names << q.value(0).toString();
        // ORDER BY name fixes the order: idx_question_offer sorts before idx_record_date, as "q"
        // comes before "r".
        QCOMPARE(names, QStringList({"idx_question_offer", "idx_record_date"}));
        // The fixture put one row in each of these tables, so a count of 0 means a lost row and 2
        // a doubled one.
        for (const char* table : {"TQB_MOCK_TEST_INFO", "TQB_QUESTION_INFO", "TQB_RECORD_INFO"}) {
            QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))) && q.next());
            QCOMPARE(q.value(0).toInt(), 1);
        }
        // A second open finds them there and changes nothing.
        Database::release();
        // Both hashes are taken while the bank is released, so the comparison covers all that
        // opening and closing it wrote. Creating an index again, or any other write at opening,
        // would change the bytes.
        const QByteArray before = hashOf(bankPath());
        QVERIFY(Database::instance()->isOpen());
        Database::release();
        QCOMPARE(hashOf(bankPath()), before);
    }

    void aMissingBankIsCopiedAgain() {
        // Here the folder stands and only the file is missing, while on a first start init() has
        // removed the folder as well.
        QDir().mkpath(Database::bankFolder());
        QVERIFY(!QFile::exists(bankPath()));
        QVERIFY(Database::instance()->isOpen());
        QVERIFY(QFile::exists(bankPath()));
        QVERIFY(boxes.isEmpty());
    }

    void aBankThatCannotOpenShowsOneBox() {
        QDir().mkpath(Database::bankFolder());
        QFile garbage(bankPath());
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        // The file has to have some content: one of zero length is set aside and replaced instead,
        // as anEmptyFileIsSetAsideAndCopiedAfresh() checks.
        garbage.write(QByteArray(4096, 'g'));
        garbage.close();
        QVERIFY(!Database::instance()->isOpen());
        QCOMPARE(boxes, QStringList{QStringLiteral(DB_OPEN_ERROR)});
        // A query made without a connection uses the default one, so this shows that the failed
        // opening left no usable connection there.
        QSqlQuery q;
        QVERIFY(!q.exec(QStringLiteral("SELECT 1")));
    }

    void aMissingDriverEndsTheProcess() {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GRE_TEST_WITHOUT_DRIVER"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(20000));
        // NormalExit with code 1 tells a deliberate end from a crash, and from the 0 that
        // runWithoutDriver() returns when it gets past its first use of the bank.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 1);
        // The output is compared whole, so a second box would fail here.
        QCOMPARE(child.readAllStandardOutput(), QByteArray("box: " DB_DRIVER_ERROR "\n"));
    }

    // The first start killed at a system call of the copy: the bank's name stands for a whole,
    // owner-only copy or for nothing, and the next start copies again.
    void aKilledCopyNeverStandsUnderTheName_data() {
        QTest::addColumn<QString>("calls");
        QTest::addColumn<int>("when");
        const QString modes = QStringLiteral("chmod,fchmod,fchmodat");
        // The number is the matching call at which the child is killed. A child that makes fewer
        // such calls runs to its end, and its finished copy then has to pass the same checks.
        for (int when = 1; when <= 6; ++when)
            QTest::addRow("mode change %d", when) << modes << when;
        QTest::newRow("first write") << QStringLiteral("write") << 1;
        QTest::newRow("mid-copy") << QStringLiteral("write") << 8;
        QTest::newRow("sync") << QStringLiteral("fsync,fdatasync") << 1;
        QTest::newRow("rename") << QStringLiteral("rename,renameat,renameat2") << 1;
    }
    void aKilledCopyNeverStandsUnderTheName() {
        QFETCH(QString, calls);
        QFETCH(int, when);
        if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
            QSKIP("strace is not installed");
        QProcess child;
        // The row "mid-copy" gives inject=write:signal=KILL:when=8, so the child dies at its
        // eighth write. The trace itself is not needed and goes to /dev/null.
        startCopyUnderStrace(child, QStringLiteral("/dev/null"), calls,
                             QStringLiteral("%1:signal=KILL:when=%2").arg(calls).arg(when));
        QVERIFY(child.waitForFinished(30000));

        // The name may be missing or present, depending on whether the kill came before or after
        // the copy took it. When it is present, the bytes and the mode have to be final already,
        // since nothing marks a half-made copy as such.
        if (QFile::exists(bankPath())) {
            QCOMPARE(hashOf(bankPath()),
                     QCryptographicHash::hash(shippedBytes(), QCryptographicHash::Sha256));
            QCOMPARE(GreTest::modeOf(bankPath()), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        QVERIFY(Database::instance()->isOpen());
        QVERIFY(boxes.isEmpty());
        // A temporary file left by the killed child would be listed here beside the bank.
        QCOMPARE(folderEntries(), QStringList{QStringLiteral(DATABASE_NAME)});
        QCOMPARE(GreTest::modeOf(bankPath()), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(hashOf(bankPath()), QCryptographicHash::hash(shippedBytes(), QCryptographicHash::Sha256));
    }

    // A bank where a write cannot be made opens for reading and says so once, naming
    // its folder; the saves that then fail add no further box.
    void aBankThatCannotBeWrittenSaysSo_data() {
        QTest::addColumn<bool>("folder");
        QTest::newRow("read-only file") << false;
        QTest::newRow("read-only folder") << true;
    }
    void aBankThatCannotBeWrittenSaysSo() {
        QFETCH(bool, folder);
        {
            FixtureBank bank;
            bank.addMockTest(1, QStringLiteral("Kept"));
        }
        const QString dir = Database::bankFolder();
        // Locking the folder alone is enough to stop writes: SQLite needs to create its journal
        // beside the bank, even when the file itself could be written.
        const QString locked = folder ? dir : bankPath();
        // Without a lock that works the bank would open normally, and the test would say nothing
        // about a read-only one.
        if (!setWritable(locked, false))
            QSKIP("this file system cannot make the fixture read-only");

        QVERIFY(Database::instance()->isOpen());
        QCOMPARE(boxes, QStringList{QStringLiteral(DB_READONLY_ERROR).arg(QDir::toNativeSeparators(dir))});
        // Reading still has to work, so the student can see earlier work although nothing new can
        // be saved.
        QSqlQuery read(QStringLiteral("SELECT mock_test_name FROM TQB_MOCK_TEST_INFO"));
        QVERIFY(read.next());
        QCOMPARE(read.value(0).toString(), QStringLiteral("Kept"));
        QSqlQuery write;
        QVERIFY(!write.exec(QStringLiteral("UPDATE TQB_MOCK_TEST_INFO SET mock_test_name = 'x'")));
        // The failure is passed on as a store would pass it. The box at opening has already told
        // of it, so the count stays at 1.
        Database::reportWriteFailure(write.lastError().text());
        QCOMPARE(boxes.size(), 1);
    }

    void failedSavesAreShownOncePerRun() {
        QVERIFY(Database::instance()->isOpen());
        Database::reportWriteFailure(QStringLiteral("disk I/O error"));
        Database::reportWriteFailure(QStringLiteral("database is locked"));
        // Only the first message is shown: "disk I/O error" appears in the box, while "database is
        // locked" is dropped.
        QCOMPARE(boxes, QStringList{QStringLiteral(DB_WRITE_ERROR)
                                        .arg(QStringLiteral("disk I/O error"),
                                             QDir::toNativeSeparators(Database::bankFolder()))});
        // release() ends the run as far as the reporting goes, so after the next opening one
        // failure is told again.
        Database::release();
        boxes.clear();
        QVERIFY(Database::instance()->isOpen());
        Database::reportWriteFailure(QStringLiteral("disk I/O error"));
        QCOMPARE(boxes.size(), 1);
    }

    // A file under the bank's name that is not a bank this program can use may be a
    // student's work: one box, and the file is neither replaced nor written.
    void aFileThatIsNotABankIsLeftAlone_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("box");
        // arg() fills the lowest placeholder, here with what is missing. The one for the bank's
        // path stays as %2 until the test function fills it.
        QTest::newRow("table missing")
            << QStringLiteral("DROP TABLE TQB_RECORD_INFO")
            << QStringLiteral(DB_SCHEMA_ERROR).arg(QStringLiteral("the table TQB_RECORD_INFO"));
        // The new table has the right name but only p_id and p_text, so looking for tables alone
        // would not notice that p_heading is missing.
        QTest::newRow("column missing")
            << QStringLiteral("ALTER TABLE TQB_PASSAGE_INFO RENAME TO old_passages; "
                              "CREATE TABLE TQB_PASSAGE_INFO (p_id INTEGER PRIMARY KEY, p_text TEXT)")
            << QStringLiteral(DB_SCHEMA_ERROR)
                   .arg(QStringLiteral("the column p_heading of TQB_PASSAGE_INFO"));
        QTest::newRow("other key") << QString() << QStringLiteral(DB_OPEN_ERROR);
    }
    void aFileThatIsNotABankIsLeftAlone() {
        QFETCH(QString, damage);
        QFETCH(QString, box);
        if (damage.isEmpty()) {
            // The key is changed before the fixture is made and reset before the program opens the
            // bank, so the two use different keys. A row without damage SQL takes this branch.
            AppConfig::setValue(QStringLiteral("questionBankPassword"), QStringLiteral("another key"));
            FixtureBank bank;
            bank.addMockTest(1, QStringLiteral("Kept"));
            AppConfig::reset();
        } else {
            FixtureBank bank;
            bank.addMockTest(1, QStringLiteral("Kept"));
            // The statements are run one at a time, as SQLite's driver takes a single statement
            // per call. The row "column missing" splits into two, the RENAME and then the CREATE.
            for (const QString& sql : damage.split(QStringLiteral("; ")))
                QVERIFY(bank.exec(sql));
        }
        const QByteArray before = hashOf(bankPath());
        QVERIFY(!Database::instance()->isOpen());
        // A text that still holds %2 gets the bank's path; one without it is compared as it
        // stands.
        QCOMPARE(boxes,
                 QStringList{box.contains(QLatin1String("%2")) ? box.arg(QDir::toNativeSeparators(bankPath()))
                                                               : box});
        QSqlQuery write;
        // The write has to be refused, and reporting it must add no box to the one from opening.
        QVERIFY(!write.exec(QStringLiteral("INSERT INTO TQB_TIPS_INFO (tips_text) VALUES ('x')")));
        Database::reportWriteFailure(write.lastError().text());
        Database::release();
        // The hash is taken after release(), so a write made while closing would be caught as
        // well.
        QCOMPARE(hashOf(bankPath()), before);
        QCOMPARE(folderEntries(), QStringList{QStringLiteral(DATABASE_NAME)});
        QCOMPARE(boxes.size(), 1);
    }

    // SQLite opens a file of zero length as a database without tables, so it reports no error of
    // its own for such a file. As the file holds no work, the bank is copied again, but the file
    // is renamed, not deleted.
    void anEmptyFileIsSetAsideAndCopiedAfresh() {
        QDir().mkpath(Database::bankFolder());
        QFile empty(bankPath());
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QVERIFY(Database::instance()->isOpen());
        QCOMPARE(boxes.size(), 1);
        const QStringList aside =
            QDir(Database::bankFolder()).entryList({QStringLiteral(DATABASE_NAME ".empty-*")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        // The name set aside has a changing end, so it is read from the folder and then looked for
        // at the end of the box's text.
        QVERIFY(boxes.first().endsWith(QDir::toNativeSeparators(Database::bankFolder() + aside.first())));
        QCOMPARE(QFileInfo(Database::bankFolder() + aside.first()).size(), 0);
        QCOMPARE(hashOf(bankPath()), QCryptographicHash::hash(shippedBytes(), QCryptographicHash::Sha256));
        // Rows in the question table show that the connection is open on the fresh copy and not on
        // the empty file.
        QSqlQuery q(QStringLiteral("SELECT count(*) FROM TQB_QUESTION_INFO"));
        QVERIFY(q.next() && q.value(0).toInt() > 0);
    }

    // A first start that cannot copy the bank for want of space says so, naming the folder, and
    // leaves nothing under the bank's name; no failed read or save adds a box after it.
    void aFullDiskIsToldAsAFullDisk_data() {
        QTest::addColumn<bool>("smallFileSystem");
        QTest::newRow("a small full file system") << true;
        QTest::newRow("every write refused") << false;
    }
    void aFullDiskIsToldAsAFullDisk() {
        QFETCH(bool, smallFileSystem);
        const QString folder = Database::bankFolder();
        // init() removed the folder, and a mount needs an existing one.
        QDir().mkpath(folder);
        // The reason is the C library's own text for ENOSPC in the current locale, so it is built
        // at run time and not written out.
        const QString expected =
            QStringLiteral(DB_COPY_ERROR)
                .arg(QString::fromLocal8Bit(std::strerror(ENOSPC)), QDir::toNativeSeparators(folder));
        if (smallFileSystem) {
            if (QProcess::execute(QStringLiteral("mount"),
                                  {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                   QStringLiteral("size=64k"), QStringLiteral("tmpfs"), folder}) != 0)
                QSKIP("this user cannot mount a small file system");
            // Set right after the mount and before the first check, so cleanup() unmounts the
            // folder even when a check below fails.
            mounted = folder;
            QVERIFY(!Database::instance()->isOpen());
            QCOMPARE(boxes, QStringList{expected});
            QSqlQuery read;
            QVERIFY(!read.exec(QStringLiteral("SELECT 1")));
            // The read fails because there is no bank, which the student has just been told;
            // neither kind of report may tell it again.
            Database::reportReadFailure(read.lastError().text());
            Database::reportWriteFailure(read.lastError().text());
            QCOMPARE(boxes.size(), 1);
        } else {
            const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
            if (strace.isEmpty())
                QSKIP("strace is not installed");
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // One variable does two jobs: being set selects runOpenOnly(), and its value is the
            // text the child expects.
            env.insert(QStringLiteral("GRE_TEST_OPEN_ONLY"), expected);
            child.setProcessEnvironment(env);
            // With no "when" in the injection, each write call of the child fails, from the first
            // one on.
            child.start(strace,
                        {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"),
                         QStringLiteral("/dev/null"), QStringLiteral("-e"), QStringLiteral("trace=write"),
                         QStringLiteral("-e"), QStringLiteral("inject=write:error=ENOSPC"),
                         QCoreApplication::applicationFilePath()});
            QVERIFY(child.waitForFinished(30000));
            // The child cannot write what it was told: its exit code says whether it was the full disk.
            QCOMPARE(child.exitCode(), 0);
        }
        // In the mounted case this looks into the small file system, which stays in place until
        // cleanup(). An unfinished copy left there would fail here.
        QVERIFY(folderEntries().isEmpty());
    }

    // A new version's first start beside an earlier version's bank says once where the earlier
    // work is kept and that this version starts afresh; nothing is moved. Later starts, and
    // folders of later versions or without a bank, say nothing.
    void aNewVersionSaysWhereTheEarlierWorkIs_data() {
        QTest::addColumn<QStringList>("versions");
        QTest::addColumn<QString>("named");
        QTest::newRow("one earlier") << QStringList{"3.0.2"} << "3.0.2";
        // The expected version stands neither first nor last in the list, and its folder is not
        // the last one made, so neither order leads to it by chance.
        QTest::newRow("the newest earlier one") << QStringList{"2.9", "3.0.2", "3.0.1"} << "3.0.2";
        // By number 3.0.10 is later than 3.0.3 and is passed over. Compared as text it would count
        // as earlier, because "1" sorts before "3".
        QTest::newRow("earlier by number") << QStringList{"3.0.10", "3.0.2"} << "3.0.2";
        QTest::newRow("only a later one") << QStringList{"9.9.9"} << "";
        QTest::newRow("none") << QStringList() << "";
    }
    void aNewVersionSaysWhereTheEarlierWorkIs() {
        QFETCH(QStringList, versions);
        QFETCH(QString, named);
        // The row without versions does not depend on the running version, so it is run for any.
        if (QString::fromLatin1(SOFTWARE_VERSION) != QLatin1String("3.0.3") && !versions.isEmpty())
            QSKIP("the rows are written for version 3.0.3");
        QMap<QString, QByteArray> before;
        for (const QString& version : versions) {
            const QString earlier = Database::bankFolder(version) + QStringLiteral(DATABASE_NAME);
            Database::prepareBankCopy(version);
            // The added bytes make this file differ from a fresh copy, so both a change to it and
            // a new copy over it alter the hash.
            QFile work(earlier);
            QVERIFY(work.open(QIODevice::Append));
            work.write("earlier work");
            work.close();
            before.insert(earlier, hashOf(earlier));
        }
        // An earlier version's folder without its bank holds no work.
        QDir().mkpath(Database::bankFolder(QStringLiteral("3.0.0")));
        // At this call the running version has no bank yet, as init() removed its folder; at the
        // second call below it has one. Opening the bank first would take that difference away.
        AppSetup::tellOfEarlierBank();
        QVERIFY(Database::instance()->isOpen());
        // Handles events already queued, so a box put off to the event loop is counted before the
        // comparison.
        QTest::qWait(0);
        const QStringList expected =
            named.isEmpty() ? QStringList()
                            : QStringList{QStringLiteral(DB_FRESH_VERSION)
                                              .arg(QStringLiteral(SOFTWARE_VERSION),
                                                   QDir::toNativeSeparators(Database::bankFolder(named)))};
        QCOMPARE(boxes, expected);
        for (auto kept = before.begin(); kept != before.end(); ++kept)
            QCOMPARE(hashOf(kept.key()), kept.value());

        // The next start of this version says nothing.
        Database::release();
        boxes.clear();
        AppSetup::tellOfEarlierBank();
        QVERIFY(Database::instance()->isOpen());
        QTest::qWait(0);
        QCOMPARE(boxes, QStringList());
        // Each row's folders are removed, with 3.0.0 that was made besides them; otherwise the
        // next row would find an earlier bank that is not its own.
        for (const QString& version : versions + QStringList{QStringLiteral("3.0.0")})
            QDir(Database::bankFolder(version)).removeRecursively();
    }

    // A second program started while one runs says so in one box and ends without touching
    // the bank; once the first is killed, the next one starts.
    void oneProgramPerDataFolder() {
        // The child's standard input is a pipe that stays open, and runHoldingTheFolder() keeps
        // the folder until that pipe closes.
        auto start = [](QProcess& child) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("GRE_TEST_HOLD_FOLDER"), QStringLiteral("1"));
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), QStringList());
            return child.waitForStarted(10000);
        };
        // Output may come in pieces, so it is gathered until the line is complete, or until 30
        // seconds pass with nothing new. All of it is returned, so a box printed before "running"
        // makes the comparison fail.
        auto waitRunning = [](QProcess& child) {
            QByteArray out;
            while (!out.contains("running\n") && child.waitForReadyRead(30000))
                out += child.readAllStandardOutput();
            return out;
        };
        QProcess first;
        QVERIFY(start(first));
        QCOMPARE(waitRunning(first), QByteArray("running\n"));
        const QByteArray before = hashOf(bankPath());
        // The time of change is kept beside the hash, because writing the same bytes again would
        // leave the hash as it was.
        const QDateTime written = QFileInfo(bankPath()).lastModified();
        // An unreadable bank would give an empty hash both times and make the later comparison
        // pass.
        QVERIFY(!before.isEmpty());

        QProcess second;
        QVERIFY(start(second));
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitCode(), 1);
        QCOMPARE(second.readAllStandardOutput(),
                 QByteArray("box: " ALREADY_OPEN_TITLE "|" ALREADY_OPEN_TEXT "\n"));
        QCOMPARE(hashOf(bankPath()), before);
        QCOMPARE(QFileInfo(bankPath()).lastModified(), written);
        QCOMPARE(folderEntries(), QStringList{QStringLiteral(DATABASE_NAME)});

        // kill() gives the first program no chance to tidy up, so this shows that its claim on the
        // folder does not outlive it.
        first.kill();
        QVERIFY(first.waitForFinished(10000));
        QProcess third;
        QVERIFY(start(third));
        QCOMPARE(waitRunning(third), QByteArray("running\n"));
        // Closing the pipe ends the child's wait for input, and it then returns 0 in the ordinary
        // way.
        third.closeWriteChannel();
        QVERIFY(third.waitForFinished(30000));
        QCOMPARE(third.exitCode(), 0);
    }

    // Two first starts at once: the other one's bank appears while this one copies (held at
    // its sync by strace). This copy never takes its place; the other's work stays.
    void aFirstCopyNeverReplacesABankThatAppeared() {
        if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
            QSKIP("strace is not installed");
        QProcess child;
        // The copy's file is open (the log names it) and its sync waits three seconds.
        QTemporaryDir logDir;
        const QString log = logDir.filePath(QStringLiteral("strace.log"));
        // strace counts the delay in microseconds, so 3000000 is three seconds, applied to the
        // first fsync only. openat is traced as well, because its line in the log shows when the
        // copy has begun.
        startCopyUnderStrace(child, log, QStringLiteral("openat,fsync"),
                             QStringLiteral("fsync:delay_enter=3000000:when=1"));
        // cleanPath() drops the slash at the end: a file opened with O_TMPFILE is logged under the
        // folder's own path, which may lack it. The bytes are compared as the file system has
        // them.
        const QByteArray folder = QFile::encodeName(QDir::cleanPath(Database::bankFolder()));
        // The lambda is called again until it returns true or 20 seconds pass, and reads the log
        // afresh each time. A log that does not exist yet counts as "not begun".
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QFile trace(log);
                if (!trace.open(QIODevice::ReadOnly))
                    return false;
                // The copy may be a file without a name (O_TMPFILE) or one with .copy- in its
                // name. O_RDWR picks out the opening for writing, so other uses of the folder do
                // not match.
                for (const QByteArray& line : trace.readAll().split('\n'))
                    if (line.contains(folder) && (line.contains("O_TMPFILE") || line.contains(".copy-")) &&
                        line.contains("O_RDWR"))
                        return true;
                return false;
            }(),
            20000);
        // The text added at the end tells this bank from the one the child is copying; were they
        // equal, a replacement could not be seen.
        const QByteArray work = shippedBytes() + QByteArray("the other copy's answers");
        {
            // Written while the child waits at its sync, so the name is taken between the start of
            // its copy and the moment it would claim the name.
            QFile other(bankPath());
            QVERIFY(other.open(QIODevice::WriteOnly));
            QCOMPARE(other.write(work), qint64(work.size()));
        }
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        QFile kept(bankPath());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(kept.readAll() == work);
        // The child's own copy has to be gone as well, not left beside the bank under another
        // name.
        QCOMPARE(folderEntries(), QStringList{QStringLiteral(DATABASE_NAME)});
    }

    void copyFileLeavesTargetsAlone() {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.txt"));
        const QString b = dir.filePath(QStringLiteral("b.txt"));
        for (const auto& [path, text] : {std::pair{a, "source"}, std::pair{b, "target"}}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        }
        // The same file under another spelling: with overwriting on, a copy that clears its target
        // first would delete its own source.
        QString backslashed = a;
        backslashed.replace(QLatin1Char('/'), QLatin1Char('\\'));
        Database::copyFile(backslashed, a, true);
        QVERIFY(QFile::exists(a));
        // With the last argument false, a target that exists keeps its content.
        Database::copyFile(a, b, false);
        QFile target(b);
        QVERIFY(target.open(QIODevice::ReadOnly));
        QCOMPARE(target.readAll(), QByteArray("target"));
    }
};

// Started again by the test as a child without the driver: it must end at the first use of the
// bank, before any window, with one box.
static int runWithoutDriver(int argc, char* argv[]) {
    // Unlike the other child modes, this one does not call GreTest::initApp().
    QApplication app(argc, argv);
    MessageBox::setHandler([](QMessageBox::Icon, const QString&, const QString& text) {
        std::printf("box: %s\n", qPrintable(text));
        // Output to a pipe is held in a buffer, so it is flushed at once and does not depend on
        // how the process ends.
        std::fflush(stdout);
        return QMessageBox::Ok;
    });
    // Has to come before the first use of the bank, so that a failure there reaches the handler
    // above.
    AppSetup::showDatabaseFailures();
    Database::instance();
    // Reached only when Database::instance() returned; the child then ends with 0, which the
    // parent counts as a failure.
    QWidget window;
    window.show();
    return 0;
}

// Started again by the test under strace, to be killed at a system call of the first start's copy.
static int runCopyOnly(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    GreTest::initApp();
    // The result is not passed on: the parent looks at the files in the folder to see how the copy
    // went.
    Database::prepareBankCopy();
    return 0;
}

// Started again by the test with every write refused: 0 when the one box it showed was the
// expected one and the bank's name stands for nothing, 1 otherwise.
static int runOpenOnly(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    GreTest::initApp();
    QStringList told;
    // Texts are gathered directly from the reporter, so no box and no widget application is
    // needed.
    Database::setFailureReporter([&told](const QString&, const QString& text) { told << text; });
    // The state is read before release(), which closes the bank.
    const bool opened = Database::instance()->isOpen();
    Database::release();
    const bool absent = !QFile::exists(Database::bankFolder() + QStringLiteral(DATABASE_NAME));
    // Comparing with a list of one text checks the wording and the number of messages together:
    // none, two or a different one gives 1.
    return !opened && absent && told == QStringList{qEnvironmentVariable("GRE_TEST_OPEN_ONLY")} ? 0 : 1;
}

// Started again by the test as the program starts: takes the data folder and opens the bank,
// says "running" and holds both until its input closes; refused, prints the box and ends.
static int runHoldingTheFolder(int argc, char* argv[]) {
    QApplication app(argc, argv);
    GreTest::initApp();
    MessageBox::setHandler([](QMessageBox::Icon, const QString& title, const QString& text) {
        std::printf("box: %s|%s\n", qPrintable(title), qPrintable(text));
        std::fflush(stdout);
        return QMessageBox::Ok;
    });
    // The folder is claimed before the bank is touched, so a refused program leaves the file as it
    // was. Code 1 means refused and 2 that the bank did not open, which lets the parent tell them
    // apart.
    if (!AppSetup::claimDataFolder())
        return 1;
    if (!Database::instance()->isOpen())
        return 2;
    std::printf("running\n");
    std::fflush(stdout);
    QFile in;
    // readAll() on standard input returns only when the parent closes its end, or is gone; until
    // then the folder and the bank stay held.
    if (in.open(stdin, QIODevice::ReadOnly))
        in.readAll();
    return 0;
}

int main(int argc, char* argv[]) {
    // The child modes are chosen before any application object is made, because each makes its own
    // and a process may have only one at a time.
    if (qEnvironmentVariableIsSet("GRE_TEST_HOLD_FOLDER"))
        return runHoldingTheFolder(argc, argv);
    if (qEnvironmentVariableIsSet("GRE_TEST_OPEN_ONLY"))
        return runOpenOnly(argc, argv);
    if (qEnvironmentVariableIsSet("GRE_TEST_WITHOUT_DRIVER"))
        return runWithoutDriver(argc, argv);
    if (qEnvironmentVariableIsSet("GRE_TEST_COPY_ONLY"))
        return runCopyOnly(argc, argv);
    QApplication app(argc, argv);
    TestDatabase test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_database.moc"
