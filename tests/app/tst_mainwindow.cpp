#include "GreTest.h"
#include "MainMenu.h"

#include <QProcess>
#include <QStackedWidget>
#include <QtTest>

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { GreTest::initApp(); }

    void startsOnThePageStack()
    {
        FixtureBank bank;
        bank.close();
        MainMenu window;
        QCOMPARE(window.objectName(), QStringLiteral("MainMenu"));
        QCOMPARE(window.windowTitle(), QStringLiteral("CorvelGRE软件"));
        QCOMPARE(window.minimumSize(), QSize(1000, 600));
        QCOMPARE(window.pageStack()->count(), 10);
        QCOMPARE(window.pageStack()->currentIndex(), 0);
    }

    void refusesToStartWithoutDisplay()
    {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        program.setProcessEnvironment(env);
        program.start(GreTest::buildDir() + QStringLiteral("/CorvelGRE"), QStringList());
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 2);
        QVERIFY(program.readAllStandardError().contains("no display"));
    }

    void switchesOnlyToExistingPages_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("expected");
        QTest::newRow("advert") << 9 << 9;
        QTest::newRow("notebook") << 3 << 3;
        QTest::newRow("negative") << -1 << 0;
        QTest::newRow("past the end") << 10 << 0;
    }
    void switchesOnlyToExistingPages()
    {
        QFETCH(int, index);
        QFETCH(int, expected);
        FixtureBank bank;
        bank.close();
        MainMenu window;
        window.setCurrentIndex(index);
        QCOMPARE(window.pageStack()->currentIndex(), expected);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
