// Kills a child process running the real quiz pages at random moments and checks that
// no answer the student had on the screen for more than a second is lost. Every random
// choice, the quiz's order among them, comes from the one seed in the log.
#include "AppConfig.h"
#include "CipherFile.h"
#include "MathTypeView.h"
#include "PracticeFixtures.h"
#include "QuestionTypeMainView.h"
#include "ViewTestKit.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <memory>

using namespace PracticeSelection;

namespace {

// Children running side by side in one batch. Their waiting times overlap, so eight kills take
// about as long as the slowest child of the batch.
constexpr int AtOnce = 8;
// Time for the save to reach the disk and for its line to reach this process.
constexpr int MarginMs = 400;

// One line to the parent. Standard output is a pipe here and would be buffered in blocks, so
// without the flush a kill would take unread lines along and the times noted by the parent would
// be late.
void say(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// The child: a student who chooses options, moves on and goes back at random, telling
// after every action which question is shown with which answer.
int student(int argc, char* argv[]) {
    QApplication app(argc, argv);
    GreTest::initApp();
    QRandomGenerator random(QByteArray(argv[2]).toUInt());
    ViewTestKit::OpenBank bank;
    for (int i = 0; i < 6; ++i) {
        PracticeFixtures::addPractice(bank.rows(), 1200, QStringLiteral("M1"), QStringLiteral("C"),
                                      QString());
        PracticeFixtures::addPractice(bank.rows(), 1100, QStringLiteral("M3"), QStringLiteral("A;C"),
                                      QString());
    }
    // The parent opens this same file after the kill, so it must learn the path before the first
    // quiz begins.
    say(QStringLiteral("bank ") + bank.rows().path());

    QuestionTypeMainView runner;
    runner.resize(1000, 600);
    runner.show();
    int set[SetSize] = {};
    // Writes the question id, a space and the answer as the page shows it now; an unanswered
    // question leaves nothing after the space. It says nothing while no question is on the page.
    auto report = [&runner] {
        MathTypeView* page = runner.quizPage();
        if (page && page->currentView())
            say(QStringLiteral("%1 %2")
                    .arg(page->quiz().record(page->quiz().currentIndex()).q_id)
                    .arg(page->currentView()->getAnswer()));
    };
    auto start = [&] {
        set[MA] = 6;
        set[MC] = 6;
        set[SortEntry] = AllQuestions;
        // This puts up the quiz page with a walk of its own choosing; loadQuiz below then replaces
        // that quiz by the seeded one. The counts are entered again in between because the array
        // is handed over as a pointer that can be written through.
        runner.setQuestionSet(set, 1);
        // Drawn again along a walk of the seed, so that a seed replays the same quiz.
        QuizGenerator::Walk walk;
        walk.start = random.bounded(1 << 30);
        walk.step = 1 + int(random.bounded(9));
        set[MA] = 6;
        set[MC] = 6;
        runner.quizPage()->loadQuiz(set, 1, walk);
        // Must come before the report: on "quiz" the parent forgets everything shown so far, and
        // would otherwise drop the first question of the new quiz.
        say(QStringLiteral("quiz"));
        report();
    };
    // A finished quiz is followed by a fresh one.
    QObject::connect(&runner, &QuestionTypeMainView::changeIndex, [&](int index) {
        // Put off until control is back in the event loop, so the quiz is not replaced while the
        // page is still in the middle of emitting the signal.
        if (index == 8)
            QTimer::singleShot(0, start);
    });
    start();

    // A std::function because the action schedules itself again by name. It captures locals by
    // reference, which holds as long as app.exec() below keeps this function running.
    std::function<void()> act = [&] {
        MathTypeView* page = runner.quizPage();
        const int roll = int(random.bounded(100));
        if (page && page->currentView()) {
            const QList<QAbstractButton*> options = ViewTestKit::optionButtons(page->currentView());
            // Rolls 0 to 59 click an option, 60 to 84 go on and 85 to 99 go back. A question
            // without options turns the first group into going on.
            if (roll < 60 && !options.isEmpty())
                options.at(int(random.bounded(options.size())))->click();
            else if (roll < 85)
                page->findChild<QPushButton*>(QStringLiteral("button_next"))->click();
            else
                page->findChild<QPushButton*>(QStringLiteral("button_back"))->click();
            report();
        }
        // Waits of 100 to 1399 ms leave some answers on the screen long enough to count and
        // replace others earlier, so a kill can fall on either side of a save.
        QTimer::singleShot(100 + int(random.bounded(1300)), act);
    };
    QTimer::singleShot(0, act);
    return app.exec();
}

// An answer as last reported for a question, with the time on the parent's clock when that answer
// first appeared there.
struct Shown {
    QString answer;
    qint64 since = 0;
};

// One child run, from its start to its kill.
struct Run {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    std::unique_ptr<QTemporaryDir> home = std::make_unique<QTemporaryDir>();
    QElapsedTimer clock;
    // Output not yet ended by a newline; a read from the pipe can stop in the middle of a line.
    QByteArray pending;
    QString bank;
    QHash<int, Shown> shown;
    int lastShown = 0;
    // -1 until a kill is scheduled, 0 while its timer runs, then the time of the kill on clock.
    qint64 killedAt = -1;
    bool started = false;
    // Runs before the members are destroyed, so the child is dead before home deletes the
    // directory it writes to. It also clears up the children still running when a failed check
    // leaves the test early.
    ~Run() {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
        }
    }
};

} // namespace

