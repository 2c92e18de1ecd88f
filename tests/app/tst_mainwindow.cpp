/*
 * Tests the main window: its page stack, the pages it builds on demand, the signals that carry
 * work between pages, its minimum size on screens of different density, and how the process ends.
 * The executable has three roles, since main looks at the first argument and either runs one of
 * two child scenarios or hands over to QTest. Tests that need a process to end, or an application
 * object of its own, start this same executable again with such an argument and judge it by exit
 * code, printed output or the bank it leaves. The in-process tests close their FixtureBank before
 * they construct a MainMenu.
 */
#include "AppSetup.h"
#include "BaseView.h"
#include "Database.h"
#include "GreTest.h"
#include "MainMenu.h"
#include "MainMenuView.h"
#include "MockTestMainView.h"
#include "MockTestView.h"
#include "QuestionTypeMainView.h"
#include "QuestionTypeView.h"
#include "Result2View.h"
#include "ResultInfo.h"
#include "ResultView.h"
#include "ReviewQuestionView.h"
#include "SingleSessonView.h"

#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>
#include <cstdio>

namespace {
// A child run of this test: the window with a quiz on screen is closed and the process
// ends as the program's does.
const char* const CloseWithQuiz = "--close-with-quiz";

// Needs a bank that already holds a question for the quiz, which closingStoresTheQuizAndEnds
// writes beforehand. There is no return statement because runUntilClosed is expected to end the
// process itself; the window is therefore never deleted here.
int closeWithQuiz(int argc, char* argv[]) {
    QApplication app(argc, argv);
    GreTest::initApp();
    auto* window = new MainMenu;
    window->show();
    window->setCurrentIndex(2);
    QWidget* setup = window->page(2);
    setup->findChild<QComboBox*>(QStringLiteral("v_MC"))->setCurrentIndex(1);
    setup->findChild<QPushButton*>(QStringLiteral("button_start"))->click();
    // A zero-delay timer fires only when events are processed, so the close arrives after
    // runUntilClosed has taken over, not before the quiz is up.
    QTimer::singleShot(0, window, &QWidget::close);
    AppSetup::runUntilClosed(*window);
}
// A child run: the window's minimum in the screen's pixels, as "<width>x<height>".
const char* const MinimumInPixels = "--minimum-in-pixels";

int minimumInPixels(int argc, char* argv[]) {
    // Qt reads its display scaling attributes while the application object is constructed, so this
    // has to come first.
    AppSetup::setDisplayAttributes();
    const auto app = AppSetup::createApplication(argc, argv);
    GreTest::initApp();
    MainMenu window;
    window.show();
    // Widget sizes are in device-independent units. Multiplying by the ratio gives screen pixels:
    // a 1000 x 600 minimum at ratio 2 prints 2000x1200.
    const double ratio = window.devicePixelRatioF();
    std::printf("%dx%d\n", qRound(window.minimumWidth() * ratio), qRound(window.minimumHeight() * ratio));
    return 0;
}
// Counts the question views put into a page: each review load puts one there.
class ViewsPut : public QObject {
public:
    // The filter sits on the application rather than on the page, so it also sees views added to
    // containers nested inside the page, including containers created later.
    explicit ViewsPut(QWidget* page) : page(page) { qApp->installEventFilter(this); }
    ~ViewsPut() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // ChildAdded goes to the new parent, so the watched object is the widget that receives the
        // view, and isWidgetType makes the static_cast valid. A view given its parent in its own
        // constructor is still a plain QWidget when that event is sent and fails the qobject_cast,
        // so what counts is a finished view being put into a parent.
        if (event->type() == QEvent::ChildAdded && watched->isWidgetType() &&
            (watched == page || page->isAncestorOf(static_cast<QWidget*>(watched))) &&
            qobject_cast<BaseView*>(static_cast<QChildEvent*>(event)->child()))
            ++count;
        // False lets the event travel on to its receiver, so counting does not change what the
        // page does.
        return false;
    }

private:
    QWidget* page;
};

