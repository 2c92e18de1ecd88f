#include "BaseView.h"
#include "Database.h"
#include "EssayForm.h"
#include "GreTest.h"
#include "MainMenu.h"
#include "MessageBox.h"
#include "MockTestDriver.h"
#include "MockTestLayout.h"
#include "MockTestMainView.h"
#include "SectionSessionView.h"
#include "WritingSessionView.h"

#include <QButtonGroup>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <ctime>

using namespace MockTestDriver;

// A student process works through the real pages of a mock test at random and is
// killed (SIGKILL) at a random moment; the bank it leaves must hold every answer that
// was on the screen for more than a second, and the next start must continue on the
// question that was shown. Every random choice comes from the one seed in the log.
namespace {

constexpr int TestId = 1;

// The monotonic clock, the same in both processes.
qint64 now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

QByteArray encode(const QString& text) {
    return text.isEmpty() ? QByteArray("~") : text.toUtf8().toPercentEncoding();
}

QString decode(const QByteArray& field) {
    return field == "~" ? QString() : QString::fromUtf8(QByteArray::fromPercentEncoding(field));
}

// What the killed process does, driven by a seed. Every line it prints starts with a
// letter and the time: A (an answer on the screen), E (the essay on the screen),
// M (a move begins), P (where the student is after it), R (where a start resumed).
class Student : public QObject {
public:
    Student(MainMenu& window, quint32 seed, bool essayOnly)
        : window(window), random(seed), essayOnly(essayOnly) {}

    void begin() {
        listButton(window, 0, QStringLiteral("button_begin"))->click();
        const Position at = position();
        print('R', QStringLiteral("%1 %2 %3 %4")
                       .arg(at.page)
                       .arg(at.index)
                       .arg(at.second)
                       .arg(QString::fromLatin1(encode(shownAnswer()))));
        schedule();
    }

private:
    struct Position {
        int page = 0;
        int index = 0;
        int second = 0;
    };

    QWidget* page() { return runnerPage(window); }
    SectionSessionView* section() { return qobject_cast<SectionSessionView*>(page()); }
    WritingSessionView* essay() { return qobject_cast<WritingSessionView*>(page()); }
    Position position() {
        Position at;
        at.page = runner(window)->currentPageIndex();
        if (SectionSessionView* s = section()) {
            at.index = s->questionIndex();
            at.second = s->elapsedSeconds();
        } else if (WritingSessionView* e = essay()) {
            at.second = e->elapsedSeconds();
        }
        return at;
    }
    QString shownAnswer() {
        if (essay())
            return essayText(page());
        BaseView* view = section() ? shownView(page()) : nullptr;
        return view ? view->getAnswer() : QString();
    }
    void print(char kind, const QString& rest) {
        std::printf("%c %lld %s\n", kind, now(), qPrintable(rest));
        std::fflush(stdout);
    }
    // Mostly quick steps, now and then a pause to read, so answers also stay on the screen.
    void schedule() {
        const int wait =
            random.bounded(4) == 0 ? int(random.bounded(900, 1700)) : int(random.bounded(30, 250));
        QTimer::singleShot(wait, this, [this] { act(); });
    }
    // A move: announced, done, then where it led.
    void move(const QString& name) {
        print('M', name);
        press(page(), name);
        const Position at = position();
        print('P', QStringLiteral("%1 %2 %3").arg(at.page).arg(at.index).arg(at.second));
    }