class TestQuizKill : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { GreTest::initApp(); }

    void noAnswerShownForASecondIsLostToAKill() {
        const GreTest::KillPlan plan = GreTest::killPlan(1);
        // Gives the children's seeds and the delays before their kills, all from the seed of the
        // plan.
        QRandomGenerator random(plan.seed);
        const int batches = plan.rounds;
        QElapsedTimer whole;
        whole.start();
        int checked = 0, onScreen = 0, lost = 0;
        QStringList losses;
        for (int batch = 0; batch < batches; ++batch) {
            // Held by pointer because the handlers set up in startStudent keep the address of
            // their Run, which must not change when the vector grows.
            std::vector<std::unique_ptr<Run>> runs;
            for (int i = 0; i < AtOnce; ++i)
                runs.push_back(startStudent(random.generate(), 1500 + int(random.bounded(4000))));
            for (auto& run : runs) {
                // Waiting here runs the event loop, and with it the reading and the kill timers of
                // the other children in the batch.
                QTRY_VERIFY_WITH_TIMEOUT(run->process->state() == QProcess::NotRunning, 30000);
                // Takes in what was still in the pipe when the process ended. Such lines get the
                // time of the kill, so a new answer among them has an age of 0 and is not held
                // against the save.
                read(*run);
                // A killed process reports a crash exit. A normal exit means the child stopped by
                // itself, and then its run would prove nothing.
                QVERIFY2(
                    run->process->exitStatus() == QProcess::CrashExit && run->killedAt > 0,
                    qPrintable(QStringLiteral("the student ended by itself (code %1) or never started a quiz")
                                   .arg(run->process->exitCode())));
                QVERIFY2(!run->bank.isEmpty(), "the student named no bank");
                CipherFile file;
                QVERIFY(file.open(run->bank,
                                  AppConfig::value(QStringLiteral("questionBankPassword")).toUtf8(), false));
                QList<QVariantList> rows;
                // Comes before the answers are looked at: the kill may have hit a write, and the
                // file must still be sound as a whole.
                QVERIFY(file.exec(QStringLiteral("PRAGMA integrity_check"), {}, &rows));
                QCOMPARE(rows.value(0).value(0).toString(), QStringLiteral("ok"));
                for (auto it = run->shown.cbegin(); it != run->shown.cend(); ++it) {
                    const Shown& s = it.value();
                    // An answer counts only if it had stood longer than the save delay plus the
                    // margin. One shown at 3000 and killed at 5000 is 2000 ms old and counts if
                    // DraftDelayMs is below 1600.
                    if (s.answer.isEmpty() ||
                        run->killedAt - s.since <= MathTypeView::DraftDelayMs + MarginMs)
                        continue;
                    ++checked;
                    // Counted apart because the student had not moved on from these answers when
                    // the kill came.
                    if (it.key() == run->lastShown)
                        ++onScreen;
                    QList<QVariantList> stored, logged;
                    file.exec(QStringLiteral("SELECT q_y_ans FROM TQB_QUESTION_INFO WHERE q_id = ?"),
                              {it.key()}, &stored);
                    file.exec(QStringLiteral(
                                  "SELECT count(*) FROM TQB_RECORD_INFO WHERE q_id = ? AND q_answer = ?"),
                              {it.key(), s.answer}, &logged);
                    // The answer must be in the question's row and also have an entry in the log.
                    // A missing row reads as an empty text or 0 and so counts as lost.
                    if (stored.value(0).value(0).toString() != s.answer ||
                        logged.value(0).value(0).toInt() < 1) {
                        ++lost;
                        losses << QStringLiteral("round %1, question %2: %3 shown %4 ms before the kill")
                                      .arg(batch + 1)
                                      .arg(it.key())
                                      .arg(s.answer)
                                      .arg(run->killedAt - s.since);
                    }
                }
            }
        }
        qInfo("%d kills in %lld s: %d answers shown for more than %d ms before a kill (%d of them on the "
              "screen at the kill), %d lost",
              batches * AtOnce, whole.elapsed() / 1000, checked, MathTypeView::DraftDelayMs + MarginMs,
              onScreen, lost);
        QVERIFY2(lost == 0, qPrintable(losses.join(QLatin1Char('\n'))));
        // Without this, a run in which every answer was too fresh to count would pass although it
        // had checked nothing.
        QVERIFY(checked > 0);
    }

