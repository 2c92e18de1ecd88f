/*
 * Fills a copy of the question bank with enough rows to time the program under load, working in
 * SQL on Qt's default database connection. useDataHome() has to come first, then fill(), which
 * puts one transaction around fillRows() and commits or rolls back the whole. The steps of
 * fillRows() depend on their order: grow the pool, grow the rest, add essays, mark the notebook,
 * answer the pool, write the log. Errors travel as a thrown Failed from run() and fillRows() up to
 * fill(), which turns them into a message and false.
 */
#include "BenchBank.h"

#include "Common.h"
#include "Database.h"
#include "EssayForm.h"
#include "PracticeSelection.h"
#include "StoredAnswer.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cstdio>

namespace BenchBank {

namespace {

// Carries the text of a failed statement out of the nested helpers, so that they need no error
// returns; fill() catches it while the transaction is open and rolls back.
struct Failed {
    QString what;
};

// Binds go to the ? marks by position, so the list must follow their order in the finished SQL
// text, those in a select list first. A SELECT comes back before its first row: call next() before
// reading.
QSqlQuery run(const QString& sql, const QVariantList& binds = {}) {
    QSqlQuery query;
    if (!query.prepare(sql))
        throw Failed{sql + QStringLiteral(": ") + query.lastError().text()};
    for (const QVariant& bind : binds)
        query.addBindValue(bind);
    if (!query.exec())
        throw Failed{sql + QStringLiteral(": ") + query.lastError().text()};
    return query;
}

// Reads the first column of the first row, so it serves MAX and MIN as well as COUNT. NULL, as MAX
// gives when no row matches, becomes 0.
int count(const QString& sql, const QVariantList& binds = {}) {
    QSqlQuery query = run(sql, binds);
    return query.next() ? query.value(0).toInt() : 0;
}

// Serves as the insert list and, with q_no or q_passage shifted, as the select list, so the two
// match by position. q_id is left out, so copies do not repeat their source's. The replacements
// below search with the comma, which keeps q_note out of it.
const QString Columns = QStringLiteral(
    "q_no, q_from, q_type, q_stem, q_tips, q_passage, q_option_a, q_option_b, q_option_c, q_option_d, "
    "q_option_e, q_option_f, q_option_g, q_option_h, q_ans, q_explanation, q_y_ans, q_mark, collect, "
    "q_level, q_note");

// Adds copies of the rows of q_from, numbered after the last, until it holds `wanted` rows.
void growSource(int qFrom, int wanted) {
    const int have =
        count(QStringLiteral("SELECT COUNT(*) FROM TQB_QUESTION_INFO WHERE q_from = ?"), {qFrom});
    // With no rows there is nothing to copy, and the loop below would never end.
    if (have == 0 || have >= wanted)
        return;
    // A pass can at most double the rows, and the LIMIT trims the last one: 300 rows with 940
    // wanted go to 600, then to 940.
    for (int rows = have; rows < wanted;) {
        const int last =
            count(QStringLiteral("SELECT MAX(q_no) FROM TQB_QUESTION_INFO WHERE q_from = ?"), {qFrom});
        QString select = Columns;
        select.replace(QStringLiteral("q_no,"), QStringLiteral("q_no + ?,"));
        // Adding the highest number to the copies puts them behind it: with last = 300, number 1
        // becomes 301.
        run(QStringLiteral(
                "INSERT INTO TQB_QUESTION_INFO (%1) SELECT %2 FROM TQB_QUESTION_INFO WHERE q_from = ? "
                "AND q_no <= ? ORDER BY q_no LIMIT ?")
                .arg(Columns, select),
            {last, qFrom, last, wanted - rows});
        rows = count(QStringLiteral("SELECT COUNT(*) FROM TQB_QUESTION_INFO WHERE q_from = ?"), {qFrom});
    }
}

// Adds copies of whole passages of a passage type, each under a new passage id, until
// it holds `wanted` rows.
void growPassages(int qFrom, int wanted) {
    const QString rowsOf = QStringLiteral("SELECT COUNT(*) FROM TQB_QUESTION_INFO WHERE q_from = ?");
    const QString firstPassages = QStringLiteral(
        "SELECT DISTINCT q_passage FROM TQB_QUESTION_INFO WHERE q_from = ? ORDER BY q_passage LIMIT ?");
    QString select = Columns;
    select.replace(QStringLiteral("q_no,"), QStringLiteral("q_no + ?,"));
    select.replace(QStringLiteral("q_passage,"), QStringLiteral("q_passage + ?,"));
    // rows > 0 ends the loop at once for an empty source. Whole passages are copied, so the final
    // count can pass `wanted` a little.
    for (int rows = count(rowsOf, {qFrom}); rows > 0 && rows < wanted; rows = count(rowsOf, {qFrom})) {
        const int passages =
            count(QStringLiteral("SELECT COUNT(DISTINCT q_passage) FROM TQB_QUESTION_INFO WHERE q_from = ?"),
                  {qFrom});
        const int perPassage = std::max(1, rows / std::max(1, passages));
        // Rounds the missing rows up to whole passages of average size. With 600 rows in 200
        // passages and 940 wanted, perPassage is 3 and (340 + 2) / 3 gives 114 passages.
        const int copied = std::min(passages, (wanted - rows + perPassage - 1) / perPassage);
        // The copies take the ids after the last passage.
        const int offset =
            count(QStringLiteral("SELECT MAX(p_id) + 1 FROM TQB_PASSAGE_INFO")) -
            count(QStringLiteral("SELECT MIN(q_passage) FROM TQB_QUESTION_INFO WHERE q_from = ?"), {qFrom});
        const int last =
            count(QStringLiteral("SELECT MAX(q_no) FROM TQB_QUESTION_INFO WHERE q_from = ?"), {qFrom});
        // The same offset goes to p_id here and to q_passage below, which keeps the copied
        // questions on their copied passages. With a highest p_id of 500 and a lowest q_passage of
        // 120 it is 381, so passage 120 becomes 501.
        run(QStringLiteral("INSERT INTO TQB_PASSAGE_INFO (p_id, p_text, p_heading) SELECT p_id + ?, p_text, "
                           "p_heading FROM TQB_PASSAGE_INFO WHERE p_id IN (%1)")
                .arg(firstPassages),
            {offset, qFrom, copied});
        // The binds follow the text: the two shifts, the outer q_from, then q_from and LIMIT of
        // the subquery.
        run(QStringLiteral(
                "INSERT INTO TQB_QUESTION_INFO (%1) SELECT %2 FROM TQB_QUESTION_INFO WHERE q_from = ? "
                "AND q_passage IN (%3) ORDER BY q_no")
                .arg(Columns, select, firstPassages),
            {last, offset, qFrom, qFrom, copied});
    }
}

QString longEssay(int words) {
    static const QStringList vocabulary = {
        QStringLiteral("the"),         QStringLiteral("argument"), QStringLiteral("claims"),
        QStringLiteral("that"),        QStringLiteral("evidence"), QStringLiteral("suggests"),
        QStringLiteral("however"),     QStringLiteral("students"), QStringLiteral("should"),
        QStringLiteral("consider"),    QStringLiteral("whether"),  QStringLiteral("society's"),
        QStringLiteral("assumptions"), QStringLiteral("remain"),   QStringLiteral("reasonable.")};
    QString text;
    for (int i = 0; i < words; ++i) {
        text += vocabulary.at(i % vocabulary.size());
        // Ends a line after 90 words: i = 89 and i = 179 get a newline.
        text += (i % 90 == 89) ? QStringLiteral("\n") : QStringLiteral(" ");
    }
    return text;
}

constexpr int EssayCopies = 30;

void fillRows(int scale) {
    using namespace PracticeSelection;
    // The pool: every type grown, the passage types by whole passages.
    for (int type = 0; type < TypeCount; ++type) {
        // growSource() leaves q_passage as it is, so for a passage type it would pile the copies
        // onto the old passages.
        if (isPassageType(type))
            growPassages(sourceCode(Pool, type), PoolTypeRows * scale);
        else
            growSource(sourceCode(Pool, type), PoolTypeRows * scale);
    }
    const int singleTypes[] = {MA, MC, NE, QC, TC, SE};

    // The notebook: every question of both pools can be collected; grow pool 0 when the bank is smaller.
    int total = count(QStringLiteral("SELECT COUNT(*) FROM TQB_QUESTION_INFO"));
    // One type with rows is enough, as growSource() adds the whole shortfall and the next turn
    // breaks off. An empty type adds nothing, and the next one is tried.
    for (int type : singleTypes) {
        if (total >= NotebookRows + 100)
            break;
        const int qFrom = sourceCode(0, type);
        const int have =
            count(QStringLiteral("SELECT COUNT(*) FROM TQB_QUESTION_INFO WHERE q_from = ?"), {qFrom});
        // With 3900 rows in all and 120 of this type, the target is 120 + 200 = 320, which brings
        // the total to 4100.
        growSource(qFrom, have + (NotebookRows + 100 - total));
        total = count(QStringLiteral("SELECT COUNT(*) FROM TQB_QUESTION_INFO"));
    }

    // Essays: copies of the tests' essays numbered past their tests' questions, which no
    // test reads.
    const QString essay = QStringLiteral("q_type NOT LIKE 'V%' AND q_type NOT LIKE 'M%'");
    QString copy = Columns;
    copy.replace(QStringLiteral("q_no,"), QStringLiteral("q_no + ?,"));
    // The limit q_no < 1000 keeps the copies of earlier rounds out; without it the essays would
    // double with each round. Round 3 turns number 12 into 3012.
    for (int k = 1; k <= EssayCopies; ++k)
        run(QStringLiteral("INSERT INTO TQB_QUESTION_INFO (%1) SELECT %2 FROM TQB_QUESTION_INFO WHERE %3 AND "
                           "q_no < 1000")
                .arg(Columns, copy, essay),
            {1000 * k});

    // Essays first, with a long answer of the student's and a long sample, then the others by id.
    run(QStringLiteral(
            "UPDATE TQB_QUESTION_INFO SET collect = 1, q_y_ans = ?, q_ans = ? || COALESCE(q_ans, '') "
            "WHERE %1")
            .arg(essay),
        {EssayForm::toStored(longEssay(600)), longEssay(400)});
    // Also counts rows that were in the notebook already, so the LIMIT below is what is still
    // missing: 400 counted leave 3600.
    const int essays = count(QStringLiteral("SELECT COUNT(*) FROM TQB_QUESTION_INFO WHERE collect = 1"));
    run(QStringLiteral(
            "UPDATE TQB_QUESTION_INFO SET collect = 1, q_y_ans = COALESCE(q_y_ans, 'A') WHERE q_id IN "
            "(SELECT q_id FROM TQB_QUESTION_INFO WHERE collect = 0 ORDER BY q_id LIMIT ?)"),
        {NotebookRows - essays});

    // The pool after weeks of practice: every other question answered, right and wrong in
    // turn; the rest unanswered.
    const int lower = Pool * 1000;
    // Must run after the notebook step, which writes 'A' where the answer is NULL; the pool's
    // answers are set anew here. Id 7 becomes NULL, id 8 gets the key, id 10 gets 'B' if the key
    // is 'A' and otherwise 'A'.
    run(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = CASE WHEN q_id % 2 = 1 THEN NULL "
                       "WHEN q_id % 4 = 0 THEN q_ans WHEN TRIM(q_ans) = 'A' THEN 'B' ELSE 'A' END "
                       "WHERE q_from >= ? AND q_from < ?"),
        {lower, lower + 1000});

