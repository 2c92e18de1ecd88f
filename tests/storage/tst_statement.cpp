/*
 * Checks Statement's reads, writes and transactions on an encrypted bank that is built anew for
 * each test. Statement works on the application's connection, while bank->rows() reaches the same
 * file through a second one, which lets a test hold locks, add triggers and see what was really
 * committed. The failure reporter set in init collects each message in told, so tests can check
 * both its text and how many there were. That count is kept per run of the bank, so the order of
 * failures inside a test matters.
 */
#include "Database.h"
#include "GreTestCore.h"
#include "MockTestStore.h"
#include "OpenBank.h"
#include "PracticeLog.h"
#include "QuestionStore.h"
#include "Statement.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <memory>

// The stores' one way to run SQL, on real encrypted banks: what a failure returns and how
// often the student hears of it.
class TestStatement : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<OpenBank> bank;
    // One entry per message the student would see, in order; cleared before each test.
    QStringList told;

    static QString readBox(const QString& error) { return QStringLiteral(DB_READ_ERROR).arg(error); }
    // Compares just the part of the template before %1, because the reason filled in there differs
    // from case to case.
    static bool isWriteBox(const QString& text) {
        return text.startsWith(QStringLiteral(DB_WRITE_ERROR).section(QLatin1String("%1"), 0, 0));
    }
    // Counts through the second connection, so it sees committed rows and not those of a
    // transaction still open in Statement.
    int tips() const {
        return bank->rows().value(QStringLiteral("SELECT count(*) FROM TQB_TIPS_INFO")).toInt();
    }
    // Returns false on failure, so calls can be chained with && inside a transaction. Using an id
    // twice is a simple way to make it fail.
    static bool addTip(int id) {
        return Statement::write(
                   QStringLiteral("INSERT INTO TQB_TIPS_INFO (tips_id, tips_text) VALUES (?, ?)"),
                   {id, QStringLiteral("tip %1").arg(id)})
            .ok();
    }
    // Waiting for a lock held elsewhere ends soon, so a refusal shows at once.
    static void waitBriefly() { QVERIFY(Statement::check(QStringLiteral("PRAGMA busy_timeout = 50")).ok()); }