private:
    // Starts this same program as a student in a home directory of its own, so the children
    // running together share neither bank nor settings.
    std::unique_ptr<Run> startStudent(quint32 seed, int killAfterMs) {
        auto run = std::make_unique<Run>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString home = run->home->path();
        QDir().mkpath(home + QStringLiteral("/runtime"));
        // A runtime directory is expected to be open to its owner alone; Qt checks this when it
        // looks the directory up.
        QFile::setPermissions(home + QStringLiteral("/runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        run->process->setProcessEnvironment(env);
        // Warnings of the child go straight to the parent's error output, which leaves standard
        // output to the lines that read takes apart.
        run->process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        Run* r = run.get();
        connect(r->process.get(), &QProcess::readyReadStandardOutput, this, [r, killAfterMs] {
            read(*r);
            // Output arrives many times, but the kill is scheduled once: setting killedAt to 0
            // closes this branch. The delay runs from the first quiz, so a slow start does not use
            // it up.
            if (r->started && r->killedAt < 0) {
                // The kill comes at a random moment after the first quiz is on the screen.
                r->killedAt = 0;
                // Tied to the process object, so the timer is dropped if the Run is destroyed
                // before it fires.
                QTimer::singleShot(killAfterMs, r->process.get(), [r] {
                    r->killedAt = r->clock.elapsed();
                    r->process->kill();
                });
            }
        });
        run->clock.start();
        run->process->start(QCoreApplication::applicationFilePath(),
                            {QStringLiteral("--student"), QString::number(seed)});
        return run;
    }

    static void read(Run& run) {
        run.pending += run.process->readAllStandardOutput();
        // Until the kill has happened the clock gives the time, also while killedAt is 0.
        // Afterwards the time stands still at the kill.
        const qint64 now = run.killedAt > 0 ? run.killedAt : run.clock.elapsed();
        int end;
        // Takes whole lines only; a line cut off by the kill stays in pending and is not used.
        while ((end = run.pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(run.pending.left(end));
            run.pending.remove(0, end + 1);
            if (line.startsWith(QLatin1String("bank "))) {
                run.bank = line.mid(5);
            } else if (line == QLatin1String("quiz")) {
                // A new quiz starts unanswered; what earlier quizzes stored stays stored.
                run.shown.clear();
                run.started = true;
            } else {
                // "12 A;C" gives question 12 with the answer "A;C", and "12 " gives an empty
                // answer. The rest of the line is taken whole, so spaces within an answer survive.
                const int qId = line.section(QLatin1Char(' '), 0, 0).toInt();
                const QString answer = line.section(QLatin1Char(' '), 1);
                run.lastShown = qId;
                // The time is renewed only when the answer changes. An "A" first shown at 1000 and
                // seen again at 3000 after going back keeps 1000, as it should have been saved
                // long before.
                if (!run.shown.contains(qId) || run.shown.value(qId).answer != answer)
                    run.shown.insert(qId, {answer, now});
            }
        }
    }
};

int main(int argc, char* argv[]) {
    // Decided before any application object is made, since student creates its own and a process
    // can have just one. Asking for more than two arguments also makes sure the seed is there.
    if (argc > 2 && qstrcmp(argv[1], "--student") == 0)
        return student(argc, argv);
    QApplication app(argc, argv);
    TestQuizKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_quizkill.moc"
