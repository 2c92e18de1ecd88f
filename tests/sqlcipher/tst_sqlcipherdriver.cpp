/*
 * Tests the Qt SQL driver registered as DRIVER_NAME against small encrypted databases. makeBank
 * writes a fresh file through CipherFile, connect opens it through the driver, and the tests then
 * use the ordinary QSqlDatabase and QSqlQuery calls. They cover refused files, result navigation,
 * bound values, transactions, table descriptions, number conversion and rejected statements.
 * Connections live in Qt's process-wide registry under a name, so cleanup empties that registry
 * after each test, while the files stay in one temporary directory and are kept apart by a running
 * number.
 */
#include "CipherFile.h"
#include "Common.h"
#include "GreTestCore.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

// The double quotes inside the key make each successful open also a check that quoting passes the
// key on unchanged.
static const QByteArray kKey = "test-key-\"quoted\"";

class TestSqlCipherDriver : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir;
    // Raised before use, so the first file is bank1.db. It is shared by the numbered file names,
    // which keeps a test from meeting a file left by an earlier one.
    int serial = 0;

    // Builds the file through CipherFile and not through the driver under test, so a driver fault
    // cannot hide in the fixture. Row 2 holds NULL in both optional columns for the null checks,
    // and tests count on exactly three rows.
    QString makeBank(const QByteArray& key = kKey) {
        const QString path = dir.filePath(QStringLiteral("bank%1.db").arg(++serial));
        CipherFile file;
        // QVERIFY returns without a value and so cannot be used in a function that returns a
        // string; qFatal ends the run instead.
        if (!file.open(path, key, true))
            qFatal("%s", qPrintable(file.lastError()));
        file.exec(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT, n INTEGER)"));
        file.exec(QStringLiteral("INSERT INTO t VALUES (1, 'one', 10), (2, NULL, NULL), (3, 'three', 30)"));
        return path;
    }

    // Returns the connection whether or not it opened, so that tests of a refusal can read
    // lastError from it. A second call with the same name replaces the earlier connection, which
    // is why a test that reconnects passes another name.
    QSqlDatabase connect(const QString& path, const QString& password,
                         const QString& name = QStringLiteral("c")) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral(DRIVER_NAME), name);
        db.setDatabaseName(path);
        db.setPassword(password);
        db.open();
        return db;
    }

