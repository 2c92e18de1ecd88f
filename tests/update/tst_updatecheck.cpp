/*
 * Checks the parts of the update check that need no window: building the request address, parsing
 * the answer, bounding the shown texts, comparing versions, filtering download addresses, and
 * reading and storing versions in the bank. Most tests are tables that pass one input to one
 * UpdateCheck function and compare the result, with no network involved. The last two tests fill a
 * FixtureBank, close it and call Database::instance() before they use the stored versions.
 * Database is released after every test, so an opened bank does not carry over.
 */
#include "Database.h"
#include "FixtureBank.h"
#include "GreTestCore.h"
#include "UpdateCheck.h"

#include <QSqlQuery>
#include <QtTest>

class TestUpdateCheck : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { GreTest::initStorage(); }
    void cleanup() { Database::release(); }

    // The product name is the whole query, without a key, so GRE gives ?GRE. Blanks around the
    // service address are dropped, and an address with nothing else in it gives an empty URL,
    // which stands for sending no request.
    void requestAddress_data() {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "http://127.0.0.1:8080"
                               << "http://127.0.0.1:8080/api/getsoftwareinfo.php?GRE";
        QTest::newRow("blanks around") << "  https://u.example.org "
                                       << "https://u.example.org/api/getsoftwareinfo.php?GRE";
        QTest::newRow("empty: no request") << ""
                                           << "";
        QTest::newRow("blank: no request") << "   "
                                           << "";
    }
    void requestAddress() {
        QFETCH(QString, service);
        QFETCH(QString, expected);
        const QUrl url = UpdateCheck::requestUrl(service, QStringLiteral("GRE"));
        // The fully encoded form is compared because it shows the address without any decoding for
        // display.
        QCOMPARE(url.toString(QUrl::FullyEncoded), expected);
        QCOMPARE(url.isEmpty(), expected.isEmpty());
    }

    void parsesAnswers_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("description");
        // The answers travel as int, so the enum needs no metatype declaration to serve as a test
        // column.
        const int object = int(UpdateCheck::Answer::Object);
        const int notObject = int(UpdateCheck::Answer::NotObject);
        const int unreadable = int(UpdateCheck::Answer::Unreadable);
        const QByteArray full = "{\"Name\":\"GRE\",\"Version\":\"3.0.4\",\"Description\":\"修复\",\"Url\":"
                                "\"https://x.example/a\"}";
        QTest::newRow("object") << full << object << "3.0.4"
                                << "修复";
        // The length is given because a QByteArray made from a plain literal would stop at the
        // zero: one zero and the eight letters make 9. What follows the zero must not spoil the
        // object in front of it.
        QTest::newRow("zero byte after the object") << full + QByteArray("\0trailing", 9) << object << "3.0.4"
                                                    << "修复";
        // Here the zero falls inside a key, so the text in front of it is an unfinished object and
        // the answer is unreadable.
        QTest::newRow("zero byte inside the object")
            << QByteArray("{\"Name\":\"GRE\",\"Vers") + QByteArray("\0", 1) + "ion\":\"3.0.4\"}" << unreadable
            << ""
            << "";
        QTest::newRow("missing keys are empty") << QByteArray("{\"Name\":\"GRE\"}") << object << ""
                                                << "";
        // A value of another type counts like a missing key: the field stays empty and the answer
        // is still an object.
        QTest::newRow("a number is no text") << QByteArray("{\"Version\":4}") << object << ""
                                             << "";
        // Valid JSON that is no object has its own result, apart from text that cannot be parsed.
        QTest::newRow("empty array") << QByteArray("[]") << notObject << ""
                                     << "";
        QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << unreadable << ""
                                  << "";
        QTest::newRow("empty body") << QByteArray() << unreadable << ""
                                    << "";
        // Well-formed JSON, refused for its size alone: the name has 65536 characters and the rest
        // adds 29, which makes 65565 bytes against a limit of 65536.
        QTest::newRow("longer than 64 KiB")
            << QByteArray("{\"Version\":\"3.0.4\",\"Name\":\"" + QByteArray(64 * 1024, 'x') + "\"}")
            << unreadable << ""
            << "";
    }
    void parsesAnswers() {
        QFETCH(QByteArray, body);
        QFETCH(int, answer);
        QFETCH(QString, version);
        QFETCH(QString, description);
        // Starts empty, and the rows without a readable object expect it to be empty afterwards
        // too.
        UpdateCheck::Announcement a;
        QCOMPARE(int(UpdateCheck::parse(body, &a)), answer);
        QCOMPARE(a.version, version);
        QCOMPARE(a.description, description);
    }

    void shownTextsAreBounded_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxChars");
        QTest::addColumn<QString>("shown");
        // A zero-width space takes no room but lets a line break at its place.
        const QString zw(QChar(0x200B));
        const QString more(QChar(0x2026));
        QTest::newRow("short") << "修复了 若干问题" << 20 << "修复了 若干问题";
        // The ellipsis counts towards the limit: 9 letters and the mark make the 10 allowed
        // characters.
        QTest::newRow("cut with an ellipsis") << QString(30, 'a') + " b" << 10 << QString(9, 'a') + more;
        // A break opportunity follows every 24 characters of an unbroken run, so 50 become 24, 24
        // and 2. The length of 50 is under the limit of 100, so nothing is cut.
        QTest::newRow("long word breakable")
            << QString(50, 'x') << 100 << QString(24, 'x') + zw + QString(24, 'x') + zw + "xx";
        // Together the letters exceed 24, but the space starts the count again and neither run of
        // 20 needs a break.
        QTest::newRow("a space restarts the run")
            << QString(20, 'x') + " " + QString(20, 'y') << 100 << QString(20, 'x') + " " + QString(20, 'y');
        const QString pair = QString::fromUcs4(U"\U0001F600");
        // The emoji takes two UTF-16 units, so the text has 8 + 2 + 1 = 11 and must be cut to 10.
        // Keeping 9 units before the ellipsis would leave half the pair, so the cut moves back to
        // 8.
        QTest::newRow("a pair is never split")
            << QString(8, 'a') + pair + "b" << 10 << QString(8, 'a') + more;
        // The 40 characters are far below 300, so the line limit alone acts: seven full lines,
        // then the eighth with the ellipsis.
        QTest::newRow("at most eight lines")
            << QString("a\n").repeated(20) << 300 << QString("a\n").repeated(7) + "a" + more;
    }
    void shownTextsAreBounded() {
        QFETCH(QString, text);
        QFETCH(int, maxChars);
        QFETCH(QString, shown);
        QCOMPARE(UpdateCheck::shownText(text, maxChars), shown);
    }

    // Versions are compared part by part as numbers. An offer needs a readable announced version,
    // a known installed one, and an announced version that is newer and not the skipped one.
    void offersOnlyNewerUnskippedVersions_data() {
        QTest::addColumn<QString>("announced");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("skipped");
        QTest::addColumn<bool>("offered");
        QTest::newRow("newer") << "3.0.4"
                               << "3.0.3"
                               << "" << true;
        QTest::newRow("two-digit part is a number") << "3.0.10"
                                                    << "3.0.3"
                                                    << "" << true;
        QTest::newRow("shorter but newer") << "3.1"
                                           << "3.0.9"
                                           << "" << true;
        QTest::newRow("equal") << "3.0.3"
                               << "3.0.3"
                               << "" << false;
        QTest::newRow("equal with a zero more") << "3.0.3.0"
                                                << "3.0.3"
                                                << "" << false;
        QTest::newRow("older") << "3.0.2"
                               << "3.0.3"
                               << "" << false;
        QTest::newRow("text order would say newer") << "3.0.3"
                                                    << "3.0.10"
                                                    << "" << false;
        QTest::newRow("skipped") << "3.0.4"
                                 << "3.0.3"
                                 << "3.0.4" << false;
        // The skipped version is compared by number as well, so 3.0.04 still silences 3.0.4.
        QTest::newRow("skipped, written otherwise") << "3.0.4"
                                                    << "3.0.3"
                                                    << "3.0.04" << false;
        // Skipping 3.0.4 silences that version and not the later 3.0.5.
        QTest::newRow("an older one skipped") << "3.0.5"
                                              << "3.0.3"
                                              << "3.0.4" << true;
        // A suffix joined by a hyphen is accepted after the numbers, while the words after a blank
        // in a later row make the text no version at all.
        QTest::newRow("pre-release suffix") << "3.0.4-beta"
                                            << "3.0.3"
                                            << "" << true;
        QTest::newRow("not a version") << "latest"
                                       << "3.0.3"
                                       << "" << false;
        QTest::newRow("version with words") << "3.0.4 final"
                                            << "3.0.3"
                                            << "" << false;
        QTest::newRow("empty announced") << ""
                                         << "3.0.3"
                                         << "" << false;
        // With no installed version there is nothing to compare with, so no offer is made.
        QTest::newRow("nothing installed") << "3.0.4"
                                           << ""
                                           << "" << false;
    }
    void offersOnlyNewerUnskippedVersions() {
        QFETCH(QString, announced);
        QFETCH(QString, installed);
        QFETCH(QString, skipped);
        QFETCH(bool, offered);
        QCOMPARE(UpdateCheck::shouldOffer(announced, installed, skipped), offered);
    }

    // An empty result means that there is nothing to open. To get through, an address needs the
    // scheme http or https and a host.
    void downloadOnlyFromWebAddresses_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("url");
        QTest::newRow("https") << "https://dl.example.org/CorvelGRE-3.0.4.exe"
                               << "https://dl.example.org/CorvelGRE-3.0.4.exe";
        // QUrl keeps schemes in lower case, so the result differs from the input in that part.
        QTest::newRow("http, upper-case scheme") << "HTTP://dl.example.org/a"
                                                 << "http://dl.example.org/a";
        QTest::newRow("file") << "file:///C:/Windows/system32/cmd.exe"
                              << "";
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << "";
        QTest::newRow("ftp") << "ftp://dl.example.org/a"
                             << "";
        QTest::newRow("no host") << "https:///a"
                                 << "";
        QTest::newRow("relative") << "setup.exe"
                                  << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void downloadOnlyFromWebAddresses() {
        QFETCH(QString, text);
        QFETCH(QString, url);
        QCOMPARE(UpdateCheck::downloadUrl(text).toString(), url);
    }

    void readsAndSkipsStoredVersions() {
        FixtureBank bank;
        bank.setSoftwareInfo(QStringLiteral("3.0.3"), QStringLiteral("3.0.1"));
        bank.close();
        Database::instance();
        UpdateCheck::StoredVersions v = UpdateCheck::storedVersions();
        QCOMPARE(v.current, QStringLiteral("3.0.3"));
        QCOMPARE(v.skipped, QStringLiteral("3.0.1"));

        // The version comes from the network: it is stored as it is, never run.
        const QString hostile = QStringLiteral("3.0.4'); DELETE FROM SoftwareInfo; --");
        QVERIFY(UpdateCheck::skipVersion(hostile));
        v = UpdateCheck::storedVersions();
        // The row still exists with its installed version, so the stored text did not act as a
        // statement, and skipping changed the skipped version alone.
        QCOMPARE(v.current, QStringLiteral("3.0.3"));
        QCOMPARE(v.skipped, hostile);
    }

    // A bank without a version row is no error: both versions come back empty, and with an empty
    // installed version shouldOffer refuses.
    void noRowGivesEmptyVersions() {
        FixtureBank bank;
        bank.exec(QStringLiteral("DELETE FROM SoftwareInfo"));
        bank.close();
        Database::instance();
        const UpdateCheck::StoredVersions v = UpdateCheck::storedVersions();
        QVERIFY(v.current.isEmpty());
        QVERIFY(v.skipped.isEmpty());
    }
};

// Runs with a QCoreApplication, so the code tested here must get by without widgets or a screen.
QTEST_GUILESS_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