private slots:
    void initTestCase() { GreTest::initStorage(); }
    // The reporter is in place before the bank opens, so a failure while opening is recorded too.
    // The folder can be removed because cleanup has already closed the previous test's bank.
    void init() {
        told.clear();
        Database::setFailureReporter([this](const QString&, const QString& text) { told << text; });
        QDir(Database::bankFolder()).removeRecursively();
        bank.reset(new OpenBank);
        QVERIFY(Database::instance()->isOpen());
    }
    // Closes the bank while the reporter still works, then drops the reporter, whose lambda holds
    // a pointer to this object.
    void cleanup() {
        bank.reset();
        Database::setFailureReporter({});
    }

    void readsBoundValuesAndRows() {
        bank->rows().addTip(2, QStringLiteral("x'); DROP TABLE TQB_TIPS_INFO; --"));
        bank->rows().addTip(3, QStringLiteral("three"));
        Statement read = Statement::read(
            QStringLiteral("SELECT tips_text FROM TQB_TIPS_INFO WHERE tips_id >= ? ORDER BY tips_id"), {2});
        QVERIFY(read.next());
        QCOMPARE(read.value(QStringLiteral("tips_text")).toString(),
                 QStringLiteral("x'); DROP TABLE TQB_TIPS_INFO; --"));
        QVERIFY(read.next());
        QCOMPARE(read.value(0).toString(), QStringLiteral("three"));
        QVERIFY(!read.next());
        // next() returns false both at the end of the rows and on a failure; ok() tells the two
        // apart.
        QVERIFY(read.ok());
        const Statement write =
            Statement::write(QStringLiteral("UPDATE TQB_TIPS_INFO SET tips_text = ? WHERE tips_id = ?"),
                             {QStringLiteral("2"), 3});
        QVERIFY(write.ok());
        QCOMPARE(write.rowsAffected(), 1);
        QVERIFY(told.isEmpty());
    }

    // A statement the bank refuses fails with the bank's reason and is told once per run and
    // kind: the second failed read adds no box, the first failed save adds its own.
    void aBadStatementIsToldOncePerKind_data() {
        QTest::addColumn<bool>("isRead");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("binds");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read of a missing table") << true << QStringLiteral("SELECT x FROM no_such_table")
                                                 << QVariantList() << QStringLiteral("no such table");
        QTest::newRow("read that does not parse")
            << true << QStringLiteral("SELEC tips_text FROM TQB_TIPS_INFO") << QVariantList()
            << QStringLiteral("syntax error");
        QTest::newRow("write of a missing column")
            << false << QStringLiteral("UPDATE TQB_TIPS_INFO SET no_column = ?") << QVariantList{1}
            << QStringLiteral("no such column");
        // SQLite refuses text that cannot become a number in an integer key and calls it a
        // datatype mismatch.
        QTest::newRow("write against a constraint")
            << false << QStringLiteral("INSERT INTO TQB_TIPS_INFO (tips_id, tips_text) VALUES (?, ?)")
            << QVariantList{QStringLiteral("not a number"), QStringLiteral("t")}
            << QStringLiteral("mismatch");
    }
    // Runs the same bad statement twice, then one of the other kind, then one after reopening the
    // bank, and follows told through the sizes 1, 1, 2 and 3.
    void aBadStatementIsToldOncePerKind() {
        QFETCH(bool, isRead);
        QFETCH(QString, sql);
        QFETCH(QVariantList, binds);
        QFETCH(QString, reason);
        Statement failed = isRead ? Statement::read(sql, binds) : Statement::write(sql, binds);
        QVERIFY(!failed.ok());
        QVERIFY2(failed.error().text().contains(reason), qPrintable(failed.error().text()));
        // A failed statement has no rows, so asking for one must simply return false.
        QVERIFY(!failed.next());
        QCOMPARE(told.size(), 1);
        if (isRead)
            QCOMPARE(told.first(), readBox(failed.error().text().trimmed()));
        else
            QVERIFY(isWriteBox(told.first()) && told.first().contains(reason));

        // The same kind again: logged only.
        QVERIFY(!(isRead ? Statement::read(sql, binds) : Statement::write(sql, binds)).ok());
        QCOMPARE(told.size(), 1);
        // The other kind has its own box.
        QVERIFY(!(isRead ? Statement::write(QStringLiteral("DELETE FROM no_such_table"))
                         : Statement::read(QStringLiteral("SELECT * FROM no_such_table")))
                     .ok());
        QCOMPARE(told.size(), 2);
        // The second message is of the opposite kind: a write box when the row began with a read,
        // and a read box when it began with a write.
        QCOMPARE(isWriteBox(told.last()), isRead);
        QVERIFY(told.last().contains(QLatin1String("no such table")));
        // A new run tells again.
        bank.reset();
        // Emptied first because reset(new OpenBank) alone would build the new bank before
        // destroying the old one, leaving two alive at once.
        bank.reset(new OpenBank);
        QVERIFY(!Statement::read(QStringLiteral("SELECT * FROM no_such_table")).ok());
        QCOMPARE(told.size(), 3);
    }

    // Another program holding the bank: reads, writes and transactions fail as locked, each
    // kind told once, nothing half-written; once it lets go everything works again.
    void aLockedBankRefusesAndRecovers() {
        waitBriefly();
        // An exclusive lock held by the second connection keeps out readers as well as writers, so
        // even the count below is refused.
        QVERIFY(bank->rows().exec(QStringLiteral("BEGIN EXCLUSIVE")));
        Statement read = Statement::read(QStringLiteral("SELECT count(*) FROM TQB_TIPS_INFO"));
        QVERIFY(!read.ok());
        QVERIFY2(read.error().text().contains(QLatin1String("locked")), qPrintable(read.error().text()));
        QVERIFY(!addTip(1));
        // The third failure, but the second of the write kind after addTip(1), so told stays at
        // two entries.
        const QSqlError error = Statement::transaction([] { return addTip(2) && addTip(3); });
        QVERIFY(error.isValid());
        QVERIFY(error.text().contains(QLatin1String("locked")));
        QCOMPARE(told.size(), 2);
        QVERIFY(told.first().startsWith(readBox(QString())));
        QVERIFY(isWriteBox(told.last()));
        QVERIFY(bank->rows().exec(QStringLiteral("COMMIT")));

        // None of tips 1, 2 and 3 got in while the bank was locked. The same transaction then
        // succeeds and leaves two.
        QCOMPARE(tips(), 0);
        QVERIFY(!Statement::transaction([] { return addTip(2) && addTip(3); }).isValid());
        QCOMPARE(tips(), 2);
        QCOMPARE(told.size(), 2);
    }

    // A transaction that fails anywhere leaves nothing of itself, is told once, returns the
    // reason, and leaves the connection ready for the next one.
    void aFailedTransactionIsRolledBack_data() {
        QTest::addColumn<QString>("trigger");
        // With stops set, each statement succeeds but the function still returns false, so the
        // reason must come from the transaction itself.
        QTest::addColumn<bool>("stops");
        QTest::addColumn<bool>("readerHolds");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a later statement refused")
            << QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON TQB_TIPS_INFO WHEN NEW.tips_id = 3 "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END")
            << false << false << QStringLiteral("refused");
        // The bank has undone it already: the ROLLBACK after it finds nothing to undo.
        QTest::newRow("undone by the bank")
            << QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON TQB_TIPS_INFO WHEN NEW.tips_id = 3 "
                              "BEGIN SELECT RAISE(ROLLBACK, 'undone'); END")
            << false << false << QStringLiteral("undone");
        QTest::newRow("stopped without a failed statement")
            << QString() << true << false << QStringLiteral("the change stopped");
        // Another connection's read lock lets the changes be made but blocks the commit, so this
        // failure appears at the last step.
        QTest::newRow("commit refused while another reads")
            << QString() << false << true << QStringLiteral("locked");
    }
    void aFailedTransactionIsRolledBack() {
        QFETCH(QString, trigger);
        QFETCH(bool, stops);
        QFETCH(bool, readerHolds);
        QFETCH(QString, reason);
        waitBriefly();
        // Committed beforehand, so there is a row whose text shows whether the UPDATE below was
        // undone.
        QVERIFY(addTip(1));
        if (!trigger.isEmpty())
            QVERIFY(bank->rows().exec(trigger));
        if (readerHolds) {
            // A plain BEGIN takes no lock; the SELECT after it does, and the lock is kept until
            // the COMMIT.
            QVERIFY(bank->rows().exec(QStringLiteral("BEGIN")));
            QVERIFY(bank->rows().value(QStringLiteral("SELECT count(*) FROM TQB_TIPS_INFO")).isValid());
        }
        // && stops at the first failure. With a trigger the UPDATE and tip 2 go through and tip 3
        // is refused, so there is real work to undo.
        const QSqlError error = Statement::transaction([&] {
            return Statement::write(QStringLiteral("UPDATE TQB_TIPS_INFO SET tips_text = 'changed'")).ok() &&
                   addTip(2) && addTip(3) && !stops;
        });
        // The reader lets go before the checks, since the later transaction needs the lock free to
        // commit.
        if (readerHolds)
            QVERIFY(bank->rows().exec(QStringLiteral("COMMIT")));
        QVERIFY(error.isValid());
        QVERIFY2(error.text().contains(reason), qPrintable(error.text()));
        // When the trigger has already rolled everything back, a ROLLBACK with nothing to undo
        // must not be reported as a second failure.
        QVERIFY2(!error.text().contains(QLatin1String("undoing it failed")), qPrintable(error.text()));
        QCOMPARE(told.size(), 1);
        QVERIFY(isWriteBox(told.first()) && told.first().contains(reason));
        // One tip left and its text still "tip 1": the inserts and the UPDATE are both gone.
        QCOMPARE(tips(), 1);
        QCOMPARE(bank->rows().value(QStringLiteral("SELECT tips_text FROM TQB_TIPS_INFO")).toString(),
                 QStringLiteral("tip 1"));

        // IF EXISTS because two of the four rows create no trigger. The transaction that follows
        // would fail if the earlier one had been left open.
        QVERIFY(bank->rows().exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse")));
        QVERIFY(!Statement::transaction([] { return addTip(2) && addTip(3); }).isValid());
        QCOMPARE(tips(), 3);
        QCOMPARE(told.size(), 1);
    }

    // A transaction started inside another is part of it: its failure undoes the outer one.
    void anInnerTransactionJoinsTheOuter() {
        // The second addTip(2) breaks the unique id, so the inner call returns an error and the
        // outer function false. Tip 1 goes as well, and the two failing levels give one message.
        const QSqlError error = Statement::transaction([] {
            return addTip(1) && !Statement::transaction([] { return addTip(2) && addTip(2); }).isValid();
        });
        QVERIFY(error.text().contains(QLatin1String("UNIQUE")));
        QCOMPARE(tips(), 0);
        QCOMPARE(told.size(), 1);
    }

    // Every writer of a student's answer stores "not answered" the same way, as NULL, whether the
    // page held a null or an empty text.
    void notAnsweredIsStoredAsNull_data() {
        QTest::addColumn<int>("writer");
        QTest::addColumn<QString>("empty");
        // The position in this list is the writer number that the switch in the test acts on, so
        // both must keep the same order.
        const char* writers[] = {"section page", "essay page", "ten-question page", "quiz attempt",
                                 "quiz withdrawal"};
        for (int w = 0; w < 5; ++w) {
            QTest::addRow("%s, null text", writers[w]) << w << QString();
            QTest::addRow("%s, empty text", writers[w]) << w << QStringLiteral("");
        }
    }
    void notAnsweredIsStoredAsNull() {
        QFETCH(int, writer);
        QFETCH(QString, empty);
        bank->rows().addMockTest(1, QStringLiteral("Test"));
        Question q;
        q.q_from = 1;
        q.q_no = 2;
        q.typeCode = QStringLiteral("V1");
        // The question starts out answered "A", so a NULL found at the end was put there by the
        // writer under test.
        q.q_y_ans = QStringLiteral("A");
        const int id = bank->rows().addQuestion(q);
        PracticeLog::Attempt attempt;
        attempt.qId = id;
        attempt.when = QDateTime::currentDateTime();
        // Differs from storedAnswer on purpose: the column must take the stored answer, not this
        // one.
        attempt.answer = QStringLiteral("B");
        attempt.storedAnswer = empty;
        switch (writer) {
        case 0:
            QVERIFY(MockTestStore::saveSection(1, 2, empty, 0, 0));
            break;
        case 1:
            QVERIFY(MockTestStore::saveEssay(1, 2, empty, 0));
            break;
        case 2:
            QVERIFY(QuestionStore::saveAnswer(1, 2, empty));
            break;
        case 3:
            QVERIFY(PracticeLog::write(attempt));
            break;
        case 4:
            // Stores "B" first, so that withdrawing the attempt has an answer to replace with the
            // earlier, unanswered state.
            attempt.storedAnswer = QStringLiteral("B");
            QVERIFY(PracticeLog::write(attempt));
            attempt.storedAnswer = empty;
            QVERIFY(PracticeLog::withdraw({attempt}));
            break;
        }
        // typeof gives "null" for NULL and "text" for an empty string, two cases that look alike
        // once converted to QString.
        QCOMPARE(bank->rows().value(
                     QStringLiteral("SELECT typeof(q_y_ans) FROM TQB_QUESTION_INFO WHERE q_id = ?"), {id}),
                 QVariant(QStringLiteral("null")));
        QVERIFY(told.isEmpty());
    }

    // A bank that cannot open has said so; the reads and saves that then fail add no box.
    void aBankThatCannotOpenTellsNoFailedRead() {
        // The bank is closed before its file is overwritten; opening with WriteOnly discards the
        // database that init created.
        bank.reset();
        QFile garbage(Database::bankFolder() + QStringLiteral(DATABASE_NAME));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(4096, 'g'));
        garbage.close();
        QVERIFY(!Database::instance()->isOpen());
        QCOMPARE(told, QStringList{QStringLiteral(DB_OPEN_ERROR)});
        // A read, a write and a transaction all fail here, yet told keeps its single entry about
        // the opening.
        QVERIFY(!Statement::read(QStringLiteral("SELECT count(*) FROM TQB_TIPS_INFO")).ok());
        QVERIFY(!addTip(1));
        QVERIFY(Statement::transaction([] { return addTip(1); }).isValid());
        QCOMPARE(told.size(), 1);
        // instance() was used here without an OpenBank, and cleanup finds bank already empty, so
        // the test releases the database itself.
        Database::release();
    }
};

QTEST_GUILESS_MAIN(TestStatement)
#include "tst_statement.moc"
