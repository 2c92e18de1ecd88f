/*
 * Checks who may access the program's files and where the bank is kept. The first two tests
 * compare exact permission bits, on the settings files in the build folders and on the folders
 * that opening the Database sets up. The last one runs a copy of the real program in a temporary
 * home and waits for its bank to appear.
 */
#include "Database.h"
#include "GreTest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Mode 0700. The tests compare for equality, so a single extra bit for group or others fails them.
const QFileDevice::Permissions OwnerFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

} // namespace

class TestPrivateFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { GreTest::initApp(); }
    // QTest runs this after each test row, even a failed one, so the next test opens the Database
    // anew.
    void cleanup() { Database::release(); }

    void settingsWithPasswordsAreOwnerOnly_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("program") << QString();
        QTest::newRow("tests") << QStringLiteral("/tests");
        QTest::newRow("benchmarks") << QStringLiteral("/bench");
    }
    void settingsWithPasswordsAreOwnerOnly() {
        QFETCH(QString, folder);
        const QString ini = GreTest::buildDir() + folder + QStringLiteral("/gre.ini");
        QVERIFY(QFile::exists(ini));
        QCOMPARE(GreTest::modeOf(ini), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // Folders left open by an earlier start are closed too.
    void dataFoldersAreOwnerOnly() {
        const QString root = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        QDir(root).removeRecursively();
        QVERIFY(QDir().mkpath(root + QStringLiteral("/Data")));
        // Makes the root 0705 before the Database opens, so the check below passes only if an
        // existing folder is tightened as well as new ones.
        QVERIFY(QFile::setPermissions(root, OwnerFolder | QFileDevice::ReadOther | QFileDevice::ExeOther));
        QVERIFY(Database::instance()->isOpen());
        // The empty entry stands for the root itself; each level is checked separately because
        // closing a parent does not change the mode of its children.
        for (const QString& sub : {QString(), QStringLiteral("/Data"), QStringLiteral("/Data/GRE"),
                                   QStringLiteral("/Data/GRE/" SOFTWARE_VERSION)})
            QCOMPARE(GreTest::modeOf(root + sub), OwnerFolder);
    }

    // The program under its own name and under another keeps its bank in the folder that
    // the program named CorvelGRE has always used.
    void aRenamedProgramFindsTheSameBank_data() {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("CorvelGRE") << QStringLiteral("CorvelGRE");
        QTest::newRow("renamed") << QStringLiteral("gre-copy");
    }
    void aRenamedProgramFindsTheSameBank() {
        QFETCH(QString, fileName);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString program = dir.filePath(fileName);
        // QFile::copy carries the permissions over, so the copy stays executable.
        QVERIFY(QFile::copy(GreTest::buildDir() + QStringLiteral("/CorvelGRE"), program));
        QVERIFY(QFile::copy(GreTest::buildDir() + QStringLiteral("/gre.ini"),
                            dir.filePath(QStringLiteral("gre.ini"))));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("runtime")));
        // The runtime folder has to be private to its owner, or Qt complains about its
        // permissions.
        QFile::setPermissions(dir.filePath(QStringLiteral("runtime")), OwnerFolder);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // HOME and the XDG variables point into the temporary folder, so the child neither finds
        // nor touches the user's own bank.
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(program, QStringList());
        QVERIFY(child.waitForStarted());
        // The path says CorvelGRE in both rows, also when the file is called gre-copy.
        const QString bank =
            dir.filePath(QStringLiteral("data/CorvelGRE/Data/GRE/" SOFTWARE_VERSION "/" DATABASE_NAME));
        // Stops waiting as soon as the bank appears or the program has ended, so an early exit
        // does not cost the full 30 seconds. The final check tells the two apart, and on failure
        // lists the data folders that were made instead.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(bank) || child.state() == QProcess::NotRunning, 30000);
        child.kill();
        child.waitForFinished();
        QVERIFY2(QFile::exists(bank), qPrintable(QDir(dir.filePath(QStringLiteral("data")))
                                                     .entryList(QDir::NoDotAndDotDot | QDir::Dirs)
                                                     .join(' ')));
    }
};

QTEST_MAIN(TestPrivateFiles)
#include "tst_privatefiles.moc"
