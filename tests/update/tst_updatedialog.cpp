/*
 * Tests the update notice from the request to the buttons, against a local HTTP server that gives
 * a prepared answer. Most tests go through check, which sets up bank, server and settings, lets
 * the dialog ask once, and returns a guarded pointer once the reply has been handled. The dialog
 * may delete itself when there is nothing to offer, so that pointer can be null and is tested
 * before use. Other tests do the set-up themselves, because they need a slow or silent server, a
 * bank that is not yet open, or the main window around the notice.
 */
#include "AppConfig.h"
#include "Database.h"
#include "GreTest.h"
#include "HttpServer.h"
#include "MainMenu.h"
#include "UpdateDialog.h"
#include "UrlCatcher.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTextLayout>
#include <QtTest>

namespace {

// What is left of the dialog after the reply: visible, deleted, or still existing without being
// shown.
enum Outcome { Shown, Gone, HiddenAlive };

// Builds a complete answer as the service would send it. Rows that need a missing key or broken
// JSON write their bytes by hand instead.
QByteArray announcement(const QString& version,
                        const QString& url = QStringLiteral("https://dl.example.org/setup.exe"),
                        const QString& name = QStringLiteral("GRE"),
                        const QString& description = QStringLiteral("修复了若干问题")) {
    QJsonObject o{{QStringLiteral("Name"), name},
                  {QStringLiteral("Version"), version},
                  {QStringLiteral("Description"), description},
                  {QStringLiteral("Url"), url}};
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

} // namespace

// Lets Outcome be the type of a test column. The macro specialises a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Outcome)

class TestUpdateDialog : public QObject {
    Q_OBJECT
private:
    // Outlives check, so that a test can read the recorded requests afterwards.
    std::unique_ptr<HttpServer> updateServer;
    // Owns the dialog made by check; replacing or resetting it deletes a dialog that is still
    // there.
    std::unique_ptr<QWidget> dialogParent;

    // A fresh bank with the given versions, a server with the given answer, and a
    // notice that has asked it once and handled the reply.
    QPointer<UpdateDialog> check(const HttpServer::Answer& answer, const QString& current,
                                 const QString& skipped) {
        // A test may call check twice, so a bank opened by the first call is released before the
        // next is prepared.
        Database::release();
        FixtureBank bank;
        bank.setSoftwareInfo(current, skipped);
        bank.close();
        Database::instance();
        updateServer.reset(new HttpServer(answer));
        if (!updateServer->start())
            qFatal("%s", qPrintable(updateServer->error()));
        // The server's address is known once it has started, and the setting must be in place
        // before the dialog asks.
        AppConfig::setValue(QStringLiteral("updateServiceUrl"), updateServer->baseUrl());
        dialogParent.reset(new QWidget);
        auto* dialog = new UpdateDialog(dialogParent.get());
        dialog->checkUpdate(QStringLiteral(SOFTWARE_TYPE));
        // The network is set up when the question is asked; its answer comes later.
        QSignalSpy replies(dialog->findChild<QNetworkAccessManager*>(), &QNetworkAccessManager::finished);
        // Taken before waiting, because handling the reply may delete the dialog and leave the
        // plain pointer dangling.
        QPointer<UpdateDialog> guard(dialog);
        if (!QTest::qWaitFor([&] { return replies.count() == 1; }, 10000))
            qFatal("no reply from the local server");
        // Let a deleteLater happen.
        QTest::qWait(0);
        // Sends the deferred deletions explicitly, so that a dialog that gave itself up is really
        // gone when the guard is returned.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return guard;
    }

    static QString text(UpdateDialog* d, const char* name) { return d->findChild<QLabel*>(name)->text(); }
    static void click(UpdateDialog* d, const char* name) {
        QTest::mouseClick(d->findChild<QPushButton*>(name), Qt::LeftButton);
    }
    // Reads the bank through Database, so it shows what was stored and not what the dialog
    // remembers.
    static QString storedSkip() { return UpdateCheck::storedVersions().skipped; }

private slots:
    void initTestCase() { GreTest::initApp(); }
    // The dialog goes first, and its network manager with it, while the server it talks to still
    // exists. The database and the settings follow, when no notice is left to use them.
    void cleanup() {
        dialogParent.reset();
        updateServer.reset();
        Database::release();
        AppConfig::reset();
    }

