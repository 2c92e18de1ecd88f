// The practice set-up on a student's bank at 1, 4 and 16 times the capacities (answer log
// and pool): its first visit in a freshly started window, and a later visit, each timed
// from the click to the end of the first frame drawn after it, side by side with the
// same window switching from an empty page to another.
// Usage: bench_practice [--repeat N] [--scale N]
#include "AppSetup.h"
#include "BenchBank.h"
#include "Database.h"
#include "FrameTimer.h"
#include "MainMenu.h"
#include "PageDrive.h"

#include <QApplication>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace PageDrive;

namespace {

// A window as the program starts it, its bank open and the start page drawn.
std::unique_ptr<MainMenu> startWindow(int& blank) {
    auto window = std::make_unique<MainMenu>();
    showMaximized(*window);
    FrameTimer::settle(300);
    blank = addBlankPage(*window);
    addBlankPage(*window);
    return window;
}

double reference(MainMenu& window, int blank) {
    window.setCurrentIndex(blank);
    FrameTimer::settle();
    const double ms = FrameTimer::toFrame(&window, [&] { window.setCurrentIndex(blank + 1); });
    window.setCurrentIndex(MainMenu::Start);
    FrameTimer::settle();
    return ms;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    AppSetup::setApplicationNames();
    AppSetup::registerDriver();
    AppSetup::installFonts();
    const int repeats = FrameTimer::repeats(argc, argv, 5);
    // `--scale N` runs that scale alone, e.g. to profile it.
    QVector<int> scales{1, 4, 16};
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--scale") == 0)
            scales = {std::max(1, atoi(argv[i + 1]))};
    }
    for (int scale : scales) {
        QTemporaryDir home;
        BenchBank::useDataHome(home.path());
        if (!BenchBank::fill(scale))
            return 1;
        Database::release();
        const int rows = BenchBank::AnswerLogRows * scale;
        if (scale == scales.first())
            std::printf("measure | median ms | reference median ms | ratio\n");

        QVector<double> samples, references;
        for (int i = 0; i < repeats; ++i) {
            int blank = 0;
            std::unique_ptr<MainMenu> window = startWindow(blank);
            references << reference(*window, blank);
            samples << FrameTimer::toFrame(window.get(), [&] { openPracticeSetUp(*window); });
            FrameTimer::settle();
        }
        FrameTimer::printLine(QStringLiteral("practice set-up first visit %1").arg(rows), samples,
                              references);

        samples.clear();
        references.clear();
        int blank = 0;
        std::unique_ptr<MainMenu> window = startWindow(blank);
        openPracticeSetUp(*window);
        FrameTimer::settle();
        for (int i = 0; i < repeats; ++i) {
            references << reference(*window, blank);
            samples << FrameTimer::toFrame(window.get(), [&] { openPracticeSetUp(*window); });
            FrameTimer::settle();
        }
        FrameTimer::printLine(QStringLiteral("practice set-up revisit %1").arg(rows), samples, references);
        window.reset();
        Database::release();
    }
    return 0;
}