// Asking for a page builds it if needed, so the result never depends on what was shown before. A
// wrong type aborts the whole run through qFatal, because QVERIFY cannot be used in a function
// that returns a value; callers use the pointer unchecked.
template <typename T> T* pageOf(MainMenu& window, int index) {
    auto* page = qobject_cast<T*>(window.page(index));
    if (!page)
        qFatal("page %d is not a %s", index, T::staticMetaObject.className());
    return page;
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { GreTest::initApp(); }

    void startsOnThePageStack() {
        FixtureBank bank;
        bank.close();
        MainMenu window;
        QCOMPARE(window.objectName(), QStringLiteral("MainMenu"));
        QCOMPARE(window.windowTitle(), QStringLiteral("CorvelGRE软件"));
        QCOMPARE(window.minimumSize(), QSize(1000, 600));
        // All ten entries exist from the start although pages are built on demand. The next test
        // expects ten again after building some, so a built page has to take over an entry and not
        // append one.
        QCOMPARE(window.pageStack()->count(), 10);
        QCOMPARE(window.pageStack()->currentIndex(), 0);
    }

    void buildsEachPageWhenFirstShown() {
        FixtureBank bank;
        bank.close();
        MainMenu window;
        // findChild searches the whole object tree, so a null result means that the page has not
        // been constructed, not merely that it is hidden.
        QVERIFY(window.findChild<MainMenuView*>());
        QVERIFY(!window.findChild<MockTestView*>());
        QVERIFY(!window.findChild<ReviewQuestionView*>());

        window.setCurrentIndex(1);
        auto* list = window.findChild<MockTestView*>();
        QVERIFY(list);
        QCOMPARE(window.pageStack()->currentWidget(), list);
        // Asking for a built page returns the same object instead of making a second one.
        QCOMPARE(window.page(1), list);
        // The pages the list hands a test or a report to are there to receive them.
        QVERIFY(window.findChild<MockTestMainView*>());
        QVERIFY(window.findChild<ResultView*>());
        QVERIFY(!window.findChild<QuestionTypeView*>());
        QCOMPARE(window.pageStack()->count(), 10);
        // Valid indexes run from 0 to 9, and the first one past the end gives null.
        QCOMPARE(window.page(10), nullptr);
    }

    // Closing ends the process without taking the pages apart, after the quiz on screen
    // has logged its shown answer as a confirmed exit does.
    void closingStoresTheQuizAndEnds() {
        {
            FixtureBank bank;
            bank.addQuestion(1200, 1, QStringLiteral("M2"), QStringLiteral("Which?"),
                             {QStringLiteral("1"), QStringLiteral("2")}, QStringLiteral("A"));
            bank.close();
        }
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QLatin1String(CloseWithQuiz)});
        QVERIFY(child.waitForFinished(60000));
        // The exit code means something only after a normal exit, so a crash is ruled out first.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        // Opens the bank again in this process to read what the child stored: one row for the one
        // question on screen.
        Database::instance();
        QCOMPARE(GreTest::bankValue(QStringLiteral("SELECT COUNT(*) FROM TQB_RECORD_INFO")).toInt(), 1);
        Database::release();
    }

    // The window's 1000 x 600 minimum, in the screen's pixels, fits the screen: a screen of
    // about 100 dpi, as many laptops have, draws at the normal size, and a dense one at the
    // largest whole scale that still fits.
    void minimumFitsTheScreen_data() {
        // The expected scale follows dpi / 96 in whole steps, lowered until the minimum fits. At
        // 288 dpi the scale is 3 and needs 3000x1800, which fits 3840x2160 but not 2560x1440, so
        // the latter drops to 2. At 192 dpi the scale 2 needs 2000x1200, too large for 1920x1080,
        // so that screen gets 1.
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QByteArray>("minimum");
        QTest::newRow("1024x768 at 100 dpi") << "1024x768" << 100 << QByteArray("1000x600");
        QTest::newRow("1920x1080 at 192 dpi") << "1920x1080" << 192 << QByteArray("1000x600");
        QTest::newRow("3840x2160 at 192 dpi") << "3840x2160" << 192 << QByteArray("2000x1200");
        QTest::newRow("2560x1440 at 288 dpi") << "2560x1440" << 288 << QByteArray("2000x1200");
        QTest::newRow("3840x2160 at 288 dpi") << "3840x2160" << 288 << QByteArray("3000x1800");
    }
    void minimumFitsTheScreen() {
        QFETCH(QString, screen);
        QFETCH(int, dpi);
        QFETCH(QByteArray, minimum);
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("needs Xvfb");
        FixtureBank bank;
        bank.close();
        // The program connects twice on a dense screen (it makes its application again with
        // the scale that fits): without -noreset the server, left with no client between the
        // two, resets and refuses the second connection now and then.
        QProcess server;
        // With -displayfd 1 the server picks a free display number and writes it to its standard
        // output once it accepts connections, so the wait below covers both needs.
        server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                      QStringLiteral("-screen"), QStringLiteral("0"), screen + QStringLiteral("x24"),
                      QStringLiteral("-dpi"), QString::number(dpi), QStringLiteral("-nolisten"),
                      QStringLiteral("tcp")});
        QVERIFY(server.waitForReadyRead(20000));
        const QString display = QLatin1Char(':') + QString::fromLatin1(server.readLine().trimmed());
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        // Forces the X11 platform, since an inherited offscreen setting would make the child
        // ignore this server's screen.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QLatin1String(MinimumInPixels)});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray size = child.readAllStandardOutput().trimmed();
        server.terminate();
        server.waitForFinished(10000);
        QVERIFY2(!size.isEmpty(), qPrintable(QStringLiteral("the child printed no size: ") +
                                             QString::fromLocal8Bit(child.readAllStandardError())));
        QCOMPARE(size, minimum);
    }

    void refusesToStartWithoutDisplay() {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // An inherited platform such as offscreen would let the program start with no display at
        // all, so this goes along with the two display variables.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        program.setProcessEnvironment(env);
        program.start(GreTest::buildDir() + QStringLiteral("/CorvelGRE"), QStringList());
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 2);
        QVERIFY(program.readAllStandardError().contains("no display"));
    }

    // Each page hands its work over once, whichever page was built first.
    void handsWorkOverOnce_data() {
        QTest::addColumn<QList<int>>("order");
        QList<int> ascending;
        for (int index = MainMenu::Start; index < MainMenu::PageCount; ++index)
            ascending.append(index);
        for (int first = MainMenu::MockList; first < MainMenu::PageCount; ++first) {
            QList<int> order = ascending;
            // The page number doubles as list position, which holds while Start is 0: for first =
            // 2 the order becomes 2, 0, 1, 3 and so on.
            order.move(first, 0);
            QTest::newRow(qPrintable(QStringLiteral("page %1 first").arg(first))) << order;
        }
        QList<int> descending;
        for (int index : ascending)
            descending.prepend(index);
        QTest::newRow("last page first") << descending;
    }
    // Builds all pages in the given order, then emits the pages' signals directly and counts the
    // loads at the receiver. A connection made twice would raise a count by two, and a missing one
    // would leave it unchanged.
    void handsWorkOverOnce() {
        QFETCH(QList<int>, order);
        FixtureBank bank;
        bank.addFullMockTest(1, QStringLiteral("Mock Test 1"));
        int ids[] = {
            bank.value(QStringLiteral("SELECT q_id FROM TQB_QUESTION_INFO WHERE q_from = 1 AND q_no = 2"))
                .toInt()};
        bank.close();
        MainMenu window;
        for (int index : order)
            window.page(index);

        auto* mockReport = pageOf<ResultView>(window, MainMenu::MockReport);
        // Each report load resets the model once, so the spy serves as a load counter. Counts
        // accumulate: the second sender brings it to 2.
        QSignalSpy reportLoads(mockReport->findChild<ResultInfo*>()->model(),
                               &QAbstractItemModel::modelReset);
        emit pageOf<MockTestView>(window, MainMenu::MockList)->setResultId(1);
        QCOMPARE(reportLoads.count(), 1);
        emit pageOf<MockTestMainView>(window, MainMenu::MockRunner)->setResultId(1);
        QCOMPARE(reportLoads.count(), 2);

        auto* quizReport = pageOf<Result2View>(window, MainMenu::QuizReport);
        QSignalSpy quizReportLoads(quizReport->findChild<ResultInfo*>()->model(),
                                   &QAbstractItemModel::modelReset);
        Question record;
        emit pageOf<QuestionTypeMainView>(window, MainMenu::Quiz)->setResultSet(1, &record);
        QCOMPARE(quizReportLoads.count(), 1);

        // Created after the pages are built, so it counts only the reviews loaded by the four
        // emits below.
        ViewsPut reviews(window.page(MainMenu::SingleReview));
        emit pageOf<QuestionTypeView>(window, MainMenu::PracticeSetUp)
            ->reviewBySetAndIndex(ids, 0, 1, MainMenu::PracticeSetUp);
        QCOMPARE(reviews.count, 1);
        emit pageOf<ReviewQuestionView>(window, MainMenu::Notebook)
            ->reviewBySetAndIndex(ids, 0, 1, MainMenu::Notebook);
        QCOMPARE(reviews.count, 2);
        emit mockReport->reviewBySetAndIndex(ids, 0, 1, MainMenu::MockReport);
        QCOMPARE(reviews.count, 3);
        emit quizReport->reviewBySetAndIndex(ids, 0, 1, MainMenu::QuizReport);
        QCOMPARE(reviews.count, 4);
    }

    void switchesOnlyToExistingPages_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("expected");
        QTest::newRow("advert") << 9 << 9;
        QTest::newRow("notebook") << 3 << 3;
        QTest::newRow("negative") << -1 << 0;
        QTest::newRow("past the end") << 10 << 0;
    }
    void switchesOnlyToExistingPages() {
        QFETCH(int, index);
        QFETCH(int, expected);
        FixtureBank bank;
        bank.close();
        MainMenu window;
        window.setCurrentIndex(index);
        QCOMPARE(window.pageStack()->currentIndex(), expected);
    }
};

int main(int argc, char* argv[]) {
    // Child roles are chosen before any QApplication exists, because each makes its own and a
    // process may hold only one. It also keeps these arguments away from QTest, which rejects
    // options it does not know.
    if (argc > 1 && qstrcmp(argv[1], CloseWithQuiz) == 0)
        return closeWithQuiz(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], MinimumInPixels) == 0)
        return minimumInPixels(argc, argv);
    QApplication app(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mainwindow.moc"