    void answers_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("skipped");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("newer") << 200 << announcement("3.0.4") << "3.0.3"
                               << "" << Shown;
        QTest::newRow("equal") << 200 << announcement("3.0.3") << "3.0.3"
                               << "" << Gone;
        QTest::newRow("older") << 200 << announcement("3.0.2") << "3.0.3"
                               << "" << Gone;
        QTest::newRow("skipped") << 200 << announcement("3.0.4") << "3.0.3"
                                 << "3.0.4" << Gone;
        QTest::newRow("3.0.10 against 3.0.3") << 200 << announcement("3.0.10") << "3.0.3"
                                              << "" << Shown;
        // The body alone would be offered, since 9.9.9 is newer than 3.0.3. The HTTP status has to
        // be enough to drop it.
        QTest::newRow("HTTP error with a JSON body") << 500 << announcement("9.9.9") << "3.0.3"
                                                     << "" << Gone;
        QTest::newRow("not found") << 404 << QByteArray("no such page") << "3.0.3"
                                   << "" << Gone;
        QTest::newRow("not JSON") << 200 << QByteArray("<html>maintenance</html>") << "3.0.3"
                                  << "" << Gone;
        // The odd case among the answers: valid JSON that is no object shows nothing, yet the
        // dialog is not deleted as it is for unreadable text.
        QTest::newRow("empty array") << 200 << QByteArray("[]") << "3.0.3"
                                     << "" << HiddenAlive;
        QTest::newRow("zero byte after the object")
            << 200 << announcement("3.0.4") + QByteArray("\0junk", 5) << "3.0.3"
            << "" << Shown;
        // The zero cuts the version text in two, so the object before it is unfinished and the
        // whole answer is dropped.
        QTest::newRow("zero byte inside the object")
            << 200 << QByteArray("{\"Version\":\"3.") + QByteArray("\0", 1) + "0.4\"}"
            << "3.0.3"
            << "" << Gone;
        // Without a version there is nothing to compare, so the other fields do not matter.
        QTest::newRow("missing Version")
            << 200 << QByteArray("{\"Name\":\"GRE\",\"Url\":\"https://a.example/\"}") << "3.0.3"
            << "" << Gone;
        // The version alone is enough for a notice; the description and the address may be absent.
        QTest::newRow("missing Description and Url")
            << 200 << QByteArray("{\"Version\":\"3.0.4\"}") << "3.0.3"
            << "" << Shown;
        QTest::newRow("no installed version") << 200 << announcement("3.0.4") << ""
                                              << "" << Gone;
        // The description has 102400 characters, above the limit of 65536 bytes, so a newer
        // version in the same answer is not offered.
        QTest::newRow("answer longer than 64 KiB")
            << 200 << announcement("3.0.4", QString(), QString(100 * 1024, QLatin1Char('x'))) << "3.0.3"
            << "" << Gone;
    }
    void answers() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, current);
        QFETCH(QString, skipped);
        QFETCH(Outcome, outcome);
        // The third value of the answer is the hang flag; false lets the server reply.
        QPointer<UpdateDialog> d = check({status, body, false}, current, skipped);
        switch (outcome) {
        case Shown:
            QVERIFY(d);
            QVERIFY(d->isVisible());
            break;
        case Gone:
            QVERIFY(!d);
            break;
        case HiddenAlive:
            QVERIFY(d);
            QVERIFY(!d->isVisible());
            break;
        }
        // Handling an answer must not change the stored skip, whatever the outcome. That is left
        // to the pass button.
        QCOMPARE(storedSkip(), skipped);
    }

    void requestsTheProductsInformation() {
        QPointer<UpdateDialog> d =
            check({200, announcement("3.0.4"), false}, QStringLiteral("3.0.3"), QString());
        const QList<HttpServer::Request> requests = updateServer->requests();
        // One check makes one request, with no retry or second question.
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().path, QStringLiteral("/api/getsoftwareinfo.php?GRE"));
        QCOMPARE(requests.first().contentType, QStringLiteral("application/json"));
    }

    // The announced 3.0.10 is newer than 3.0.3 only when the last part is read as a number, so the
    // notice has to appear and name both versions as they were given.
    void noticeNamesBothVersions() {
        QPointer<UpdateDialog> d =
            check({200, announcement("3.0.10"), false}, QStringLiteral("3.0.3"), QString());
        QVERIFY(d && d->isVisible());
        QCOMPARE(d->windowTitle(), QStringLiteral("软件更新"));
        QCOMPARE(d->windowModality(), Qt::ApplicationModal);
        QCOMPARE(text(d, "title"), QStringLiteral("GRE整合版模考软件安装程序新版本上线了!"));
        QCOMPARE(text(d, "subtitle"), QStringLiteral("最新版v3.0.10正式版已在官网发布，您现在的版本为v3.0.3,"
                                                     "是否立即下载，体验最新功能？"));
        QCOMPARE(text(d, "description"), QStringLiteral("修复了若干问题"));
        // The argument picks the QLabel overload that returns the pixmap by value instead of a
        // pointer.
        const QPixmap icon = d->findChild<QLabel*>("icon")->pixmap(Qt::ReturnByValue);
        QCOMPARE(icon.size(), QSize(64, 64));
    }

    // The name and the description come from the network and contain tags. They must appear as the
    // characters they are, without loading an image or offering a link.
    void networkTextsStayPlain() {
        const QString name = QStringLiteral("<b>GRE</b>");
        const QString description =
            QStringLiteral("<img src='file:///etc/passwd'><a href='https://evil.example/'>x</a>");
        QPointer<UpdateDialog> d = check({200, announcement("3.0.4", QString(), name, description), false},
                                         QStringLiteral("3.0.3"), QString());
        QVERIFY(d && d->isVisible());
        // A QLabel left at its default format guesses from the text and would render these tags as
        // rich text, so all three labels need the plain format set.
        for (const char* label : {"title", "subtitle", "description"})
            QCOMPARE(d->findChild<QLabel*>(label)->textFormat(), Qt::PlainText);
        // Break opportunities in long runs are invisible.
        QCOMPARE(text(d, "description").remove(QChar(0x200B)), description);
        QVERIFY(text(d, "title").startsWith(name));
    }

    void skipStoresTheAnnouncedVersion() {
        // The hyphen after 3.0.4 makes the rest a suffix, so the text still counts as newer than
        // 3.0.3 and the notice appears with its skip button.
        const QString hostile = QStringLiteral("3.0.4-x'); DELETE FROM SoftwareInfo; --");
        QPointer<UpdateDialog> d =
            check({200, announcement(hostile), false}, QStringLiteral("3.0.3"), QString());
        QVERIFY(d && d->isVisible());
        click(d, "pass");
        // Skipping hides the dialog and does not delete it.
        QVERIFY(d);
        QVERIFY(!d->isVisible());
        QCOMPARE(storedSkip(), hostile);
        // The row must survive with its installed version. The comparison holds while
        // SOFTWARE_VERSION equals the 3.0.3 given to check above.
        QCOMPARE(UpdateCheck::storedVersions().current, QStringLiteral(SOFTWARE_VERSION));

        // The next start with the same announcement shows nothing.
        d = check({200, announcement(hostile), false}, QStringLiteral("3.0.3"), hostile);
        // The version stored by the button is given back as the skipped one, so the new dialog
        // finds nothing to offer and deletes itself.
        QVERIFY(!d);
    }

    // Putting the notice off stores nothing, so the same version would be offered at the next
    // start.
    void laterOnlyHides() {
        QPointer<UpdateDialog> d =
            check({200, announcement("3.0.4"), false}, QStringLiteral("3.0.3"), QString());
        QVERIFY(d && d->isVisible());
        click(d, "notice");
        QVERIFY(d);
        QVERIFY(!d->isVisible());
        QCOMPARE(storedSkip(), QString());
    }

    void downloadOpensOnlyWebAddresses_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://dl.example.org/CorvelGRE.exe" << true;
        QTest::newRow("http") << "http://dl.example.org/CorvelGRE.exe" << true;
        QTest::newRow("file") << "file:///C:/Windows/system32/calc.exe" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("empty") << "" << false;
    }
    void downloadOpensOnlyWebAddresses() {
        QFETCH(QString, url);
        QFETCH(bool, opened);
        // Must exist before the click, so that the address is recorded here for the checks below.
        UrlCatcher catcher;
        QPointer<UpdateDialog> d =
            check({200, announcement("3.0.4", url), false}, QStringLiteral("3.0.3"), QString());
        QVERIFY(d && d->isVisible());
        click(d, "update");
        // The button closes the notice even when the address is refused and nothing is opened.
        QVERIFY(!d->isVisible());
        QCOMPARE(catcher.opened.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(catcher.opened.first(), QUrl(url));
    }

    // Texts under the size limit but far too long for a window: the notice, its
    // buttons with it, stays within the screen.
    void longTextsKeepTheNoticeOnTheScreen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        const QString plain = QStringLiteral("修复了若干问题");
        // One byte per character keeps this well under the 64 KiB limit, so the answer is accepted
        // and the layout has to cope with it.
        QTest::newRow("long name") << QString(20000, QLatin1Char('x')) << plain;
        QTest::newRow("long word in the description")
            << QStringLiteral("GRE") << QString(20000, QLatin1Char('y'));
        // In the JSON, one line takes 9 bytes for its three characters and 2 for the escaped line
        // break, so 3000 lines make 33000 bytes and pass the size limit too.
        QTest::newRow("many lines") << QStringLiteral("GRE") << QStringLiteral("第一行\n").repeated(3000);
    }
    void longTextsKeepTheNoticeOnTheScreen() {
        QFETCH(QString, name);
        QFETCH(QString, description);
        QPointer<UpdateDialog> d = check({200, announcement("3.0.4", QString(), name, description), false},
                                         QStringLiteral("3.0.3"), QString());
        QVERIFY(d && d->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(d));
        // The area without panels or task bars, compared below with the window including its
        // frame, since a title bar off the screen would be as bad as a lost button.
        const QRect screen = d->screen()->availableGeometry();
        QVERIFY2(
            screen.contains(d->frameGeometry()),
            qPrintable(
                QStringLiteral("%1x%2").arg(d->frameGeometry().width()).arg(d->frameGeometry().height())));
        for (const char* button : {"update", "notice", "pass"}) {
            auto* b = d->findChild<QPushButton*>(button);
            // The button's rectangle is moved into the dialog's coordinates and must lie wholly
            // inside. A dialog that fits the screen could still have pushed its buttons past its
            // own edge.
            QVERIFY(d->rect().contains(QRect(b->mapTo(d, QPoint()), b->size())));
        }
    }

    // Names of different lengths make the heading wrap into different numbers of lines; the last
    // row has 120 characters. The heading must not end in a line with just a character or two.
    void headingKeepsItsLastWordsCompany_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("short") << QStringLiteral("GRE");
        QTest::newRow("a line and two characters") << QStringLiteral("CorvelGRE");
        QTest::newRow("two lines") << QStringLiteral("CorvelGRE Premium Study Edition for Students");
        QTest::newRow("many lines") << QStringLiteral("CorvelGRE ").repeated(12);
    }
    void headingKeepsItsLastWordsCompany() {
        QFETCH(QString, name);
        QPointer<UpdateDialog> d =
            check({200, announcement("3.0.4", QString(), name), false}, QStringLiteral("3.0.3"), QString());
        QVERIFY(d && d->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(d));
        auto* title = d->findChild<QLabel*>("title");
        // QLabel does not tell where it breaks its lines, so the title is laid out again with the
        // same font and width to find out.
        QTextLayout layout(title->text(), title->font());
        layout.beginLayout();
        // Characters per line, from top to bottom. With 24 in the line above, a last line of 8
        // passes, as 3 * 8 = 24, and one of 7 fails, as 3 * 7 = 21.
        QVector<int> lengths;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width must be set before the length is read, because it decides how much text
            // the line takes. The label's margin lies on both sides and is taken off twice.
            line.setLineWidth(title->contentsRect().width() - 2 * title->margin());
            lengths << line.textLength();
        }
        layout.endLayout();
        QVERIFY(!lengths.isEmpty());
        // A last line no shorter than a third of the one above it.
        if (lengths.size() > 1)
            QVERIFY2(3 * lengths.last() >= lengths.at(lengths.size() - 2),
                     qPrintable(QStringLiteral("%1 lines, the last of %2 characters")
                                    .arg(lengths.size())
                                    .arg(lengths.last())));
        // The notice cannot be resized, so no resize bar stands below it.
        QCOMPARE(d->minimumSize(), d->maximumSize());
        QVERIFY(d->screen()->availableGeometry().contains(d->frameGeometry()));
    }

    // The whole request ends after the time-out, however its bytes arrive: none at all, or a
    // whole announcement one byte a second.
    void aSlowServiceIsGivenUp_data() {
        QTest::addColumn<bool>("hang");
        QTest::addColumn<double>("trickle");
        QTest::newRow("silent") << true << 0.0;
        // A time-out that began anew with every byte would not fire here, since a byte arrives
        // each second; the limit has to cover the request as a whole.
        QTest::newRow("one byte a second") << false << 1.0;
    }
    void aSlowServiceIsGivenUp() {
        QFETCH(bool, hang);
        QFETCH(double, trickle);
        // check is no help here: it treats a missing reply within ten seconds as fatal, and this
        // test needs its own clock. The bank holds an older version, so a completed answer would
        // bring up the notice instead of deleting the dialog.
        Database::release();
        FixtureBank bank;
        bank.setSoftwareInfo(QStringLiteral("3.0.3"));
        bank.close();
        Database::instance();
        HttpServer server({200, announcement("3.0.4"), hang, trickle});
        QVERIFY2(server.start(), qPrintable(server.error()));
        AppConfig::setValue(QStringLiteral("updateServiceUrl"), server.baseUrl());
        QWidget parent;
        QPointer<UpdateDialog> dialog(new UpdateDialog(&parent));
        QElapsedTimer clock;
        clock.start();
        dialog->checkUpdate(QStringLiteral(SOFTWARE_TYPE));
        // Makes sure that the question was really asked; a dialog that gave up without asking
        // would otherwise pass.
        QVERIFY(server.waitForRequests(1));
        // Waits two seconds longer than the bound checked next, so that a dialog that is slightly
        // late fails there, with the elapsed time in the message.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog, UpdateCheck::TimeoutMs + 5000);
        QVERIFY2(clock.elapsed() < UpdateCheck::TimeoutMs + 3000,
                 qPrintable(QString::number(clock.elapsed())));
    }

    // An answer that comes before the bank is open waits for it: the notice shows once the
    // window's first frame has opened the bank, naming the installed version.
    void anEarlyAnswerWaitsForTheBank() {
        // The database stays closed on purpose. Unlike the other tests, this one does not call
        // Database::instance(), but leaves the opening to the main window.
        Database::release();
        FixtureBank bank;
        bank.setSoftwareInfo(QStringLiteral("3.0.3"));
        bank.close();
        HttpServer server({200, announcement("3.0.4"), false});
        QVERIFY2(server.start(), qPrintable(server.error()));
        AppConfig::setValue(QStringLiteral("updateServiceUrl"), server.baseUrl());
        // Created before the window, so that message boxes during start-up are recorded; the last
        // check expects none.
        GreTest::Boxes boxes;
        MainMenu window;
        QPointer<UpdateDialog> notice = window.findChild<UpdateDialog*>();
        QVERIFY(notice);
        // The manager can be found already, because the window asks the service while it is being
        // constructed, before it is shown.
        QSignalSpy replies(notice->findChild<QNetworkAccessManager*>(), &QNetworkAccessManager::finished);
        QTRY_COMPARE(replies.count(), 1);
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // With the bank closed the installed version is not known yet. That must not be taken for
        // a bank without a version, for which the dialog deletes itself.
        QVERIFY(notice);
        QVERIFY(!notice->isVisible());
        window.show();
        QTRY_VERIFY(notice && notice->isVisible());
        QCOMPARE(text(notice, "subtitle"),
                 QStringLiteral("最新版v3.0.4正式版已在官网发布，您现在的版本为v3.0.3,"
                                "是否立即下载，体验最新功能？"));
        QCOMPARE(boxes.shown, QStringList());
    }

    void emptyServiceSendsNothing() {
        FixtureBank bank;
        bank.close();
        Database::instance();
        AppConfig::setValue(QStringLiteral("updateServiceUrl"), QString());
        QWidget parent;
        auto* dialog = new UpdateDialog(&parent);
        QPointer<UpdateDialog> guard(dialog);
        dialog->checkUpdate(QStringLiteral(SOFTWARE_TYPE));
        // Replies would be found as descendants through the network manager, so an empty list
        // shows that no request was begun.
        QVERIFY(dialog->findChildren<QNetworkReply*>().isEmpty());
        // The dialog removes itself through the event loop, which is why it could still be used on
        // the line before.
        QTRY_VERIFY(!guard);
    }

    // The main window asks at start-up; a server that never answers changes nothing.
    void mainWindowWorksWhileTheServiceIsSilent() {
        FixtureBank bank;
        bank.close();
        // The last value makes the server take the request and leave it unanswered.
        HttpServer server({200, QByteArray(), true});
        QVERIFY2(server.start(), qPrintable(server.error()));
        AppConfig::setValue(QStringLiteral("updateServiceUrl"), server.baseUrl());
        {
            // Destroyed at the end of this block with its request still open and the server still
            // running, so closing the window must not depend on an answer.
            MainMenu window;
            window.show();
            QVERIFY(server.waitForRequests(1));
            QCOMPARE(server.requests().first().path, QStringLiteral("/api/getsoftwareinfo.php?GRE"));
            QCOMPARE(server.requests().first().contentType, QStringLiteral("application/json"));
            auto* notice = window.findChild<UpdateDialog*>();
            QVERIFY(notice);
            // The notice exists from the start but stays hidden while no answer has come.
            QVERIFY(!notice->isVisible());
            // Changing to another page and back shows that the window responds while the request
            // is pending.
            window.setCurrentIndex(3);
            QCOMPARE(window.pageStack()->currentIndex(), 3);
            window.setCurrentIndex(0);
            QCOMPARE(window.pageStack()->currentIndex(), 0);
        }
    }
};

// The notice and the main window are widgets, so the tests run under a QApplication. The moc
// output is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestUpdateDialog)
#include "tst_updatedialog.moc"
