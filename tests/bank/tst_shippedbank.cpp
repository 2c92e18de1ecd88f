/*
 * Checks the question bank as the program opens it: column positions, the layout of each mock
 * test, the stored row order, agreement with the source text files, and the figures its texts
 * refer to. QTest runs initTestCase first, which clears the bank folder and opens the database,
 * and cleanupTestCase last, which releases it. The tests between share that open bank through the
 * default SQL connection, either with raw SQL or through QuestionStore, and only read from it.
 */
#include "BankSource.h"
#include "Database.h"
#include "GreTestCore.h"
#include "QuestionStore.h"

#include <QDir>
#include <QImageReader>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

// The bank the build put into the program's resources, opened the way the program opens it.
class TestShippedBank : public QObject {
    Q_OBJECT
private:
    // Relies on SELECT * giving columns in table order, and on the record being known even when
    // the table has no rows. A table name can't be a bound value, so it is pasted into the SQL;
    // pass literal names only.
    static QStringList columnsOf(const QString& table) {
        QSqlQuery query(QStringLiteral("SELECT * FROM %1").arg(table));
        QStringList names;
        for (int i = 0; i < query.record().count(); ++i)
            names << query.record().fieldName(i);
        return names;
    }
    // Binds fill the question marks in list order. A query that fails gives an empty list, just
    // like one that matches nothing, so a caller that needs rows has to check the size.
    static QList<QVariantList> rows(const QString& sql, const QVariantList& binds = {}) {
        QSqlQuery query;
        query.prepare(sql);
        for (const QVariant& v : binds)
            query.addBindValue(v);
        QList<QVariantList> result;
        if (!query.exec())
            return result;
        while (query.next()) {
            QVariantList row;
            for (int i = 0; i < query.record().count(); ++i)
                row << query.value(i);
            result << row;
        }
        return result;
    }

private slots:
    void initTestCase() {
        GreTest::initStorage();
        // Must come before the first Database::instance() call, so that a bank left in the folder
        // by an earlier run is not the one tested.
        QDir(Database::bankFolder()).removeRecursively();
        QVERIFY(Database::instance()->isOpen());
    }
    void cleanupTestCase() { Database::release(); }

    void tablesHaveTheirColumnPositions() {
        // The lists are compared in order, so a moved, added or renamed column fails. Counting
        // from 0, q_option_a is at 7 and q_ans at 15.
        QCOMPARE(
            columnsOf(QStringLiteral("TQB_QUESTION_INFO")),
            QString(
                "q_id q_no q_from q_type q_stem q_tips q_passage q_option_a q_option_b q_option_c q_option_d "
                "q_option_e q_option_f q_option_g q_option_h q_ans q_explanation q_y_ans q_mark collect "
                "q_level q_note")
                .split(' '));
        QCOMPARE(columnsOf(QStringLiteral("TQB_PASSAGE_INFO")), QString("p_id p_text p_heading").split(' '));
        // Only the first five positions are fixed here; later columns such as mode are read by
        // name.
        QCOMPARE(columnsOf(QStringLiteral("TQB_MOCK_TEST_INFO")).mid(0, 5),
                 QString("mock_test_id mock_test_name mock_test_last_session mock_test_last_step "
                         "mock_test_last_second")
                     .split(' '));
        QCOMPARE(columnsOf(QStringLiteral("TQB_TIPS_INFO")), QString("tips_id tips_text").split(' '));
        QCOMPARE(columnsOf(QStringLiteral("TQB_RECORD_INFO")), QString("q_id q_date q_answer").split(' '));
        const QList<QVariantList> software = rows(QStringLiteral("SELECT * FROM SoftwareInfo"));
        // A failed QCOMPARE leaves the test function, so first() below is never called on an empty
        // list.
        QCOMPARE(software.size(), 1);
        QCOMPARE(software.first().at(0).toString(), QStringLiteral(SOFTWARE_VERSION));
        QCOMPARE(software.first().at(1).toString(), QString());
        QCOMPARE(rows(QStringLiteral("SELECT tips_id FROM TQB_TIPS_INFO")).size(), 5);
        QCOMPARE(rows(QStringLiteral("SELECT * FROM QUESTION_TYPE_INFO")).size(), 8);
    }

