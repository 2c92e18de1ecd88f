/*
 * Drives the built program from outside with xdotool, ends it with SIGKILL inside a section and
 * checks what its bank file holds and where a new start resumes. A hidden MainMenu in this
 * process, the twin, works on a copy of that bank and has the window's size, so a control's place
 * in the twin is its place in the program. Clicks go to the program first and then to the twin,
 * which keeps the two on the same page. Results are read from the program's own bank, and waits
 * poll because the two processes share no signal. main() has to bring up the X server before
 * QApplication exists.
 */
#include "AppSetup.h"
#include "BaseView.h"
#include "Database.h"
#include "GreTest.h"
#include "MainMenu.h"
#include "MockTestDriver.h"
#include "MockTestMainView.h"
#include "TimeDialog.h"

#include <QButtonGroup>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QScreen>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace MockTestDriver;

namespace {

// An X server of our own for the program and for this test, which works a twin of the
// program's window (never shown) to know where the program's controls are.
struct XServer {
    // Zero means there is nothing to stop; a failed fork leaves -1, which stop() treats the same
    // way.
    pid_t pid = 0;
    // Stays empty when the server did not come up. main() then leaves the environment alone and
    // the test skips itself.
    QByteArray display;

    // Xvfb picks a free display itself and writes its number and a newline to the pipe, so "99\n"
    // becomes ":99". The number also tells that the server is ready for connections.
    void start() {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-dpi", "96",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            // Reached only when Xvfb could not be run. _exit skips the exit handlers and buffers
            // that the child copied from the test process.
            _exit(127);
        }
        // The parent has to give up its write end: only then does a child that ends without
        // writing show up as end of file instead of a wait for the whole timeout.
        close(fds[1]);
        QByteArray number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        // Each byte may take up to 20 seconds. A timeout, an end of file or the newline ends the
        // number.
        while (::poll(&p, 1, 20000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.isEmpty())
            display = ':' + number;
    }
    void stop() {
        // Also keeps a pid of -1 away from kill(), where it would address every process the user
        // may signal.
        if (pid <= 0)
            return;
        kill(pid, SIGTERM);
        // Collects the ended child, so it does not stay behind as a zombie.
        waitpid(pid, nullptr, 0);
        pid = 0;
    }
};

// Global because main() starts it before the test object exists and stops it after that object is
// gone.
XServer xserver;

} // namespace

