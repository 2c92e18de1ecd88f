// Start-up, peak memory (over the whole start, the bank opened) and closing at full data, each in fresh child
// processes on a private data folder, side by side with an empty main window started and closed the same way.
// Both windows fill the screen, as a window manager shows them; --first-size also measures start-up and
// memory with both left at the size they are first drawn (the empty window then draws almost nothing).
// Usage: bench_startup [--repeat N] [--first-size]
#include "AppSetup.h"
#include "BenchBank.h"
#include "Database.h"
#include "FrameTimer.h"
#include "MainMenu.h"
#include "PageDrive.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <sys/resource.h>

namespace {

double monotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Says when the first frame of the window has been drawn.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(std::function<void()> then) : afterPaint(std::move(then)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            QTimer::singleShot(0, [this] {
                std::printf("shown\n");
                std::fflush(stdout);
                afterPaint();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> afterPaint;
    bool seen = false;
};

// The pages a student at full data has opened before closing: the notebook, the answer
// log and a quiz of 800 questions.
void openEverything(MainMenu& window) {
    using namespace PageDrive;
    window.setCurrentIndex(MainMenu::Start);
    openNotebook(window);
    FrameTimer::settle();
    window.setCurrentIndex(MainMenu::Start);
    openPracticeSetUp(window);
    FrameTimer::settle();
    chooseQuiz(window, BenchBank::QuizQuestions);
    startQuiz(window);
    FrameTimer::settle(1000);
}

// The peak memory of the whole start: once the first frame is drawn and the bank is open.
void reportPeak() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak %ld\n", usage.ru_maxrss);
    std::fflush(stdout);
}

// For a while after the first frame, the longest the window could not answer a click:
// the greatest gap between the ticks of a timer that fires as often as it can; then `then`.
void watchStalls(std::function<void()> then) {
    auto* ticks = new QTimer;
    ticks->setTimerType(Qt::PreciseTimer);
    ticks->setInterval(1);
    auto since = std::make_shared<QElapsedTimer>();
    auto last = std::make_shared<qint64>(0);
    auto longest = std::make_shared<qint64>(0);
    since->start();
    QObject::connect(ticks, &QTimer::timeout, [=] {
        const qint64 now = since->nsecsElapsed();
        *longest = std::max(*longest, now - *last);
        *last = now;
        if (now < 300 * 1000000LL)
            return;
        ticks->stop();
        ticks->deleteLater();
        std::printf("stall %.3f\n", double(*longest) / 1e6);
        std::fflush(stdout);
        then();
    });
    ticks->start();
}

void closeNow(QMainWindow& window) {
    std::printf("closing %.3f\n", monotonicMs());
    std::fflush(stdout);
    window.close();
}

int child(int argc, char* argv[]) {
    AppSetup::setDisplayAttributes();
    // The reference is Qt's own empty window, which may hold an OpenGL child; the program's
    // windows never do.
    if (qstrcmp(argv[2], "program") != 0)
        QApplication::setAttribute(Qt::AA_ForceRasterWidgets, false);
    QApplication app(argc, argv);
    AppSetup::setApplicationNames();
    bool closing = false;
    bool firstSize = false;
    for (int i = 3; i < argc; ++i) {
        closing = closing || qstrcmp(argv[i], "close") == 0;
        firstSize = firstSize || qstrcmp(argv[i], "first-size") == 0;
    }
    const auto show = [firstSize](QWidget& window) {
        if (firstSize)
            window.show();
        else
            PageDrive::showMaximized(window);
    };
    if (qstrcmp(argv[2], "program") == 0) {
        // As main() runs the program.
        AppSetup::registerDriver();
        AppSetup::installFonts();
        auto* window = new MainMenu;
        FirstFrame watch([window, closing] {
            if (closing) {
                openEverything(*window);
                closeNow(*window);
                return;
            }
            watchStalls([] {
                Database::instance();
                reportPeak();
                QCoreApplication::exit(0);
            });
        });
        window->installEventFilter(&watch);
        show(*window);
        AppSetup::runUntilClosed(*window);
    }
    QMainWindow window;
    FirstFrame watch([&window, closing] {
        if (closing) {
            closeNow(window);
            return;
        }
        watchStalls([] {
            reportPeak();
            QCoreApplication::exit(0);
        });
    });
    window.installEventFilter(&watch);
    show(window);
    return app.exec();
}

struct Run {
    double startMs = -1;
    double peakMiB = -1;
    double closeMs = -1;
    double stallMs = -1;
};

Run runChild(const QString& self, const QString& dataHome, const QString& kind, bool close,
             bool firstSize = false) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args = {QStringLiteral("--child"), kind};
    if (close)
        args << QStringLiteral("close");
    if (firstSize)
        args << QStringLiteral("first-size");
    QElapsedTimer timer;
    timer.start();
    process.start(self, args);
    Run run;
    double closingAt = -1;
    while (process.state() != QProcess::NotRunning || process.bytesAvailable() > 0) {
        if (!process.canReadLine() && !process.waitForReadyRead(120000))
            break;
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            if (line == "shown") {
                run.startMs = double(timer.nsecsElapsed()) / 1e6;
            } else if (line.startsWith("stall ")) {
                run.stallMs = line.mid(6).toDouble();
            } else if (line.startsWith("peak ")) {
                run.peakMiB = line.mid(5).toDouble() / 1024.0;
            } else if (line.startsWith("closing ")) {
                closingAt = line.mid(8).toDouble();
            }
        }
        if (!close && run.peakMiB >= 0)
            break;
        if (close && closingAt >= 0)
            break;
    }
    process.waitForFinished(120000);
    if (close && closingAt >= 0)
        run.closeMs = monotonicMs() - closingAt;
    return run;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 2 && qstrcmp(argv[1], "--child") == 0)
        return child(argc, argv);

    QTemporaryDir home;
    BenchBank::useDataHome(home.path());
    QApplication app(argc, argv);
    AppSetup::setApplicationNames();
    AppSetup::registerDriver();
    if (!BenchBank::fill())
        return 1;
    Database::release();
    const QString self = QCoreApplication::applicationFilePath();
    const int repeats = FrameTimer::repeats(argc, argv, 9);

    // The first start after the copy was made is not a later start.
    runChild(self, home.path(), QStringLiteral("program"), false);
    const bool alsoFirstSize =
        std::any_of(argv + 1, argv + argc, [](const char* arg) { return qstrcmp(arg, "--first-size") == 0; });
    std::printf("measure | median ms | reference median ms | ratio\n");
    for (const bool firstSize : {false, true}) {
        if (firstSize && !alsoFirstSize)
            break;
        QVector<double> start, startRef, peak, peakRef, stall, stallRef;
        for (int i = 0; i < repeats; ++i) {
            const Run empty = runChild(self, home.path(), QStringLiteral("empty"), false, firstSize);
            const Run program = runChild(self, home.path(), QStringLiteral("program"), false, firstSize);
            startRef << empty.startMs;
            stallRef << empty.stallMs;
            stall << program.stallMs;
            peakRef << empty.peakMiB;
            start << program.startMs;
            peak << program.peakMiB;
        }
        const QString suffix = firstSize ? QStringLiteral(", first size") : QString();
        FrameTimer::printLine(QStringLiteral("start-up later") + suffix, start, startRef);
        FrameTimer::printLine(QStringLiteral("peak memory MiB, bank open") + suffix, peak, peakRef);
        FrameTimer::printLine(QStringLiteral("longest wait in 300 ms after the first frame") + suffix, stall,
                              stallRef);
    }

    QVector<double> close, closeRef;
    for (int i = 0; i < std::min(repeats, 3); ++i) {
        closeRef << runChild(self, home.path(), QStringLiteral("empty"), true).closeMs;
        close << runChild(self, home.path(), QStringLiteral("program"), true).closeMs;
    }
    FrameTimer::printLine(QStringLiteral("close at full data"), close, closeRef);
    return 0;
}
