#include "AppSetup.h"
#include "Database.h"
#include "GreTest.h"
#include "MessageBox.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <cstdio>
#include <QSqlQuery>
#include <QtTest>

class TestDatabase : public QObject
{
    Q_OBJECT
private:
    QStringList m_boxes;
    QString bankPath() const { return Database::bankFolder() + QStringLiteral(DATABASE_NAME); }

private slots:
    void initTestCase()
    {
        GreTest::initApp();
        MessageBox::setHandler([this](QMessageBox::Icon, const QString&, const QString& text) {
            m_boxes << text;
            return QMessageBox::Ok;
        });
    }
    void init()
    {
        m_boxes.clear();
        QDir(Database::bankFolder()).removeRecursively();
    }
    void cleanup() { Database::release(); }

    void firstStartCopiesTheShippedBank()
    {
        QVERIFY(Database::bankFolder().endsWith(QStringLiteral("/Data/GRE/" SOFTWARE_VERSION "/")));
        QVERIFY(Database::instance()->isOpen());
        QVERIFY(m_boxes.isEmpty());
        QFile copy(bankPath());
        QFile shipped(QStringLiteral(":/data/" DATABASE_NAME));
        QVERIFY(copy.open(QIODevice::ReadOnly) && shipped.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), shipped.readAll());
        QCOMPARE(copy.permissions() & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void laterStartsKeepTheStudentsWork()
    {
        {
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
        QDir(Database::bankFolder(QStringLiteral("3.0.4"))).removeRecursively();
    }

    void aMissingBankIsCopiedAgain()
    {
        QDir().mkpath(Database::bankFolder());
        QVERIFY(!QFile::exists(bankPath()));
        QVERIFY(Database::instance()->isOpen());
        QVERIFY(QFile::exists(bankPath()));
        QVERIFY(m_boxes.isEmpty());
    }

    void aBankThatCannotOpenShowsOneBox()
    {
        QDir().mkpath(Database::bankFolder());
        QFile garbage(bankPath());
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(4096, 'g'));
        garbage.close();
        QVERIFY(!Database::instance()->isOpen());
        QCOMPARE(m_boxes, QStringList{QStringLiteral(DB_OPEN_ERROR)});
        QSqlQuery q;
        QVERIFY(!q.exec(QStringLiteral("SELECT 1")));
    }

    void aMissingDriverEndsTheProcess()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GRE_TEST_WITHOUT_DRIVER"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(20000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 1);
        QCOMPARE(child.readAllStandardOutput(), QByteArray("box: " DB_DRIVER_ERROR "\n"));
    }

    void copyFileLeavesTargetsAlone()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.txt"));
        const QString b = dir.filePath(QStringLiteral("b.txt"));
        for (const auto& [path, text] : {std::pair{a, "source"}, std::pair{b, "target"}}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        }
        QString backslashed = a;
        backslashed.replace(QLatin1Char('/'), QLatin1Char('\\'));
        Database::copyFile(backslashed, a, true);
        QVERIFY(QFile::exists(a));
        Database::copyFile(a, b, false);
        QFile target(b);
        QVERIFY(target.open(QIODevice::ReadOnly));
        QCOMPARE(target.readAll(), QByteArray("target"));
    }
};

// Started again by the test as a child without the driver: it must end at the first use of the
// bank, before any window, with one box.
static int runWithoutDriver(int argc, char* argv[])
{
    QApplication app(argc, argv);
    MessageBox::setHandler([](QMessageBox::Icon, const QString&, const QString& text) {
        std::printf("box: %s\n", qPrintable(text));
        std::fflush(stdout);
        return QMessageBox::Ok;
    });
    AppSetup::showDatabaseFailures();
    Database::instance();
    QWidget window;
    window.show();
    return 0;
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet("GRE_TEST_WITHOUT_DRIVER"))
        return runWithoutDriver(argc, argv);
    QApplication app(argc, argv);
    TestDatabase test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_database.moc"
