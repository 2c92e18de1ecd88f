/*
 * Cuts a passage into paragraphs and sentences, then works out where each sentence lies and writes
 * it as a link. Ranges and sentences are matched by position alone, so html() expects them in the
 * order countedRanges() produces.
 */
#include "SentenceLinks.h"

#include <QRegularExpression>

namespace {
const int paragraphBreakWidth = 6;

int shownLength(QString sentence) {
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    return sentence.remove(markup).size();
}
} // namespace

SentenceLinks::SentenceLinks(QString passage) {
    // One split character then serves both marks; the swap keeps the length, so counted places
    // don't shift.
    passage.replace(QLatin1Char('?'), QLatin1Char('.'));
    for (const QString& paragraph : passage.split(QLatin1Char('\n'))) {
        // An empty paragraph still splits into one empty part, so removing the last part is valid
        // and leaves no sentences.
        QStringList parts = paragraph.split(QLatin1Char('.'));
        // What follows the last full stop is no sentence.
        parts.removeLast();
        QStringList sentences;
        for (const QString& part : parts)
            sentences << part + QLatin1Char('.');
        paragraphs << sentences;
    }
}

int SentenceLinks::count() const {
    int n = 0;
    for (const QStringList& sentences : paragraphs)
        n += sentences.size();
    return n;
}

QString SentenceLinks::href(const Range& range) {
    return QString::number(range.start) + QLatin1Char('?') + QString::number(range.end);
}

// A missing or non-numeric end becomes 0: "5" gives start 5, end 0.
SentenceLinks::Range SentenceLinks::parseHref(const QString& href) {
    const QStringList ends = href.split(QLatin1Char('?'));
    Range range;
    range.start = ends.value(0).toInt();
    range.end = ends.value(1).toInt();
    return range;
}

QVector<SentenceLinks::Range> SentenceLinks::countedRanges() const {
    QVector<Range> ranges;
    // Places count from 1. "Hi. Yes." gives 1 to 4 and 4 to 9, the space belonging to the second
    // sentence; the next paragraph starts at 9 + 6 = 15.
    int start = 1;
    for (const QStringList& sentences : paragraphs) {
        for (const QString& sentence : sentences) {
            Range range;
            range.start = start;
            range.end = start + shownLength(sentence);
            ranges << range;
            start = range.end;
        }
        start += paragraphBreakWidth;
    }
    return ranges;
}

QString SentenceLinks::html(const QVector<Range>& ranges) const {
    QString out;
    int i = 0;
    for (const QStringList& sentences : paragraphs) {
        for (const QString& sentence : sentences) {
            // A list shorter than the sentences gives the remaining links the target "0?0".
            out += QStringLiteral("<a style=\"color:black;text-decoration:none;\" href=\"") +
                   href(ranges.value(i++)) + QStringLiteral("\">") + sentence + QStringLiteral("</a>");
        }
        out += QLatin1Char('\n');
    }
    return out;
}
