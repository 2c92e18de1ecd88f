/*
 * Reads the text in one forward pass, with a line index shared between the main loop and the
 * reader of indented values. A header opens a block, and each later field joins the block opened
 * last. A line that cannot be read adds a fault and the pass goes on, so one call can report
 * several faults and still return the blocks it could read.
 */
#include "SourceParser.h"

#include <QRegularExpression>
#include <QStringList>

namespace SourceParser {

namespace {

QString rightTrimmed(QString s) {
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

// The lines of a value of several lines from line `i` on: indented lines, with empty
// lines between them kept (empty) and comments skipped. Leaves `i` at the first line
// after the value.
QString indentedValue(const QStringList& lines, int& i) {
    QStringList value;
    // Empty lines are only counted until another indented line follows, so those after the last
    // one are dropped: a, empty, b, empty gives three lines, not four.
    int pendingEmpty = 0;
    while (i < lines.size()) {
        const QString& next = lines.at(i);
        // Exactly four spaces are removed, so a line indented by six keeps two. This test comes
        // before the one for '#', which makes an indented '#' line part of the value.
        if (next.startsWith(QLatin1String("    ")) && !next.trimmed().isEmpty()) {
            for (; pendingEmpty > 0; --pendingEmpty)
                value << QString();
            value << rightTrimmed(next.mid(4));
        } else if (next.trimmed().isEmpty()) {
            ++pendingEmpty;
        } else if (!next.startsWith(QLatin1Char('#'))) {
            // The index stays on this line, so parse reads it next as a header, a field or a
            // fault.
            break;
        }
        ++i;
    }
    return value.join(QLatin1Char('\n'));
}

// A "[kind arg]" header; false when it is not one.
bool readHeader(const QString& line, SourceBlock* block, QString* fault) {
    static const QStringList kinds{QStringLiteral("mock-test"), QStringLiteral("pool"),
                                   QStringLiteral("passage"),   QStringLiteral("question"),
                                   QStringLiteral("figure"),    QStringLiteral("tip"),
                                   QStringLiteral("type")};
    const QString header = rightTrimmed(line);
    if (!header.endsWith(QLatin1Char(']'))) {
        *fault = QStringLiteral("a block header ends with ']'");
        return false;
    }
    // Runs of spaces shrink to one before the split, so "[ question  12 ]" gives the kind
    // "question" and the argument "12".
    const QString inner = header.mid(1, header.size() - 2).simplified();
    block->kind = inner.section(QLatin1Char(' '), 0, 0);
    block->arg = inner.section(QLatin1Char(' '), 1);
    // An unknown kind is a fault but still makes a block, with an empty kind. Its fields then land
    // there and not in the block before it.
    if (!kinds.contains(block->kind)) {
        *fault = QStringLiteral("unknown block [%1]").arg(inner);
        block->kind.clear();
    }
    return true;
}

} // namespace

QVector<SourceBlock> parse(const QString& file, const QString& text, QVector<Fault>* faults) {
    static const QRegularExpression keyPattern(QStringLiteral("^[A-Za-z][A-Za-z0-9_-]*$"));
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    QVector<SourceBlock> blocks;
    // The loop has no step of its own: the body moves past the current line, and indentedValue
    // past any lines it takes.
    for (int i = 0; i < lines.size();) {
        const QString& line = lines.at(i);
        const int lineNo = i + 1;
        auto fault = [&](const QString& reason) { faults->append({lineNo, reason}); };
        ++i;
        if (line.startsWith(QLatin1Char('#')) || line.trimmed().isEmpty())
            continue;
        if (line.at(0).isSpace()) {
            fault(QStringLiteral("indented line outside a value (a value of several lines starts with "
                                 "'key:' alone, and its lines are indented by four spaces)"));
            continue;
        }
        if (line.startsWith(QLatin1Char('['))) {
            SourceBlock block;
            block.file = file;
            block.line = lineNo;
            QString reason;
            const bool header = readHeader(line, &block, &reason);
            if (!reason.isEmpty())
                fault(reason);
            if (header)
                blocks << block;
            continue;
        }
        const int colon = line.indexOf(QLatin1Char(':'));
        // A missing or leading colon leaves the key empty, which the pattern rejects.
        const QString key = colon > 0 ? line.left(colon).trimmed() : QString();
        if (!keyPattern.match(key).hasMatch()) {
            fault(QStringLiteral("expected 'key: value'"));
            continue;
        }
        const QString rest = line.mid(colon + 1);
        const SourceField field{key, rest.trimmed().isEmpty() ? indentedValue(lines, i) : rest.trimmed(),
                                lineNo};
        // Tested only after the value was read, so a misplaced field of several lines gives one
        // fault, not one for each line.
        if (blocks.isEmpty()) {
            fault(QStringLiteral("'%1' comes before any block header").arg(key));
            continue;
        }
        blocks.last().fields << field;
    }
    return blocks;
}

} // namespace SourceParser