    void mockTestsFollowTheLayout() {
        const QList<QVariantList> tests =
            rows(QStringLiteral("SELECT mock_test_id, mock_test_last_session, mock_test_last_step, mode "
                                "FROM TQB_MOCK_TEST_INFO ORDER BY mock_test_order"));
        QVERIFY(!tests.isEmpty());
        for (const QVariantList& test : tests) {
            const int id = test.at(0).toInt();
            // A shipped test has not been started: session 0, step 0, mode -1. The outer
            // parentheses keep the commas inside the braces from splitting the macro's arguments.
            QCOMPARE((QVariantList{test.at(1).toInt(), test.at(2).toInt(), test.at(3).toInt()}),
                     (QVariantList{0, 0, -1}));
            const QVector<Question> all = QuestionStore::loadRange(id, 1, 55).value;
            QCOMPARE(all.size(), 55);
            for (int i = 0; i < all.size(); ++i) {
                QCOMPARE(all.at(i).q_no, i + 1);
                const QChar kind = all.at(i).typeCode.at(0);
                // Question 1 is W, 2 to 13 are V, 14 to 25 are M, 26 to 40 are V and 41 to 55 are
                // M. Only the first letter of the type code is compared.
                const bool verbal = (i + 1 >= 2 && i + 1 <= 13) || (i + 1 >= 26 && i + 1 <= 40);
                QCOMPARE(kind, i == 0 ? QLatin1Char('W') : verbal ? QLatin1Char('V') : QLatin1Char('M'));
            }
            // A range is read without a sort: the i-th row is q_no start + i.
            const QVector<Question> quant = QuestionStore::loadRange(id, 14, 12).value;
            // Start 14 with count 12 must end at 14 + 12 - 1 = 25, the last question of the first
            // M block.
            QCOMPARE(quant.size(), 12);
            QCOMPARE(quant.first().q_no, 14);
            QCOMPARE(quant.last().q_no, 25);
        }
    }

    void everySetIsStoredInQuestionOrder() {
        for (const QVariantList& from :
             rows(QStringLiteral("SELECT DISTINCT q_from FROM TQB_QUESTION_INFO"))) {
            // There is no ORDER BY on purpose: the order the rows come back in is what is tested.
            // Rows numbered 1, 3, 2 fail at the second one, and so does a gap or a duplicate.
            const QList<QVariantList> numbers =
                rows(QStringLiteral("SELECT q_no FROM TQB_QUESTION_INFO WHERE q_from = ?"), {from.at(0)});
            for (int i = 0; i < numbers.size(); ++i)
                QCOMPARE(numbers.at(i).at(0).toInt(), i + 1);
        }
    }

    void rowsHoldWhatTheSourcesSay() {
        BankSource sources;
        sources.setContentRulesRefuse(GRE_BANK_CONTENT_RULES);
        const QDir dir(GreTest::sourceDir() + QStringLiteral("/bank/content"));
        for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files))
            sources.addFile(dir.filePath(name));
        // All files are added before the check, and its errors become the failure message, one per
        // line.
        QVERIFY2(sources.check(), qPrintable(sources.errors().join('\n')));
        // The loop below walks the sources only, so a surplus row in the bank would show up just
        // in this count.
        QCOMPARE(rows(QStringLiteral("SELECT q_id FROM TQB_QUESTION_INFO")).size(),
                 sources.questions().size());
        for (const BankSource::Entry& e : sources.questions()) {
            const Question& want = e.question;
            const Question got = QuestionStore::loadById(want.q_id);
            // Names the source file and question in the failure message, since the failed
            // expression alone would not tell which entry differs.
            const QString where = QStringLiteral("%1 question %2").arg(e.file).arg(want.q_no);
            QVERIFY2(got.q_no == want.q_no && got.q_from == want.q_from && got.typeCode == want.typeCode,
                     qPrintable(where));
            QVERIFY2(got.stem == want.stem && got.tips == want.tips && got.passageId == want.passageId,
                     qPrintable(where));
            for (int i = 0; i < 8; ++i)
                QVERIFY2(got.options[i] == want.options[i], qPrintable(where));
            QVERIFY2(got.q_ans == want.q_ans && got.explanation == want.explanation, qPrintable(where));
            QVERIFY2(got.marked == want.marked && got.q_level == want.q_level, qPrintable(where));
            // These two fields are compared with empty, not with the source: the shipped bank must
            // hold no answer or note of a user.
            QVERIFY2(got.q_y_ans.isEmpty() && got.q_note.isEmpty(), qPrintable(where));
        }
    }

    void figuresAreResources() {
        QString texts;
        const QList<QVariantList> all = rows(QStringLiteral("SELECT * FROM TQB_QUESTION_INFO")) +
                                        rows(QStringLiteral("SELECT * FROM TQB_PASSAGE_INFO"));
        for (const QVariantList& row : all) {
            for (const QVariant& value : row)
                texts += value.toString();
        }
        // Captures the resource path alone, for example :/t/3/a.jpg. The name part can't cross a
        // quote, so two images in one text give two matches.
        static const QRegularExpression image(QStringLiteral("<img src=\"(:/t/\\d+/[^\"]+\\.jpg)\""));
        QStringList found;
        for (QRegularExpressionMatchIterator it = image.globalMatch(texts); it.hasNext();)
            found << it.next().captured(1);
        // Without a match the loop below would check nothing and still pass.
        QVERIFY(!found.isEmpty());
        for (const QString& path : qAsConst(found)) {
            QImageReader reader(path);
            // Recognising the format is not enough; read() decodes the picture, so a missing or
            // undecodable resource fails with its path.
            QVERIFY2(reader.format() == "jpeg" && !reader.read().isNull(), qPrintable(path));
        }
    }
};

// The moc include has to follow because the Q_OBJECT class is defined in this .cpp and not in a
// header.
QTEST_MAIN(TestShippedBank)
#include "tst_shippedbank.moc"