// The real program is killed in the middle of a section and started again.
class TestMockTestKill : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    QString childBankPath;
    // The test's access to the program's bank, not the twin's. Declared after home, so it is
    // destroyed before the temporary directory is removed.
    std::unique_ptr<FixtureBank> childBank;
    std::unique_ptr<MainMenu> twin;
    QProcess program;
    // The X id as xdotool prints it; startProgram() looks it up anew for each process.
    QString windowId;

    // Blocks for up to 10 seconds. A missing tool or a search without a match gives an empty
    // string, which is why callers repeat the call through waitFor().
    static QString xdotool(const QStringList& args) {
        QProcess tool;
        tool.start(QStringLiteral("xdotool"), args);
        tool.waitForFinished(10000);
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }
    // Only compared for equality, to notice that something was redrawn. Window 0 is the whole
    // screen, and the twin never appears on it, so a change comes from the program. The byte array
    // borrows the image's memory, so shot has to live until the hash is done.
    static QByteArray screenHash() {
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        return QCryptographicHash::hash(
            QByteArray::fromRawData(reinterpret_cast<const char*>(shot.constBits()), int(shot.sizeInBytes())),
            QCryptographicHash::Md5);
    }
    // qWait keeps this process's event loop running between the checks, so the twin goes on
    // working while the program is awaited.
    static bool waitFor(const std::function<bool()>& condition, int ms = 30000) {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            if (condition())
                return true;
            QTest::qWait(100);
        }
        // A last look, for a condition that came true during the final wait.
        return condition();
    }
    QVariant child(const QString& sql, const QVariantList& binds = {}) {
        return childBank->value(sql, binds);
    }
    // NULL comes back as an empty string here; a check that must tell the two apart has to use
    // child() directly.
    QString childAnswer(int qNo) {
        return child(QStringLiteral("SELECT q_y_ans FROM TQB_QUESTION_INFO WHERE q_from = 1 AND q_no = ?"),
                     {qNo})
            .toString();
    }
    // The callers rely on this order: 0 is the page, 1 the step in it, 2 the second, 3 the timing
    // mode. Column names go in through arg() because a placeholder can only stand for a value.
    QList<int> childRow() {
        QList<int> row;
        for (const char* column :
             {"mock_test_last_session", "mock_test_last_step", "mock_test_last_second", "mode"})
            row << child(QStringLiteral("SELECT %1 FROM TQB_MOCK_TEST_INFO WHERE mock_test_id = 1")
                             .arg(QLatin1String(column)))
                       .toInt();
        return row;
    }

    // Starts the program and a twin window of the same size on a bank of the same content.
    bool startProgram() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // main() sets this variable for the test process, and the program would otherwise inherit
        // it.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(xserver.display));
        // Moves the program's data below the temporary directory, where childBankPath expects the
        // bank.
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(GreTest::buildDir() + QStringLiteral("/CorvelGRE"), QStringList());
        if (!program.waitForStarted())
            return false;
        const QString pid = QString::number(program.processId());
        // The window appears some time after the process has started, so the search is repeated.
        // If several windows match, the first line of the output is taken.
        if (!waitFor([&] {
                windowId = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                    QStringLiteral("--pid"), pid, QStringLiteral("--name"),
                                    QStringLiteral("CorvelGRE")})
                               .section(QLatin1Char('\n'), 0, 0);
                return !windowId.isEmpty();
            }))
            return false;
        QSize size;
        // The window can be found before it has its final size, and a twin built on an early size
        // would give wrong click positions. A line such as "WIDTH=1280" is cut after its 6 leading
        // characters, a HEIGHT line after 7.
        if (!waitFor([&] {
                const QString shell =
                    xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), windowId});
                for (const QString& line : shell.split(QLatin1Char('\n'))) {
                    if (line.startsWith(QLatin1String("WIDTH=")))
                        size.setWidth(line.mid(6).toInt());
                    if (line.startsWith(QLatin1String("HEIGHT=")))
                        size.setHeight(line.mid(7).toInt());
                }
                return size.width() >= 1000;
            }))
            return false;
        // The twin starts from what the program finds in its bank.
        twin.reset();
        const QString twinBank = Database::bankFolder() + QStringLiteral(DATABASE_NAME);
        QDir().mkpath(Database::bankFolder());
        // QFile::copy does not overwrite, so the copy left by the previous start has to go first.
        QFile::remove(twinBank);
        if (!QFile::copy(childBankPath, twinBank))
            return false;
        twin = std::make_unique<MainMenu>();
        // The twin counts as visible and is laid out, but puts nothing on the screen. It can
        // neither take the clicks of xdotool nor change screenHash().
        twin->setAttribute(Qt::WA_DontShowOnScreen);
        twin->resize(size);
        twin->show();
        QCoreApplication::processEvents();
        return true;
    }
    // SIGKILL cannot be caught, so the program gets no chance to save on the way out. Waiting
    // afterwards makes exitStatus() valid. A second call finds the process not running and does
    // nothing.
    void killProgram() {
        if (program.state() == QProcess::NotRunning)
            return;
        kill(pid_t(program.processId()), SIGKILL);
        program.waitForFinished(10000);
    }
    // Clicks the twin's control in the program's window, then in the twin.
    void click(QWidget* control) {
        // option() gives null when the page has no button group or no such button.
        QVERIFY(control);
        // The twin lays out pages it has just shown before their places are read.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
        // Relative to the twin's top left corner, which matches the coordinates xdotool takes with
        // --window.
        const QPoint at = control->mapTo(twin.get(), control->rect().center());
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), windowId, QString::number(at.x()),
                 QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
    }
    // A click that changes a page without storing anything: done once the screen changed.
    void clickAndWaitForScreen(QWidget* control) {
        // Taken before the click, or a quick redraw would already be part of the picture to
        // compare with.
        const QByteArray before = screenHash();
        click(control);
        QVERIFY2(waitFor([&] { return screenHash() != before; }), "the program's screen did not change");
    }
    QWidget* twinPage() { return runnerPage(*twin); }
    // Numbers start at 0: option 1 is stored as "B" and option 3 as "D".
    QAbstractButton* option(int number) {
        BaseView* view = shownView(twinPage());
        auto* group = view ? view->findChild<QButtonGroup*>() : nullptr;
        return group ? group->button(number) : nullptr;
    }
    void openTheTest() {
        QStackedWidget* pages = twin->pageStack();
        clickAndWaitForScreen(
            pages->widget(0)->findChild<QAbstractButton*>(QStringLiteral("button_mock_test")));
        // Looks at the twin's page; for the program the changed screen is the only sign.
        QCOMPARE(pages->currentIndex(), 1);
    }

