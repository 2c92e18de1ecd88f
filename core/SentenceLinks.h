#pragma once

#include <QStringList>
#include <QVector>

// A passage cut into its sentences, each shown as a link that names the place the
// sentence takes in the displayed document.
class SentenceLinks {
public:
    struct Range {
        int start = 0;
        int end = 0;
    };

    struct Link {
        QString href;
        Range range;
    };

    explicit SentenceLinks(QString passage);

    int count() const;
    // The link target of a sentence, "start?end", and back.
    static QString href(const Range& range);
    static Range parseHref(const QString& href);
    // The places the stored text would take, markup not counted and a paragraph break
    // six places wide; right only while no entity or run of spaces shrinks on display.
    QVector<Range> countedRanges() const;
    // The passage as HTML with sentence i linked to ranges[i] and "\n" after each paragraph.
    QString html(const QVector<Range>& ranges) const;

private:
    QVector<QStringList> paragraphs;
};