    void act() {
        if (runner(window)->currentPageIndex() >= 12 || window.pageStack()->currentIndex() != 4)
            return;
        const int roll = int(random.bounded(100));
        if (essay())
            actOnEssay(roll);
        else if (SectionSessionView* s = section())
            actOnSection(s, roll);
        else
            move(QStringLiteral("button_continue"));
        schedule();
    }
    void actOnEssay(int roll) {
        if (shown(page(), QStringLiteral("button_return"))) {
            if (roll < 70 || essayOnly)
                move(QStringLiteral("button_return"));
            else
                move(QStringLiteral("button_continue"));
            return;
        }
        if (roll < 92) {
            // Typed as a student types: the texts that once came back altered among them.
            static const char* const pieces[] = {"word ", "it's ", "&#39; ", "</p><p>", "<p>",
                                                 "</p>",  "\n",    "&amp; ", "ok. ",    "essay "};
            auto* editor = page()->findChild<QTextEdit*>(QStringLiteral("text_answer"));
            QTextCursor cursor(editor->document());
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(QString::fromUtf8(pieces[random.bounded(int(std::size(pieces)))]));
            const Position at = position();
            print('E',
                  QStringLiteral("%1 %2").arg(at.second).arg(QString::fromLatin1(encode(essayText(page())))));
        } else {
            move(QStringLiteral("button_next"));
        }
    }
    void actOnSection(SectionSessionView* s, int roll) {
        if (shown(page(), QStringLiteral("button_go_to_question"))) {
            move(QStringLiteral("button_return"));
            return;
        }
        if (shown(page(), QStringLiteral("button_continue"))) {
            move(roll < 30 ? QStringLiteral("button_return") : QStringLiteral("button_continue"));
            return;
        }
        if (roll < 50) {
            const int option = int(random.bounded(5));
            if (!choose(page(), {option}))
                return;
            const QuestionShown q{s->questionIndex(), shownView(page())->getAnswer()};
            print('A', QStringLiteral("%1 %2 %3")
                           .arg(s->elapsedSeconds())
                           .arg(q.index)
                           .arg(QString::fromLatin1(encode(q.answer))));
        } else if (roll < 78) {
            move(QStringLiteral("button_next"));
        } else if (roll < 88) {
            if (button(page(), QStringLiteral("button_back"))->isEnabled())
                move(QStringLiteral("button_back"));
        } else if (roll < 94) {
            move(QStringLiteral("button_review"));
        }
    }

    struct QuestionShown {
        int index;
        QString answer;
    };

    MainMenu& window;
    QRandomGenerator random;
    bool essayOnly;
};

int runStudent(int argc, char* argv[]) {
    QApplication app(argc, argv);
    GreTest::initApp();
    // A box would stop the student; what it says goes to the log instead.
    MessageBox::setHandler([](QMessageBox::Icon, const QString& title, const QString& text) {
        std::printf("X %lld %s\n", now(), qPrintable(QString(title + QLatin1Char('|') + text).simplified()));
        std::fflush(stdout);
        return QMessageBox::Ok;
    });
    MainMenu window;
    window.resize(1200, 720);
    window.show();
    window.setCurrentIndex(1);
    Student student(window, quint32(QByteArray(argv[2]).toUInt()), qstrcmp(argv[3], "essay") == 0);
    QTimer::singleShot(0, &student, [&student] { student.begin(); });
    return app.exec();
}

struct Event {
    char kind = 0;
    qint64 t = 0;
    QList<QByteArray> fields;
};

} // namespace

class TestKilledAtRandom : public QObject {
    Q_OBJECT

    struct Figures {
        int kills = 0;
        int answersChecked = 0; // answers that stayed on the screen for more than a second
        int recentSaved = 0;    // answers changed in the last second that were saved anyway
        int recent = 0;
        int essaysChecked = 0;
        int essayDraftsChecked = 0; // of which a draft had to be in the bank
        int resumesChecked = 0;
        int movesInFlight = 0; // kills between a move's start and its end: either place is right
        int lost = 0;
        int misplaced = 0;
    };

    // Where the next start must land, and what the bank must hold.
    struct Expected {
        int page = 0;
        int index = 0;
        int second = 0;
        bool anyPlace = false;
        QMap<int, QString> answers; // by q_no, as the bank holds them
        QString essay;
    };