    // The answer log: attempts at the answered questions, a minute apart.
    QVector<int> ids;
    // Runs parallel to ids: entry i of both belongs to one question.
    QStringList answers;
    {
        // The query lives in its own block, so the SELECT is closed before the inserts start.
        QSqlQuery pool =
            run(QStringLiteral("SELECT q_id, q_y_ans FROM TQB_QUESTION_INFO WHERE q_from >= ? AND "
                               "q_from < ? AND q_y_ans NOTNULL ORDER BY q_id"),
                {lower, lower + 1000});
        while (pool.next()) {
            ids << pool.value(QStringLiteral("q_id")).toInt();
            answers << pool.value(QStringLiteral("q_y_ans")).toString();
        }
    }
    // The log loop takes i modulo the list's size, which must not be 0. Throwing undoes the
    // earlier steps as well.
    if (ids.isEmpty())
        throw Failed{QStringLiteral("the pool holds no questions")};
    QSqlQuery log;
    // Prepared once for the whole log; run() would prepare the text anew for each row. After
    // exec(), addBindValue() starts again at the first mark.
    if (!log.prepare(QStringLiteral("INSERT INTO TQB_RECORD_INFO (q_id, q_date, q_answer) VALUES (?, ?, ?)")))
        throw Failed{log.lastError().text()};
    const QDateTime start(QDate(2026, 1, 5), QTime(9, 0));
    for (int i = 0; i < AnswerLogRows * scale; ++i) {
        // Goes round the answered questions until the log is full: with 1000 of them and 2500
        // rows, the first 500 get three attempts and the others two.
        log.addBindValue(ids.at(i % ids.size()));
        log.addBindValue(start.addSecs(60 * i).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        log.addBindValue(answers.at(i % ids.size()));
        if (!log.exec())
            throw Failed{log.lastError().text()};
    }
}

} // namespace

void useDataHome(const QString& dataHome) {
    // Changes the environment of the whole process, which child processes inherit too.
    qputenv("XDG_DATA_HOME", dataHome.toUtf8());
}

bool fill(int scale) {
    Database::prepareBankCopy();
    if (!Database::instance()->isOpen()) {
        std::fprintf(stderr, "bench: the bank copy does not open\n");
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database();
    // A QSqlQuery made without a database uses this same default connection, so what run() and the
    // log loop write belongs to the transaction. It also spares a commit per inserted row.
    db.transaction();
    try {
        // A scale of 0 or less counts as 1.
        fillRows(std::max(1, scale));
    } catch (const Failed& failure) {
        db.rollback();
        std::fprintf(stderr, "bench: filling the bank failed: %s\n", qPrintable(failure.what));
        return false;
    }
    if (!db.commit()) {
        std::fprintf(stderr, "bench: filling the bank failed: %s\n", qPrintable(db.lastError().text()));
        return false;
    }
    const int lower = Pool * 1000;
    std::printf(
        "bank: %d notebook rows (%d essays), %d answer-log rows, %d questions, pool %d: %d questions, %d "
        "unanswered\n",
        count(QStringLiteral("SELECT COUNT(*) FROM TQB_QUESTION_INFO WHERE collect = 1")),
        count(QStringLiteral("SELECT COUNT(*) FROM TQB_QUESTION_INFO WHERE collect = 1 AND q_type NOT "
                             "LIKE 'V%' AND q_type NOT LIKE 'M%'")),
        count(QStringLiteral("SELECT COUNT(*) FROM TQB_RECORD_INFO")),
        count(QStringLiteral("SELECT COUNT(*) FROM TQB_QUESTION_INFO")), Pool,
        count(QStringLiteral("SELECT COUNT(*) FROM TQB_QUESTION_INFO WHERE q_from >= ? AND q_from < ?"),
              {lower, lower + 1000}),
        count(QStringLiteral("SELECT COUNT(*) FROM TQB_QUESTION_INFO WHERE q_from >= ? AND q_from < ? AND ") +
                  StoredAnswer::unansweredCondition(),
              {lower, lower + 1000}));
    std::fflush(stdout);
    return true;
}

} // namespace BenchBank
