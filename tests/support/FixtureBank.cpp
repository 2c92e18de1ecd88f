/*
 * Creates a new encrypted question bank on disk and fills it with rows for tests. The constructor
 * replaces the file at the chosen path, creates the tables and stores the software version, so the
 * add helpers can be called right after it. The helpers send their SQL through exec(), which logs
 * a failure and goes on, while value() reads single results back. Question ids come from the
 * shared counter nextId.
 */
#include "FixtureBank.h"

#include "AppConfig.h"
#include "BankSchema.h"
#include "CipherFile.h"
#include "Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

FixtureBank::FixtureBank(const QString& path)
    : bankPath(path.isEmpty() ? Database::bankFolder() + QStringLiteral(DATABASE_NAME) : path),
      file(new CipherFile) {
    QDir().mkpath(QFileInfo(bankPath).absolutePath());
    // An old bank must go first, or the CREATE statements below would run against its tables and
    // rows.
    QFile::remove(bankPath);
    // Without an open bank no helper can work, so a failure here ends the whole test program.
    if (!file->open(bankPath, AppConfig::value(QStringLiteral("questionBankPassword")).toUtf8(), true))
        qFatal("fixture bank: %s", qPrintable(file->lastError()));
    for (const QString& sql : BankSchema::createStatements())
        exec(sql);
    setSoftwareInfo(QStringLiteral(SOFTWARE_VERSION));
}

// Defined here because the header only forward-declares CipherFile, and unique_ptr needs the
// complete type to delete it.
FixtureBank::~FixtureBank() = default;

bool FixtureBank::exec(const QString& sql, const QVariantList& binds) {
    const bool ok = file->exec(sql, binds);
    if (!ok)
        qWarning("fixture bank: %s: %s", qPrintable(sql), qPrintable(file->lastError()));
    return ok;
}

QVariant FixtureBank::value(const QString& sql, const QVariantList& binds) {
    QList<QVariantList> rows;
    // A failed query, no rows and a row without columns all give the same invalid QVariant, and no
    // warning is logged here.
    if (!file->exec(sql, binds, &rows) || rows.isEmpty() || rows.first().isEmpty())
        return QVariant();
    return rows.first().first();
}

static QVariant textOrNull(const QString& s) {
    return s.isEmpty() ? QVariant() : QVariant(s);
}

int FixtureBank::addQuestion(const Question& q, int collect) {
    const int id = q.q_id ? q.q_id : nextId;
    // Keeps nextId above every id used so far: after an explicit id 10 it is 11, and a later
    // explicit id 4 leaves it at 11.
    nextId = qMax(nextId, id + 1);
    // The INSERT names no columns, so the binds must follow the table's column order: 7 values
    // here, 8 options and 7 more values fill the 22 placeholders.
    QVariantList binds{id, q.q_no, q.q_from, q.typeCode, q.stem, q.tips, q.passageId};
    for (const QString& option : q.options)
        binds << option;
    binds << q.q_ans << q.explanation << textOrNull(q.q_y_ans) << q.marked << collect << q.q_level
          << q.q_note;
    exec(QStringLiteral("INSERT INTO TQB_QUESTION_INFO VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
         binds);
    return id;
}

int FixtureBank::addQuestion(int qFrom, int qNo, const QString& type, const QString& stem,
                             const QStringList& options, const QString& answer, int passage,
                             const QString& tips) {
    Question q;
    q.q_no = qNo;
    q.q_from = qFrom;
    q.typeCode = type;
    q.stem = stem;
    q.tips = tips;
    q.passageId = passage;
    // Options past the eighth are dropped; missing ones keep their default.
    for (int i = 0; i < options.size() && i < 8; ++i)
        q.options[i] = options.at(i);
    q.q_ans = answer;
    q.explanation = QStringLiteral("Explanation of %1.").arg(stem);
    // Spreads the levels over 1 to 4 by question number: number 4 gives 1, number 7 gives 4.
    q.q_level = 1 + qNo % 4;
    return addQuestion(q);
}

void FixtureBank::addPassage(int id, const QString& text, const QString& heading) {
    exec(QStringLiteral("INSERT INTO TQB_PASSAGE_INFO VALUES (?,?,?)"), {id, text, heading});
}

void FixtureBank::addMockTest(int id, const QString& name, int order) {
    exec(QStringLiteral(
             "INSERT INTO TQB_MOCK_TEST_INFO (mock_test_id, mock_test_name, mock_test_last_session, "
             "mock_test_last_step, mock_test_last_second, mode, mock_test_order) "
             "VALUES (?,?,0,0,0,-1,?)"),
         {id, name, order ? order : id});
}

void FixtureBank::addTip(int id, const QString& text) {
    exec(QStringLiteral("INSERT INTO TQB_TIPS_INFO VALUES (?,?)"), {id, text});
}

void FixtureBank::setSoftwareInfo(const QString& current, const QString& pass) {
    // The old row goes first, so the table holds one row however often this is called.
    exec(QStringLiteral("DELETE FROM SoftwareInfo"));
    exec(QStringLiteral("INSERT INTO SoftwareInfo VALUES (?,?)"), {current, pass});
}

void FixtureBank::addFullMockTest(int id, const QString& name) {
    addMockTest(id, name);
    addQuestion(id, 1, QStringLiteral("W1"), QStringLiteral("Essay prompt of test %1.").arg(id), {},
                QStringLiteral("Sample essay."));
    const QStringList five{QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma"),
                           QStringLiteral("delta"), QStringLiteral("epsilon")};
    for (int no = 2; no <= 55; ++no) {
        // Numbers 2-13 and 26-40 become V1 (12 + 15 = 27), and 14-25 and 41-55 become M3 (also
        // 27); with the essay that makes 55.
        const bool verbal = (no >= 2 && no <= 13) || (no >= 26 && no <= 40);
        addQuestion(id, no, verbal ? QStringLiteral("V1") : QStringLiteral("M3"),
                    QStringLiteral("Question %1 of test %2.").arg(no).arg(id), five, QStringLiteral("B"));
    }
    // Tips are shared by all tests in the bank, so a second full test adds none again.
    // QString::arg() fills only %1, so $1 and $2 stay in the stored text.
    for (int tip = 1; tip <= 5; ++tip)
        if (!value(QStringLiteral("SELECT count(*) FROM TQB_TIPS_INFO WHERE tips_id = ?"), {tip}).toInt())
            addTip(tip, QStringLiteral("Tip %1: $1 questions in $2 minutes.").arg(tip));
}

void FixtureBank::close() {
    file->close();
}
