/*
 * Writes a question bank to an encrypted database file and its figures to JPEG files. The database
 * is first built under a temporary name; the previous bank is deleted and the new one renamed into
 * its place after both rows and figures have succeeded. A failed row, figure or rename is reported
 * through error() and makes write() return false. The content comes from lists the object already
 * holds, so they must be filled before write() is called.
 */
#include "BankSchema.h"
#include "BankSource.h"
#include "CipherFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

bool BankSource::write(const QString& bankPath, const QByteArray& password, const QString& figureDir) {
    const QString bankName = QFileInfo(bankPath).fileName();
    const QString part = bankPath + QStringLiteral(".part");
    QDir().mkpath(QFileInfo(bankPath).absolutePath());
    // Clears a leftover from an interrupted run, so the rows start in an empty file.
    QFile::remove(part);
    if (!writeRows(part, password, bankName)) {
        QFile::remove(part);
        return false;
    }
    // Figures come after the rows, so a failure in the rows leaves the existing figure folder
    // untouched.
    if (!writeFigures(figureDir, bankName)) {
        QFile::remove(part);
        return false;
    }
    // QFile::rename does not overwrite an existing file, so the old bank has to go first.
    QFile::remove(bankPath);
    if (!QFile::rename(part, bankPath)) {
        error(bankName, 0, QStringLiteral("cannot move the bank into place at %1").arg(bankPath));
        return false;
    }
    return true;
}

// Every row of the bank into a new encrypted file, in one transaction.
bool BankSource::writeRows(const QString& path, const QByteArray& password, const QString& bankName) {
    QVector<const Entry*> ordered;
    for (const Entry& e : qAsConst(questionList))
        ordered << &e;
    // Orders by q_from, then by q_no: (2,1), (1,2), (1,1) becomes (1,1), (1,2), (2,1). Being
    // stable, the sort keeps list order for entries that tie on both.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Entry* a, const Entry* b) {
        return a->question.q_from != b->question.q_from ? a->question.q_from < b->question.q_from
                                                        : a->question.q_no < b->question.q_no;
    });
    CipherFile db;
    if (!db.open(path, password, true)) {
        error(bankName, 0, QStringLiteral("cannot create the bank: %1").arg(db.lastError()));
        return false;
    }
    auto run = [&](const QString& sql, const QVariantList& binds = {}) {
        if (db.exec(sql, binds))
            return true;
        error(bankName, 0, QStringLiteral("%1: %2").arg(sql.left(60), db.lastError()));
        return false;
    };
    // Once a statement fails, ok stays false and the && skips the later ones, COMMIT included, so
    // the first error is the one reported.
    bool ok = true;
    for (const QString& sql : BankSchema::createStatements())
        ok = ok && run(sql);
    ok = ok && run(QStringLiteral("BEGIN"));
    for (const Entry* e : qAsConst(ordered)) {
        const Question& q = e->question;
        // The INSERT names no columns, so the values must follow the table's column order. Seven
        // stand before the options and seven after; the 22 placeholders therefore need exactly
        // eight options.
        QVariantList binds{q.q_id, q.q_no, q.q_from, q.typeCode, q.stem, q.tips, q.passageId};
        for (const QString& option : q.options)
            binds << option;
        binds << q.q_ans << q.explanation << QVariant() << q.marked << 0 << q.q_level << QString();
        ok = ok && run(QStringLiteral("INSERT INTO TQB_QUESTION_INFO VALUES "
                                      "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                       binds);
    }
    for (const Passage& passage : qAsConst(passages))
        ok = ok && run(QStringLiteral("INSERT INTO TQB_PASSAGE_INFO VALUES (?,?,?)"),
                       {passage.id, passage.text, passage.heading});
    for (const Set& set : qAsConst(questionSets)) {
        if (set.mock)
            ok = ok &&
                 run(QStringLiteral("INSERT INTO TQB_MOCK_TEST_INFO (mock_test_id, mock_test_name, "
                                    "mock_test_last_session, mock_test_last_step, mock_test_last_second, "
                                    "mock_test_remark, mock_test_flag, mode, mock_test_order) "
                                    "VALUES (?,?,0,0,0,'',0,-1,?)"),
                     {set.qFrom, set.title, set.order});
    }
    for (const Text& tip : qAsConst(tipTexts))
        ok = ok && run(QStringLiteral("INSERT INTO TQB_TIPS_INFO VALUES (?,?)"), {tip.id, tip.text});
    for (const Text& type : qAsConst(typeTexts))
        ok = ok && run(QStringLiteral("INSERT INTO QUESTION_TYPE_INFO (question_type_id, question_type_name) "
                                      "VALUES (?,?)"),
                       {type.id, type.text});
    ok = ok && run(QStringLiteral("INSERT INTO SoftwareInfo VALUES (?,?)"),
                   {QStringLiteral(SOFTWARE_VERSION), QString()});
    ok = ok && run(QStringLiteral("COMMIT"));
    // Closes on failure as well, since the caller renames or deletes the file next and an open
    // file can block that on Windows.
    db.close();
    return ok;
}

bool BankSource::writeFigures(const QString& figureDir, const QString& bankName) {
    // Empties the folder so that pictures of dropped figures do not linger; nothing else may be
    // kept in it.
    QDir(figureDir).removeRecursively();
    for (const Figure& figure : qAsConst(figures)) {
        if (figure.figure.isTable())
            continue;
        // At its size, and at twice it beside it ("@2x" before the extension), which a
        // narrow room scales down from and a fine screen shows.
        for (const int scale : {1, 2}) {
            const QString path = QStringLiteral("%1/%2/%3%4.jpg")
                                     .arg(figureDir)
                                     .arg(figure.folder)
                                     .arg(figure.name)
                                     .arg(scale == 1 ? QString() : QStringLiteral("@2x"));
            // save() does not create missing folders, and the whole tree was removed above.
            QDir().mkpath(QFileInfo(path).absolutePath());
            // A quality at which digits and thin lines keep clean edges.
            if (!figure.figure.render(scale).save(path, "JPG", 95)) {
                error(bankName, 0, QStringLiteral("cannot write the figure %1").arg(path));
                return false;
            }
        }
    }
    return true;
}
