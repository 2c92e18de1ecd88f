/*
 * Drives a countdown page and an end-of-section page through ticks and button presses, and checks
 * what they show and how often they emit nextIndex. Each tick takes one second off a running
 * pause, so the tests reach the end of a break by counting calls. The countdown tests keep one
 * order: build the page, attach the spy, start the timer, tick, then compare the label and the
 * signal count. The last test works the other page through a reference to its base class.
 */
#include "GreTest.h"
#include "MockTestDriver.h"
#include "MockTestWaiting.h"
#include "WritingWaiting.h"

#include <QLabel>
#include <QtTest>

using namespace MockTestDriver;

// The pause and end-of-section pages, worked as a runner would work them.
class TestWaitingPages : public QObject {
    Q_OBJECT

    static QString timerText(QWidget* page) { return labelText(page, QStringLiteral("label_timer")); }

private slots:
    void initTestCase() { GreTest::initApp(); }

    // The text column holds only the start of the expected message, and an empty one means that
    // the page must show none. The first tick already takes a second off the full length: 10
    // minutes are 600 seconds, so the label goes to 00:09:59.
    void pauseCountsDownAndEndsOnce_data() {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("afterFirst");
        QTest::newRow("pause of one minute") << 1 << "There will be a 60-second pause"
                                             << "00:00:59";
        QTest::newRow("break of ten minutes") << 10 << "You may now take a 10-minute break."
                                              << "00:09:59";
        QTest::newRow("other length, no text") << 3 << ""
                                               << "00:02:59";
    }
    // Reaching zero and ending are two separate ticks. For one minute, tick 1 shows 00:00:59, tick
    // 60 shows 00:00:00 with no signal yet, and tick 61 emits nextIndex.
    void pauseCountsDownAndEndsOnce() {
        QFETCH(int, minutes);
        QFETCH(QString, text);
        QFETCH(QString, afterFirst);
        QWidget window;
        auto* page = new MockTestWaiting(minutes, &window);
        QSignalSpy finished(page, &MockTestWaiting::nextIndex);
        // Before startTimer the label reads zero, not the length of the pause.
        QCOMPARE(timerText(page), QStringLiteral("00:00:00"));
        const QString shown = labelText(page, QStringLiteral("text_content"));
        // Any string starts with an empty one, so the row without text needs the isEmpty check to
        // prove anything.
        QVERIFY(text.isEmpty() ? shown.isEmpty() : shown.startsWith(text));

        page->startTimer();
        tick(page);
        QCOMPARE(timerText(page), afterFirst);
        tick(page, minutes * 60 - 1);
        QCOMPARE(timerText(page), QStringLiteral("00:00:00"));
        QCOMPARE(finished.count(), 0);
        tick(page);
        QCOMPARE(finished.count(), 1);
        // Ticks after the end must neither emit again nor take the label below zero.
        tick(page, 3);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(timerText(page), QStringLiteral("00:00:00"));
        // Continue still hands the page on, also once it is finished.
        QVERIFY(press(page, QStringLiteral("button_continue")));
        QCOMPARE(finished.count(), 2);
    }

    void zeroLengthEndsOnTheFirstTick() {
        QWidget window;
        auto* page = new MockTestWaiting(0, &window);
        QSignalSpy finished(page, &MockTestWaiting::nextIndex);
        page->startTimer();
        tick(page);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(timerText(page), QStringLiteral("00:00:00"));
    }

    void pauseStandsStillWhileTheWindowIsMinimised() {
        QWidget window;
        auto* page = new MockTestWaiting(1, &window);
        QSignalSpy finished(page, &MockTestWaiting::nextIndex);
        window.show();
        page->startTimer();
        tick(page, 10);
        QCOMPARE(timerText(page), QStringLiteral("00:00:50"));
        window.setWindowState(Qt::WindowMinimized);
        // These 100 ticks exceed the 50 seconds left, so a pause that ran on while minimised would
        // have ended here.
        tick(page, 100);
        QCOMPARE(timerText(page), QStringLiteral("00:00:50"));
        QCOMPARE(finished.count(), 0);
        window.setWindowState(Qt::WindowNoState);
        tick(page);
        QCOMPARE(timerText(page), QStringLiteral("00:00:49"));

        // Hiding the time only recolours it; the pause still ends.
        QVERIFY(press(page, QStringLiteral("button_hide_time")));
        QCOMPARE(page->findChild<QLabel*>(QStringLiteral("label_timer"))->styleSheet(),
                 QStringLiteral("color:rgb(209,228,239);"));
        // 49 ticks bring the label to zero and the fiftieth ends the pause.
        tick(page, 50);
        QCOMPARE(finished.count(), 1);
    }

    void endOfSectionPageAndTheBaseDefaults() {
        WritingWaiting page;
        QSignalSpy finished(&page, &WritingWaiting::nextIndex);
        QVERIFY(labelText(&page, QStringLiteral("label"))
                    .startsWith(
                        QStringLiteral("You have finished this section and now will begin the next one")));
        // Called by name, as a runner may call it, the page's own slot answers.
        QVERIFY(QMetaObject::invokeMethod(&page, "setTitle", Q_ARG(QString, QStringLiteral("Mock Test 3")),
                                          Q_ARG(QString, QStringLiteral(" Section 2 of 5"))));
        QCOMPARE(labelText(&page, QStringLiteral("label_test_name")), QStringLiteral("Mock Test 3"));
        // A page that supplies only the title, clock and resume operations takes the others.
        BaseSesson& base = page;
        base.startTimer();
        base.setSecond(300);
        base.setCurrentIndex(4);
        base.load(1, 1, 0);
        base.load(1, 2, 12, 18, 0);
        int set[11] = {};
        base.loadSet(set, 0);
        // None of the calls through the base may count as an answer or move the page on.
        QCOMPARE(base.getCorrectCount(), 0);
        QCOMPARE(finished.count(), 0);
        QVERIFY(press(&page, QStringLiteral("button_continue")));
        QVERIFY(press(&page, QStringLiteral("button_continue")));
        QCOMPARE(finished.count(), 2);
    }
};

QTEST_MAIN(TestWaitingPages)
#include "tst_waitingpages.moc"
