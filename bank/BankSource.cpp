/*
 * Collects the bank's files, runs the whole check and writes a summary. addFile and addText only
 * parse and store blocks; check() then reads them in the order added, resolves references and runs
 * the checks. Problems from every stage end in errorList as text with their place, and the bank
 * passes only when that list is empty.
 */
#include "BankSource.h"

#include <QFile>
#include <QTextStream>

bool BankSource::addFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Also recorded as an error, so check() fails even if the caller ignores the result.
        error(path, 0, QStringLiteral("cannot read: %1").arg(file.errorString()));
        return false;
    }
    addText(path, QString::fromUtf8(file.readAll()));
    return true;
}

void BankSource::addText(const QString& file, const QString& text) {
    QVector<SourceParser::Fault> faults;
    // The blocks are kept even when parsing found faults, so check() can report further errors in
    // the same file.
    files.append({file, SourceParser::parse(file, text, &faults)});
    for (const SourceParser::Fault& f : qAsConst(faults))
        error(file, f.line, f.reason);
}

QString BankSource::located(const QString& file, int line, const QString& reason) {
    return line > 0 ? QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(reason)
                    : QStringLiteral("%1: %2").arg(file, reason);
}

void BankSource::error(const QString& file, int line, const QString& reason) {
    errorList << located(file, line, reason);
}

void BankSource::questionError(const Entry& e, const QString& key, const QString& reason) {
    // Falls back to the question's first line when the key is not among its fields, as for a
    // missing 'type'.
    const int line = e.lines.value(key, e.line);
    error(e.file, line, QStringLiteral("question %1: %2").arg(e.question.q_no).arg(reason));
}

// The order matters: all files are read before any reference is resolved, and all are resolved
// before checkUse reads the used flags. Call it once; a second call would read the files again and
// report their sets as already defined.
bool BankSource::check() {
    for (const auto& file : qAsConst(files))
        readFile(file.first, file.second);
    resolvePassages();
    for (Entry& e : questionList) {
        resolveQuestion(e);
        checkAnswer(e);
    }
    checkUse();
    checkSets();
    checkSharedTexts();
    checkTips();
    checkSpread();
    return errorList.isEmpty();
}

// Needs check() to have run, since that fills the lists counted here.
QString BankSource::report() const {
    struct Count {
        int total = 0;
        QMap<QString, int> types;
        int levels[5] = {0, 0, 0, 0, 0};
    };
    QMap<int, Count> counts;
    for (const Entry& e : questionList) {
        Count& c = counts[e.question.q_from];
        ++c.total;
        ++c.types[e.question.typeCode];
        // Keeps a level outside 0 to 4 within the array: 7 is counted under 4.
        ++c.levels[qBound(0, e.question.q_level, 4)];
    }
    QString text;
    QTextStream out(&text);
    out << "Question bank: " << questionList.size() << " questions, " << passages.size() << " passages, "
        << figures.size() << " figures, " << tipTexts.size() << " tips, " << typeTexts.size()
        << " practice types\n";
    // Goes by rising set number. Counts exist only for sets with questions, so an empty set has no
    // line.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        QStringList types;
        for (auto t = it->types.cbegin(); t != it->types.cend(); ++t)
            types << QStringLiteral("%1 %2").arg(t.key()).arg(t.value());
        QStringList levels;
        for (int l = 0; l < 5; ++l) {
            if (it->levels[l])
                levels << QStringLiteral("%1:%2").arg(l).arg(it->levels[l]);
        }
        // The widths line up the columns; the negative one aligns the title to the left.
        out << QStringLiteral("%1 %2 %3  %4  | level %5\n")
                   .arg(it.key(), 5)
                   .arg(questionSets.value(it.key()).title, -12)
                   .arg(it->total, 3)
                   .arg(types.join(QStringLiteral(", ")), levels.join(QLatin1Char(' ')));
    }
    out << "Spread of the keys per file:\n" << spreadReport();
    out << "Spread over the whole bank:\n";
    for (const QString& line : bankSpreadLines)
        out << "  " << line << '\n';
    return text;
}
