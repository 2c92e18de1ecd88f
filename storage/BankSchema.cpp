/*
 * Holds the SQL that builds an empty question bank and derives from the same text the tables and
 * columns a stored bank must have. Each list is built on its first call and then kept; the table
 * map calls createStatements, which calls addedIndexes. When a bank opens, Database checks it
 * against the map and, if it is writable, runs the added indexes on it.
 */
#include "BankSchema.h"

namespace BankSchema {

// Order matters: an index can be created only after its table. A column added here is also
// demanded of banks already stored, and Database closes a bank that lacks it.
const QStringList& createStatements() {
    static const QStringList statements = {
        QStringLiteral(
            "CREATE TABLE TQB_QUESTION_INFO (q_id INTEGER PRIMARY KEY, q_no INTEGER, q_from INTEGER, "
            "q_type TEXT, q_stem TEXT, q_tips TEXT, q_passage INTEGER, q_option_a TEXT, "
            "q_option_b TEXT, q_option_c TEXT, q_option_d TEXT, q_option_e TEXT, q_option_f TEXT, "
            "q_option_g TEXT, q_option_h TEXT, q_ans TEXT, q_explanation TEXT, q_y_ans TEXT, "
            "q_mark INTEGER DEFAULT 0, collect INTEGER DEFAULT 0, q_level INTEGER DEFAULT 0, "
            "q_note TEXT)"),
        QStringLiteral("CREATE INDEX idx_question_from ON TQB_QUESTION_INFO (q_from, q_no)"),
        QStringLiteral(
            "CREATE TABLE TQB_PASSAGE_INFO (p_id INTEGER PRIMARY KEY, p_text TEXT, p_heading TEXT)"),
        QStringLiteral(
            "CREATE TABLE TQB_MOCK_TEST_INFO (mock_test_id INTEGER PRIMARY KEY, mock_test_name TEXT, "
            "mock_test_last_session INTEGER DEFAULT 0, mock_test_last_step INTEGER DEFAULT 0, "
            "mock_test_last_second INTEGER DEFAULT 0, mock_test_remark TEXT, "
            "mock_test_flag INTEGER DEFAULT 0, mode INTEGER DEFAULT -1, mock_test_order INTEGER)"),
        QStringLiteral("CREATE TABLE TQB_TIPS_INFO (tips_id INTEGER PRIMARY KEY, tips_text TEXT)"),
        QStringLiteral("CREATE TABLE TQB_RECORD_INFO (q_id INTEGER, q_date TEXT, q_answer TEXT)"),
        QStringLiteral("CREATE TABLE SoftwareInfo (currentVersion TEXT, passVersion TEXT)"),
        addedIndexes().at(0),
        addedIndexes().at(1),
        QStringLiteral("CREATE TABLE QUESTION_TYPE_INFO (question_type_id INTEGER PRIMARY KEY, "
                       "question_type_name TEXT, group_1 INTEGER DEFAULT 0, group_2 INTEGER DEFAULT 0, "
                       "group_3 INTEGER DEFAULT 0, group_4 INTEGER DEFAULT 0, group_5 INTEGER DEFAULT 0)"),
    };
    return statements;
}

// createStatements picks these by position, so a further entry must be listed there as well.
const QStringList& addedIndexes() {
    static const QStringList statements = {
        // The answer log is listed newest first.
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_record_date ON TQB_RECORD_INFO (q_date)"),
        // The practice set-up counts and judges a pool's questions from this index alone.
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_question_offer ON TQB_QUESTION_INFO (q_from, q_level, "
                       "q_y_ans, q_passage, q_type, q_ans)"),
    };
    return statements;
}

const QMap<QString, QStringList>& tables() {
    static const QMap<QString, QStringList> result = [] {
        // Read by plain text search: the bank opens at start, and a regular expression
        // would load its engine for this alone.
        QMap<QString, QStringList> out;
        const QString create = QStringLiteral("CREATE TABLE ");
        for (const QString& sql : createStatements()) {
            const int open = sql.indexOf(QLatin1Char('('));
            // Index statements fail the prefix test and are skipped.
            if (!sql.startsWith(create) || open < 0 || !sql.endsWith(QLatin1Char(')')))
                continue;
            QStringList columns;
            // Splits at every comma and keeps the first word, so "mode INTEGER DEFAULT -1" gives
            // "mode". A definition with a comma inside, such as a two-column key, would yield
            // false column names.
            for (const QString& column : sql.mid(open + 1, sql.size() - open - 2).split(QLatin1Char(',')))
                columns << column.trimmed().section(QLatin1Char(' '), 0, 0);
            // For SoftwareInfo, open is 26: the 13 characters from position 13 are the name and
            // one space, which is trimmed.
            out.insert(sql.mid(create.size(), open - create.size()).trimmed(), columns);
        }
        return out;
    }();
    return result;
}

} // namespace BankSchema
