/*
 * Converts essay text to its stored markup and back. toStored() frames and escapes in one pass
 * over the characters; toPlain() checks the frame to choose between splitting and unescaping the
 * marked form and handing the text to fromOlderForm(). Both directions share the frame strings and
 * the entity table, so a change to any of them must still read essays already stored.
 */
#include "EssayForm.h"

#include <QStringList>

namespace EssayForm {

namespace {

// The older form always begins with a bare "<p>", so this opening tells the forms apart.
const QString verbatimOpen = QStringLiteral("<p class=\"verbatim\">");
const QString paragraphBreak = QStringLiteral("</p><p>");
const QString close = QStringLiteral("</p>");

struct Entity {
    QChar plain;
    QLatin1String escaped;
};
const Entity entities[] = {{QLatin1Char('&'), QLatin1String("&amp;")},
                           {QLatin1Char('<'), QLatin1String("&lt;")},
                           {QLatin1Char('>'), QLatin1String("&gt;")},
                           {QLatin1Char('\''), QLatin1String("&#39;")}};

// Decodes in a single pass, so a decoded '&' is never read again: "&amp;lt;" gives "&lt;", not
// "<". An '&' that begins no listed entity is kept as it is.
QString unescape(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const Entity* found = nullptr;
        if (text.at(i) == QLatin1Char('&')) {
            for (const Entity& e : entities)
                if (QStringView(text).mid(i).startsWith(e.escaped))
                    found = &e;
        }
        if (!found) {
            plain += text.at(i);
            continue;
        }
        plain += found->plain;
        // The loop's own ++i takes the last character: "&amp;" moves i by 4 here and by 1 there.
        i += found->escaped.size() - 1;
    }
    return plain;
}

QString fromOlderForm(QString stored) {
    if (stored.startsWith(QStringLiteral("<p>")))
        stored.remove(0, 3);
    if (stored.endsWith(close))
        stored.chop(close.size());
    stored.replace(paragraphBreak, QStringLiteral("\n"));
    stored.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    return stored;
}

} // namespace

QString toStored(const QString& plain) {
    QString body;
    body.reserve(plain.size() + 32);
    for (const QChar c : plain) {
        if (c == QLatin1Char('\n')) {
            body += paragraphBreak;
            continue;
        }
        const Entity* found = nullptr;
        for (const Entity& e : entities)
            if (e.plain == c)
                found = &e;
        if (found)
            body += found->escaped;
        else
            body += c;
    }
    return verbatimOpen + body + close;
}

QString toPlain(QString stored) {
    if (!stored.startsWith(verbatimOpen) || !stored.endsWith(close))
        return fromOlderForm(stored);
    // Every '<' of the text is escaped, so each "</p><p>" left is a line break.
    QStringList lines = stored.mid(verbatimOpen.size(), stored.size() - verbatimOpen.size() - close.size())
                            .split(paragraphBreak);
    // Unescaping must follow the split: a typed "</p><p>" is stored escaped and would turn into a
    // line break if decoded first.
    for (QString& line : lines)
        line = unescape(line);
    return lines.join(QLatin1Char('\n'));
}

} // namespace EssayForm