private slots:
    void initTestCase() {
        GreTest::initApp();
        QCoreApplication::setApplicationName(QStringLiteral("tst_mocktestkill"));
        QVERIFY(home.isValid());
        QDir(home.path()).mkpath(QStringLiteral("runtime"));
        // A runtime directory has to belong to its user alone, and Qt checks its permissions.
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The part up to data is what XDG_DATA_HOME is set to; the rest has to equal the path the
        // program builds for itself.
        childBankPath =
            home.filePath(QStringLiteral("data/CorvelGRE/Data/GRE/" SOFTWARE_VERSION "/" DATABASE_NAME));
    }
    // Runs after a failed test as well, so a program left running by an early return is ended
    // here.
    void cleanupTestCase() {
        killProgram();
        twin.reset();
        Database::release();
    }

    void killedInASectionAndContinued() {
        if (xserver.display.isEmpty())
            QSKIP("Xvfb is not installed");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        // The bank is filled before the program starts, so that the program finds it in place.
        childBank = std::make_unique<FixtureBank>(childBankPath);
        childBank->addFullMockTest(1, QStringLiteral("Mock Test 1"));
        // Page 5 holds questions 2 to 13 of the test, so the essay pages need not be worked
        // through.
        childBank->exec(QStringLiteral("UPDATE TQB_MOCK_TEST_INFO SET mock_test_last_session = 5"));

        QVERIFY(startProgram());
        openTheTest();
        // The timing mode is asked first: a window of its own, and the choice is stored.
        QAbstractButton* begin = listButton(*twin, 0, QStringLiteral("button_begin"));
        QVERIFY(begin);
        // Only the program is clicked here. The twin follows with begin->click() further down,
        // once something is ready to answer its dialog.
        const QPoint beginAt = begin->mapTo(twin.get(), begin->rect().center());
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), windowId,
                 QString::number(beginAt.x()), QString::number(beginAt.y()), QStringLiteral("click"),
                 QStringLiteral("1")});
        QString dialogId;
        // No TimeDialog exists in this process yet, so a window with this title on the private
        // display is the program's.
        QVERIFY2(waitFor([&] {
                     dialogId = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--name"), QStringLiteral("计时选择")})
                                    .section(QLatin1Char('\n'), 0, 0);
                     return !dialogId.isEmpty();
                 }),
                 "the timing-mode dialog did not open");
        // A twin of the dialog, brought to the size of the real one to learn where Continue lies.
        TimeDialog twinDialog;
        twinDialog.setAttribute(Qt::WA_DontShowOnScreen);
        twinDialog.show();
        const QString shell =
            xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), dialogId});
        QSize dialogSize;
        for (const QString& line : shell.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("WIDTH=")))
                dialogSize.setWidth(line.mid(6).toInt());
            if (line.startsWith(QLatin1String("HEIGHT=")))
                dialogSize.setHeight(line.mid(7).toInt());
        }
        twinDialog.resize(dialogSize);
        QCoreApplication::processEvents();
        auto* cont = twinDialog.findChild<QWidget*>(QStringLiteral("Continue"));
        const QPoint contAt = cont->mapTo(&twinDialog, cont->rect().center());
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), dialogId,
                 QString::number(contAt.x()), QString::number(contAt.y()), QStringLiteral("click"),
                 QStringLiteral("1")});
        QVERIFY2(waitFor([&] { return childRow().value(3) == 0; }), "the timing mode was not stored");
        twinDialog.close();
        // Has to be set up before begin->click(), because it presses Continue in the dialog which
        // that click opens in the twin.
        MockTestDriver::whenShown<TimeDialog>([](TimeDialog* dialog) {
            dialog->findChild<QAbstractButton*>(QStringLiteral("Continue"))->click();
        });
        begin->click();
        QCOMPARE(runner(*twin)->currentPageIndex(), 5);

        // One answer stored by Next, one chosen and not yet stored when the program dies.
        click(option(1));
        // Question 2 is the first of the section, so the stored "B" also proves that the program
        // has handled both clicks before the next one is sent.
        click(button(twinPage(), QStringLiteral("button_next")));
        QVERIFY2(waitFor([&] { return childAnswer(2) == QLatin1String("B"); }),
                 "Next did not store the answer");
        click(option(3));
        killProgram();
        // Rules out that the program had already ended in an orderly way by itself.
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);

        QCOMPARE(child(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(childAnswer(2), QStringLiteral("B"));
        // Read without childAnswer(), since the column must be NULL and not merely empty.
        QVERIFY(child(QStringLiteral("SELECT q_y_ans FROM TQB_QUESTION_INFO WHERE q_from = 1 AND q_no = 3"))
                    .isNull());
        // The resume point is the question on the screen, not the one left.
        const QList<int> stored = childRow();
        // Step 1 on page 5 is the second question, q_no 3, although its answer was never stored.
        QCOMPARE(stored.mid(0, 2), (QList<int>{5, 1}));
        QCOMPARE(stored.value(3), 0);

        // Started again, the program continues on the question that was shown.
        QVERIFY(startProgram());
        openTheTest();
        // With the timing mode stored no dialog comes up, and the click leads straight into the
        // section.
        clickAndWaitForScreen(listButton(*twin, 0, QStringLiteral("button_begin")));
        QCOMPARE(runner(*twin)->currentPageIndex(), 5);
        QCOMPARE(labelText(twinPage(), QStringLiteral("label_step")), QStringLiteral("Question 2 of 12"));
        // The choice made just before the kill is gone, and the question shows no answer.
        QVERIFY(shownView(twinPage())->getAnswer().isEmpty());
        click(option(3));
        click(button(twinPage(), QStringLiteral("button_next")));
        QVERIFY2(waitFor([&] { return childAnswer(3) == QLatin1String("D"); }),
                 "the resumed section did not store");
        const QList<int> resumed = childRow();
        QCOMPARE(resumed.mid(0, 2), (QList<int>{5, 2}));
        // The time goes on from the stored second and does not start again at zero.
        QVERIFY(resumed.value(2) >= stored.value(2));
        QCOMPARE(childAnswer(2), QStringLiteral("B"));
        killProgram();
    }
};

// Written out instead of QTEST_MAIN because DISPLAY and the platform plugin have to be set before
// QApplication is constructed.
int main(int argc, char* argv[]) {
    // The X server must exist before the application connects to it.
    xserver.start();
    if (!xserver.display.isEmpty()) {
        qputenv("DISPLAY", xserver.display);
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    // Scaled as the program is, so both windows place their controls alike.
    AppSetup::setDisplayAttributes();
    int result = 0;
    {
        // The inner block destroys the test and the application first, so their connection is
        // closed while the server still runs.
        QApplication app(argc, argv);
        TestMockTestKill test;
        result = QTest::qExec(&test, argc, argv);
    }
    xserver.stop();
    return result;
}

#include "tst_mocktestkill.moc"