    // One start of the student on a chain's bank, killed at a random moment once the
    // test is on the screen.
    struct Run {
        std::unique_ptr<QProcess> process;
        quint32 seed = 0;
        int after = 0;
        QElapsedTimer since;
        bool resumed = false;
        QByteArray out;
        qint64 killedAt = 0;
    };
    struct Chain {
        std::unique_ptr<QTemporaryDir> home;
        bool essayOnly = false;
        Expected expected;
        int kills = 0;
        Run run;
    };

    static void start(Chain& chain, QRandomGenerator& random) {
        Run& run = chain.run;
        run = Run();
        run.seed = random.generate();
        run.after = int(random.bounded(700, 3000));
        run.process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), chain.home->path());
        run.process->setProcessEnvironment(env);
        run.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.process->start(QCoreApplication::applicationFilePath(),
                           {QStringLiteral("--student"), QString::number(run.seed),
                            chain.essayOnly ? QStringLiteral("essay") : QStringLiteral("test")});
    }
    // Reads what the student printed; kills it when its time has come. True once killed.
    static bool poll(Run& run) {
        if (run.killedAt)
            return true;
        run.process->waitForReadyRead(5);
        run.out += run.process->readAllStandardOutput();
        if (!run.resumed && run.out.startsWith("R ")) {
            run.resumed = true;
            run.since.start();
        }
        const bool due = run.resumed ? run.since.elapsed() >= run.after
                                     : run.process->state() == QProcess::NotRunning || !run.out.isEmpty();
        if (!due)
            return false;
        run.killedAt = now();
        // A child that is gone has no pid: kill(0) would end this test's whole process group.
        if (const pid_t pid = pid_t(run.process->processId()); pid > 0)
            kill(pid, SIGKILL);
        run.process->waitForFinished(10000);
        run.out += run.process->readAllStandardOutput();
        return true;
    }
    static QList<Event> eventsOf(const Run& run) {
        QList<Event> events;
        for (const QByteArray& line : run.out.split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() < 2 || parts.at(0).size() != 1)
                continue;
            events.append({parts.at(0).at(0), parts.at(1).toLongLong(), parts.mid(2)});
        }
        return events;
    }

    static QString stored(int qNo) {
        return bankValue(
                   QStringLiteral("SELECT q_y_ans FROM TQB_QUESTION_INFO WHERE q_from = ? AND q_no = ?"),
                   {TestId, qNo})
            .toString();
    }
    static int firstQNo(int runnerPage) { return MockTestLayout::page(runnerPage).qNo; }
    static int sectionSize(int runnerPage) { return MockTestLayout::page(runnerPage).count; }

    static std::unique_ptr<Chain> newChain(int startPage, bool essayOnly) {
        auto chain = std::make_unique<Chain>();
        chain->home = std::make_unique<QTemporaryDir>();
        chain->essayOnly = essayOnly;
        chain->expected.page = startPage;
        qputenv("XDG_DATA_HOME", chain->home->path().toUtf8());
        FixtureBank bank;
        bank.addFullMockTest(TestId, QStringLiteral("Mock Test 1"));
        bank.exec(QStringLiteral("UPDATE TQB_MOCK_TEST_INFO SET mock_test_last_session = ?, mode = 1"),
                  {startPage});
        return chain;
    }

    // Compares the bank a killed run left with what its screen showed.
    void verify(Chain& chain, Figures& figures) {
        qputenv("XDG_DATA_HOME", chain.home->path().toUtf8());
        Expected& expected = chain.expected;
        const quint32 seed = chain.run.seed;
        const qint64 killedAt = chain.run.killedAt;
        const QList<Event> events = eventsOf(chain.run);
        const int k = chain.kills++;
        QVERIFY2(!events.isEmpty() && events.first().kind == 'R',
                 qPrintable(QStringLiteral("student %1 did not start").arg(seed)));
        for (const Event& e : events)
            QVERIFY2(e.kind != 'X', e.fields.join(' ').constData());
        ++figures.kills;

        Database::instance();
        // The start landed where the last run was killed, with its stored work shown.
        const Event& start = events.first();
        const int page = start.fields.value(0).toInt();
        const int index = start.fields.value(1).toInt();
        if (k > 0) {
            ++figures.resumesChecked;
            const bool onSection = page != 2 && (page % 2 == 1);
            const bool samePlace = page == expected.page && (!onSection || index == expected.index);
            if (!samePlace && !expected.anyPlace) {
                ++figures.misplaced;
                qWarning("student %u: resumed at %d/%d, the screen showed %d/%d", seed, page, index,
                         expected.page, expected.index);
            }
            // The seconds of the page: at most five counted seconds given back.
            if (samePlace && start.fields.value(2).toInt() < expected.second - 5)
                qWarning("student %u: resumed at second %d after %d", seed, start.fields.value(2).toInt(),
                         expected.second);
            QVERIFY(!samePlace || start.fields.value(2).toInt() >= expected.second - 5);
            // The resumed page shows the work stored for it.
            const QString shownWork = decode(start.fields.value(3));
            if (page == 2)
                QCOMPARE(shownWork, expected.essay);
            else if (onSection && index < sectionSize(page))
                QCOMPARE(shownWork, expected.answers.value(firstQNo(page) + index));
        }

        // Replay the run: what was on the screen when, and where the student ended.
        int atPage = page, atIndex = index, atSecond = start.fields.value(2).toInt();
        bool inFlight = false;
        QMap<int, QList<QPair<qint64, QString>>> answerTimes;
        QList<QPair<qint64, QString>> essayTimes;
        for (const Event& e : events.mid(1)) {
            switch (e.kind) {
            case 'M':
                inFlight = true;
                break;
            case 'P':
                inFlight = false;
                atPage = e.fields.value(0).toInt();
                atIndex = e.fields.value(1).toInt();
                atSecond = e.fields.value(2).toInt();
                break;
            case 'A':
                atSecond = e.fields.value(0).toInt();
                answerTimes[firstQNo(atPage) + e.fields.value(1).toInt()].append(
                    {e.t, decode(e.fields.value(2))});
                break;
            case 'E':
                atSecond = e.fields.value(0).toInt();
                essayTimes.append({e.t, decode(e.fields.value(1))});
                break;
            default:
                break;
            }
        }

        // The last answer that stayed unchanged on the screen for more than a second (until
        // the next change or the kill) is in the bank, or one that followed it. A second is
        // the save's pause after the last change and time for the write to reach the disk.
        constexpr qint64 SureMs = 1000;
        static_assert(SectionSessionView::SaveDelayMs < SureMs);
        for (auto it = answerTimes.cbegin(); it != answerTimes.cend(); ++it) {
            const QList<QPair<qint64, QString>>& changes = it.value();
            QString sure = expected.answers.value(it.key());
            int sureAt = -1;
            for (int j = 0; j < changes.size(); ++j) {
                const qint64 until = j + 1 < changes.size() ? changes.at(j + 1).first : killedAt;
                if (until - changes.at(j).first > SureMs) {
                    sure = changes.at(j).second;
                    sureAt = j;
                }
            }
            QStringList allowed;
            for (int j = sureAt + 1; j < changes.size(); ++j)
                allowed << changes.at(j).second;
            const QString inBank = stored(it.key());
            if (sureAt >= 0)
                ++figures.answersChecked;
            if (killedAt - changes.last().first <= SureMs) {
                ++figures.recent;
                if (inBank == changes.last().second)
                    ++figures.recentSaved;
            }
            if (inBank != sure && !allowed.contains(inBank)) {
                ++figures.lost;
                qWarning("student %u (round %d): question %d holds \"%s\", the screen showed \"%s\"; "
                         "killed at %lld after:\n%s",
                         seed, k + 1, it.key(), qPrintable(inBank), qPrintable(sure), killedAt,
                         chain.run.out.constData());
            }
            expected.answers[it.key()] = inBank;
        }
        // The essay: no older than a text left unchanged for a pause, nor than the text
        // of one save interval (and a second) ago.
        if (!essayTimes.isEmpty()) {
            ++figures.essaysChecked;
            int oldest = -1;
            for (int j = 0; j < essayTimes.size(); ++j) {
                const qint64 until = j + 1 < essayTimes.size() ? essayTimes.at(j + 1).first : killedAt;
                if (until - essayTimes.at(j).first > WritingSessionView::SavePauseMs + 200 ||
                    essayTimes.at(j).first <= killedAt - WritingSessionView::SaveEveryMs - 1000)
                    oldest = j;
            }
            QStringList allowed;
            if (oldest < 0)
                allowed << expected.essay;
            for (int j = qMax(oldest, 0); j < essayTimes.size(); ++j)
                allowed << essayTimes.at(j).second;
            const QString inBank = EssayForm::toPlain(stored(1));
            if (!allowed.contains(inBank)) {
                ++figures.lost;
                qWarning("student %u: the essay lost its last words: \"%s\"", seed, qPrintable(inBank));
            }
            if (oldest >= 0)
                ++figures.essayDraftsChecked;
            expected.essay = inBank;
        }

        const bool sectionPage = atPage != 2 && atPage % 2 == 1;
        expected.page = atPage;
        expected.index = sectionPage ? atIndex : 0;
        expected.second = atSecond;
        expected.anyPlace = inFlight;
        figures.movesInFlight += inFlight ? 1 : 0;

        // A finished test starts again at its first section.
        if (bankValue(QStringLiteral("SELECT mock_test_last_session FROM TQB_MOCK_TEST_INFO")).toInt() >=
            12) {
            QSqlQuery reset;
            reset.exec(QStringLiteral("UPDATE TQB_MOCK_TEST_INFO SET mock_test_last_session = 5, "
                                      "mock_test_last_step = 0, mock_test_last_second = 0"));
            reset.exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = NULL"));
            expected = Expected();
            expected.page = 5;
        }
        QCOMPARE(bankValue(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        Database::release();
    }

private slots:
    void initTestCase() { GreTest::initApp(); }

    void killedDuringTestsAndEssays() {
        Figures figures;
        QElapsedTimer took;
        took.start();
        // A section chain and an essay chain run side by side, each on its own bank.
        std::vector<std::unique_ptr<Chain>> chains;
        chains.push_back(newChain(5, false));
        chains.push_back(newChain(9, false));
        chains.push_back(newChain(2, true));
        const GreTest::KillPlan plan = GreTest::killPlan(2);
        QRandomGenerator random(plan.seed);
        for (int round = 0; round < plan.rounds; ++round) {
            for (auto& chain : chains)
                start(*chain, random);
            bool all = false;
            while (!all) {
                all = true;
                for (auto& chain : chains)
                    all = poll(chain->run) && all;
            }
            for (auto& chain : chains) {
                verify(*chain, figures);
                if (QTest::currentTestFailed())
                    return;
            }
        }
        qInfo("%d kills in %.1f s: %d answers on the screen over a second checked, %d lost; %d changed "
              "in the last second, %d of them saved; %d essays checked (%d with a draft due in the bank); %d "
              "resumes checked, %d elsewhere "
              "than the shown question; %d kills in the middle of a move",
              figures.kills, took.elapsed() / 1000.0, figures.answersChecked, figures.lost, figures.recent,
              figures.recentSaved, figures.essaysChecked, figures.essayDraftsChecked, figures.resumesChecked,
              figures.misplaced, figures.movesInFlight);
        QCOMPARE(figures.lost, 0);
        QCOMPARE(figures.misplaced, 0);
    }
};

int main(int argc, char* argv[]) {
    if (argc > 3 && qstrcmp(argv[1], "--student") == 0)
        return runStudent(argc, argv);
    QApplication app(argc, argv);
    TestKilledAtRandom test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_killedatrandom.moc"