private slots:
    void initTestCase() {
        GreTest::initStorage();
        QVERIFY(QSqlDatabase::isDriverAvailable(QStringLiteral(DRIVER_NAME)));
    }

    void cleanup() {
        // connectionNames returns its own list, so removing connections does not disturb the loop.
        // By now the test's local database and query objects are gone, as removeDatabase requires.
        for (const QString& name : QSqlDatabase::connectionNames())
            QSqlDatabase::removeDatabase(name);
    }

    void refusesWhatIsNotTheBank_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("wrong key") << "wrong key";
        QTest::newRow("missing file") << "missing";
        QTest::newRow("plain sqlite file") << "plain";
        QTest::newRow("not a database") << "garbage";
    }
    // Prepares one bad file or password per row, then expects the same outcome from connect: not
    // open, a connection error, and a text that does not give away the password.
    void refusesWhatIsNotTheBank() {
        QFETCH(QString, kind);
        QString path;
        QString password = QString::fromUtf8(kKey);
        if (kind == "wrong key") {
            path = makeBank();
            password = QStringLiteral("secret-wrong-password");
        } else if (kind == "missing") {
            path = dir.filePath(QStringLiteral("nothing-here.db"));
        } else if (kind == "plain") {
            path = dir.filePath(QStringLiteral("plain%1.db").arg(++serial));
            {
                // Qt's own SQLite driver in the same process: its library must not clash with ours.
                QSqlDatabase plain =
                    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"));
                plain.setDatabaseName(path);
                QVERIFY(plain.open());
                QSqlQuery q(plain);
                QVERIFY(q.exec(QStringLiteral("CREATE TABLE t (x)")));
                QVERIFY(q.exec(QStringLiteral("SELECT sqlite_version()")) && q.next());
                plain.close();
            }
            // Comes after the inner block because the connection must have no database or query
            // object left when it is removed; otherwise Qt warns that it is still in use.
            QSqlDatabase::removeDatabase(QStringLiteral("plain"));
        } else {
            path = dir.filePath(QStringLiteral("garbage.db"));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Filled rather than left empty, because SQLite accepts a zero-length file as a new,
            // empty database.
            f.write(QByteArray(8192, 'x'));
        }
        QSqlDatabase db = connect(path, password);
        QVERIFY(!db.isOpen());
        QCOMPARE(db.lastError().type(), QSqlError::ConnectionError);
        QVERIFY(!db.lastError().text().contains(password));
        // Opening a missing path must not create a file there, as SQLite does when it is allowed
        // to. The other kinds must carry the library's own reason.
        if (kind == "missing")
            QVERIFY(!QFile::exists(path));
        else
            QVERIFY(!db.lastError().databaseText().isEmpty());
    }

    void runsTheProgramsSql() {
        QSqlDatabase db = connect(makeBank(), QString::fromUtf8(kKey));
        QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("PRAGMA cipher_version")) && q.next());
        QVERIFY(!q.value(0).toString().isEmpty());

        QVERIFY(q.exec(QStringLiteral("SELECT * FROM t")));
        // The row count is expected before the first next(); a driver that cannot report sizes
        // would give -1.
        QCOMPARE(q.size(), 3);
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QCOMPARE(q.value(QStringLiteral("name")).toString(), QStringLiteral("one"));
        QCOMPARE(q.record().indexOf(QStringLiteral("n")), 2);
        QVERIFY(q.next());
        // A NULL column comes back as an invalid QVariant, which still converts to 0 and to a null
        // string in the checks below.
        QVERIFY(!q.value(1).isValid());
        QVERIFY(q.isNull(2));
        QCOMPARE(q.value(2).toInt(), 0);
        QCOMPARE(q.value(1).toString(), QString());
        // Random access, backwards and past the end.
        QVERIFY(q.last());
        QCOMPARE(q.value(1).toString(), QStringLiteral("three"));
        QVERIFY(q.seek(0));
        QCOMPARE(q.value(2).toInt(), 10);
        // Rows are numbered 0 to 2, so 3 is one past the end. The failed seek leaves the query on
        // no row, hence the invalid value.
        QVERIFY(!q.seek(3));
        QVERIFY(!q.value(0).isValid());
        // The query must recover from being off the end: first goes to row 0, next to row 1 and
        // previous back to row 0, whose id is 1.
        QVERIFY(q.first() && q.next() && q.previous());
        QCOMPARE(q.value(0).toInt(), 1);
    }

    void bindsValuesLiterally_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("quotes") << "it's \"quoted\" ''";
        // Pasted into the SQL this text would close the literal and drop the table. The row count
        // at the end of the test shows that t is still there.
        QTest::newRow("statement") << "x'); DROP TABLE t; --";
        QTest::newRow("chinese") << "提交成功！中文；全角";
        // Contains three placeholder styles; a bound value must not be searched for placeholders
        // again.
        QTest::newRow("placeholder-like") << ":name ? $1";
        QTest::newRow("empty") << "";
    }
    void bindsValuesLiterally() {
        QFETCH(QString, text);
        QSqlDatabase db = connect(makeBank(), QString::fromUtf8(kKey));
        QSqlQuery q(db);
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO t (id, name, n) VALUES (?, ?, ?)")));
        q.addBindValue(7);
        q.addBindValue(text);
        // A default QVariant is bound as NULL, which isNull(1) confirms when the row is read back.
        q.addBindValue(QVariant());
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        QCOMPARE(q.numRowsAffected(), 1);

        QVERIFY(
            q.prepare(QStringLiteral("SELECT name, n FROM t WHERE name = :name AND (id = :id OR :id = 0)")));
        // The same query object is prepared again, now with named placeholders. :id stands twice
        // in the SQL but is bound once, so one value has to serve both places.
        q.bindValue(QStringLiteral(":name"), text);
        q.bindValue(QStringLiteral(":id"), 7);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), text);
        QVERIFY(q.isNull(1));
        QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM t")) && q.next());
        // The three rows from makeBank plus the one inserted here.
        QCOMPARE(q.value(0).toInt(), 4);
    }

    // Rolls back a DELETE of all rows, commits an UPDATE of row 1, then closes and reads through a
    // new connection, so the result comes from the file and not from state held by the first
    // connection.
    void keepsOnlyCommittedWork() {
        const QString path = makeBank();
        {
            QSqlDatabase db = connect(path, QString::fromUtf8(kKey));
            QVERIFY(db.transaction());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("DELETE FROM t")));
            QVERIFY(db.rollback());
            QVERIFY(db.transaction());
            QVERIFY(q.prepare(QStringLiteral("UPDATE t SET name = ? WHERE id = ?")));
            q.addBindValue(QStringLiteral("uno"));
            q.addBindValue(1);
            QVERIFY(q.exec());
            QVERIFY(db.commit());
            db.close();
        }
        // db and q ended with the block above, so the connection has no users left when it is
        // removed.
        QSqlDatabase::removeDatabase(QStringLiteral("c"));
        QSqlDatabase db = connect(path, QString::fromUtf8(kKey), QStringLiteral("again"));
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT name FROM t ORDER BY id")));
        QStringList names;
        while (q.next())
            names << q.value(0).toString();
        // Three names show that the DELETE was undone, and "uno" that the UPDATE was kept. The
        // middle entry is the NULL name of row 2.
        QCOMPARE(names, QStringList({QStringLiteral("uno"), QString(), QStringLiteral("three")}));
    }

    void describesTablesAndViews_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("key");
        QTest::newRow("plain name") << "t" << QStringList{QStringLiteral("id")};
        // The table declares b before a but its key is (a, b), so the index has to follow the
        // key's order and not the column order.
        QTest::newRow("space") << "my table" << QStringList{QStringLiteral("a"), QStringLiteral("b")};
        // The SQL below doubles the inner quotes; the driver is given, and must list, the bare
        // name.
        QTest::newRow("double quote") << "say \"hi\"" << QStringList{QStringLiteral("b")};
        // A view has no primary key, so an empty index is expected.
        QTest::newRow("view") << "v" << QStringList();
    }
    void describesTablesAndViews() {
        QFETCH(QString, table);
        QFETCH(QStringList, key);
        const QString path = makeBank();
        {
            // The block closes this CipherFile before the driver opens the same path.
            CipherFile file;
            QVERIFY(file.open(path, kKey, false));
            QVERIFY(file.exec(QStringLiteral("CREATE TABLE \"my table\" (b REAL, a INTEGER NOT NULL, c TEXT, "
                                             "PRIMARY KEY (a, b))")));
            QVERIFY(
                file.exec(QStringLiteral("CREATE TABLE \"say \"\"hi\"\"\" (a TEXT, b INTEGER PRIMARY KEY)")));
            QVERIFY(file.exec(QStringLiteral("CREATE VIEW v AS SELECT id, name, n FROM t")));
        }
        QSqlDatabase db = connect(path, QString::fromUtf8(kKey));
        QVERIFY(db.tables(QSql::AllTables).contains(table));
        const QSqlRecord record = db.record(table);
        const QString first = record.count() > 0 ? record.fieldName(0) : QString();
        if (table == QLatin1String("my table")) {
            QCOMPARE(record.count(), 3);
            QCOMPARE(first, QStringLiteral("b"));
            // Declared types map to Qt types: REAL to Double, INTEGER to LongLong and TEXT to
            // String. NOT NULL makes the field required.
            QCOMPARE(record.field(0).type(), QVariant::Double);
            QCOMPARE(record.field(1).type(), QVariant::LongLong);
            QCOMPARE(record.field(1).requiredStatus(), QSqlField::Required);
            QCOMPARE(record.field(2).type(), QVariant::String);
        } else {
            QCOMPARE(record.count(), table == QLatin1String("v") || table == QLatin1String("t") ? 3 : 2);
            QCOMPARE(first,
                     table.startsWith(QLatin1String("say")) ? QStringLiteral("a") : QStringLiteral("id"));
        }
        const QSqlIndex index = db.primaryIndex(table);
        QStringList names;
        for (int i = 0; i < index.count(); ++i)
            names << index.fieldName(i);
        QCOMPARE(names, key);
    }

    void catalogueNamesCannotChangeTheStatement() {
        QSqlDatabase db = connect(makeBank(), QString::fromUtf8(kKey));
        // Each name is looked up as a table name and must find nothing. The first tries to end the
        // quoted name and add a DROP. The second would comment out the rest and turn the lookup
        // into a valid one for t, giving three fields instead of none. The last is simply absent.
        for (const QString& name : {QStringLiteral("t\"); DROP TABLE t; --"), QStringLiteral("t\") --"),
                                    QStringLiteral("no_such_table")}) {
            QVERIFY(db.record(name).isEmpty());
            QVERIFY(db.primaryIndex(name).isEmpty());
        }
        QCOMPARE(db.record(QStringLiteral("t")).count(), 3);
    }

    void followsTheNumericalPrecisionPolicy_data() {
        QTest::addColumn<int>("policy");
        QTest::addColumn<int>("realType");
        QTest::addColumn<QVariant>("real");
        QTest::addColumn<int>("intType");
        // The integer policies cut 2.75 down to 2. The other two keep 2.75 as a double and still
        // return the integer column as 64-bit.
        QTest::newRow("32-bit") << int(QSql::LowPrecisionInt32) << int(QMetaType::Int) << QVariant(2)
                                << int(QMetaType::Int);
        QTest::newRow("64-bit") << int(QSql::LowPrecisionInt64) << int(QMetaType::LongLong)
                                << QVariant(qlonglong(2)) << int(QMetaType::LongLong);
        QTest::newRow("double") << int(QSql::LowPrecisionDouble) << int(QMetaType::Double) << QVariant(2.75)
                                << int(QMetaType::LongLong);
        QTest::newRow("high") << int(QSql::HighPrecision) << int(QMetaType::Double) << QVariant(2.75)
                              << int(QMetaType::LongLong);
    }
    void followsTheNumericalPrecisionPolicy() {
        QFETCH(int, policy);
        QFETCH(int, realType);
        QFETCH(QVariant, real);
        QFETCH(int, intType);
        QSqlDatabase db = connect(makeBank(), QString::fromUtf8(kKey));
        QVERIFY(db.driver()->hasFeature(QSqlDriver::LowPrecisionNumbers));
        QSqlQuery q(db);
        // Set before exec, since a changed policy does not affect a query that is already active.
        q.setNumericalPrecisionPolicy(QSql::NumericalPrecisionPolicy(policy));
        QVERIFY(q.exec(QStringLiteral("SELECT 2.75, n, name FROM t WHERE id = 1")) && q.next());
        QCOMPARE(q.value(0).userType(), realType);
        QCOMPARE(q.value(0), real);
        QCOMPARE(q.value(1).userType(), intType);
        QCOMPARE(q.value(1).toLongLong(), qlonglong(10));
        // Text must come through unchanged under each policy.
        QCOMPARE(q.value(2).toString(), QStringLiteral("one"));
    }

    void refusesBadStatements() {
        QSqlDatabase db = connect(makeBank(), QString::fromUtf8(kKey));
        QSqlQuery q(db);
        // Two statements in one string must be refused as a whole. The count of 3 further down
        // proves that the DELETE did not run.
        QVERIFY(!q.exec(QStringLiteral("SELECT 1; DELETE FROM t")));
        QCOMPARE(q.lastError().type(), QSqlError::StatementError);
        QVERIFY(!q.exec(QStringLiteral("SELECT * FROM no_such_table")));
        QVERIFY(q.lastError().databaseText().contains(QStringLiteral("no_such_table")));
        QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM t")) && q.next());
        QCOMPARE(q.value(0).toInt(), 3);
        // A query outliving its connection's close stays harmless.
        QVERIFY(q.exec(QStringLiteral("SELECT * FROM t")));
        // q still holds an active result here, so closing must detach it; the exec that follows
        // has to return false rather than touch the closed database.
        db.close();
        QVERIFY(!q.exec(QStringLiteral("SELECT * FROM t")));
    }
};

QTEST_GUILESS_MAIN(TestSqlCipherDriver)
#include "tst_sqlcipherdriver.moc"
