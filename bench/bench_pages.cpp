// The pages at full data: each action timed from the click to the end of the first frame
// drawn after it, side by side with the reference: the same window switching from an
// empty page to another. Usage: bench_pages [--repeat N]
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
#include <functional>

using namespace PageDrive;

namespace {

struct Bench {
    MainMenu& window;
    int blank; // two empty pages in a row
    int repeats;

    double timed(const std::function<void()>& action) {
        const double ms = FrameTimer::toFrame(&window, action);
        FrameTimer::settle();
        return ms;
    }
    // One empty page shown after another, then back to `from`.
    double reference(int from) {
        window.setCurrentIndex(blank);
        FrameTimer::settle();
        const double ms = timed([this] { window.setCurrentIndex(blank + 1); });
        window.setCurrentIndex(from);
        FrameTimer::settle();
        return ms;
    }
    // The reference from `from`, then `before` sets the scene untimed and `action` is timed.
    void measure(const char* name, int from, const std::function<void()>& before,
                 const std::function<void()>& action) {
        QVector<double> samples, references;
        for (int i = 0; i < repeats; ++i) {
            references << reference(from);
            before();
            FrameTimer::settle();
            samples << timed(action);
        }
        FrameTimer::printLine(QString::fromLatin1(name), samples, references);
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir home;
    BenchBank::useDataHome(home.path());
    QApplication app(argc, argv);
    AppSetup::setApplicationNames();
    AppSetup::registerDriver();
    AppSetup::installFonts();
    if (!BenchBank::fill())
        return 1;
    Database::release();

    MainMenu window;
    showMaximized(window);
    FrameTimer::settle(500);
    const int blank = addBlankPage(window);
    addBlankPage(window);
    Bench bench{window, blank, FrameTimer::repeats(argc, argv, 7)};
    const int slow = std::max(1, std::min(bench.repeats, 3));
    std::printf("measure | median ms | reference median ms | ratio\n");

    auto home_ = [&] { window.setCurrentIndex(MainMenu::Start); };
    bench.measure("notebook 4000", MainMenu::Start, home_, [&] { openNotebook(window); });

    const int test = firstMockTest();
    auto toList = [&] { window.setCurrentIndex(MainMenu::MockList); };
    bench.measure(
        "mock test start", MainMenu::MockList,
        [&] {
            toList();
            storeMockNotStarted(test);
        },
        [&] { openMockTest(window, test); });
    bench.measure(
        "mock test resume", MainMenu::MockList,
        [&] {
            toList();
            storeMockInSection(test);
        },
        [&] { openMockTest(window, test); });
    toList();
    storeMockNotStarted(test);

    Bench quizBench{window, bench.blank, slow};
    quizBench.measure(
        "quiz start 800", MainMenu::PracticeSetUp,
        [&] {
            window.setCurrentIndex(MainMenu::PracticeSetUp);
            chooseQuiz(window, BenchBank::QuizQuestions);
        },
        [&] { startQuiz(window); });
    bench.measure(
        "quiz next 800", MainMenu::Quiz, [] {}, [&] { nextQuestion(window); });

    QVector<int> ids = finishQuiz(window);
    std::printf("(the quiz held %d questions)\n", int(ids.size()));
    openReview(window, ids);
    FrameTimer::settle(300);
    // Next on the review, from questions spread over the quiz's types: to the first frame
    // that shows the page whole.
    {
        QVector<double> samples, firsts, references;
        int whole = 0;
        for (int i = 0; i < bench.repeats; ++i) {
            references << bench.reference(MainMenu::SingleReview);
            openReview(window, ids, int(qint64(ids.size() - 2) * i / std::max(1, bench.repeats - 1)));
            FrameTimer::settle(100);
            const FrameTimer::Frames frames =
                FrameTimer::toWholeFrame(&window, [&] { nextInReview(window); });
            FrameTimer::settle();
            samples << frames.whole;
            firsts << frames.first;
            whole += frames.whole == frames.first ? 1 : 0;
        }
        FrameTimer::printLine(QStringLiteral("review next 800"), samples, references);
        std::printf("(review next: %d of %d first frames whole; first frame median %.1f ms)\n", whole,
                    bench.repeats, FrameTimer::median(firsts));
    }
    bench.measure(
        "review return 800", MainMenu::SingleReview,
        [&] {
            if (window.pageStack()->currentIndex() != MainMenu::SingleReview)
                openReview(window, ids);
        },
        [&] { returnFromReview(window); });
    return 0;
}
