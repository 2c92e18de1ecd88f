/*
 * Builds the service request, reads its answer, decides whether a version is worth offering and
 * prepares the answer's texts for display. parse() fills an Announcement; its version is what
 * shouldOffer() judges, while shownText() and downloadUrl() make its other fields fit to show and
 * open. Nothing is kept between calls here: the stored versions are read from and written to
 * SoftwareInfoStore.
 */
#include "UpdateCheck.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QVersionNumber>

QUrl UpdateCheck::requestUrl(const QString& serviceUrl, const QString& product) {
    if (serviceUrl.trimmed().isEmpty())
        return QUrl();
    return QUrl(serviceUrl.trimmed() + QStringLiteral("/api/getsoftwareinfo.php?") + product);
}

// The announcement is written only when the result is Object; otherwise the caller's struct keeps
// what it held.
UpdateCheck::Answer UpdateCheck::parse(const QByteArray& body, Announcement* announcement) {
    if (body.size() > MaxAnswerBytes)
        return Answer::Unreadable;
    const int zero = body.indexOf('\0');
    const QByteArray text = zero < 0 ? body : body.left(zero);
    QJsonParseError error;
    // Decoded first, so stray bytes that are not UTF-8 become replacement characters.
    const QJsonDocument doc = QJsonDocument::fromJson(QString::fromUtf8(text).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return Answer::Unreadable;
    if (!doc.isObject())
        return Answer::NotObject;
    const QJsonObject o = doc.object();
    // toString() gives an empty text for a missing key and also for a value that is not a string,
    // such as a bare number.
    auto field = [&o](const char* key) { return o.value(QLatin1String(key)).toString(); };
    *announcement = {field("Name"), field("Version"), field("Description"), field("Url")};
    return Answer::Object;
}

// False when the text is no version: "3.0.4-beta" counts as 3.0.4, "beta" and
// "3.0.4 beta" count as nothing.
static bool versionOf(const QString& text, QVersionNumber* version) {
    int suffix = 0;
    const QString trimmed = text.trimmed();
    const QVersionNumber v = QVersionNumber::fromString(trimmed, &suffix);
    if (v.isNull() || (suffix < trimmed.size() && trimmed.at(suffix) != QLatin1Char('-')))
        return false;
    // "3.0.3.0" is "3.0.3".
    *version = v.normalized();
    return true;
}

bool UpdateCheck::isNewer(const QString& announced, const QString& installed) {
    QVersionNumber a, i;
    return versionOf(announced, &a) && versionOf(installed, &i) && QVersionNumber::compare(a, i) > 0;
}

bool UpdateCheck::shouldOffer(const QString& announced, const QString& installed, const QString& skipped) {
    if (!isNewer(announced, installed) || announced.trimmed() == skipped.trimmed())
        return false;
    QVersionNumber a, s;
    return !versionOf(skipped, &s) || (versionOf(announced, &a) && QVersionNumber::compare(a, s) != 0);
}

QString UpdateCheck::shownText(const QString& text, int maxChars) {
    const int MaxLines = 8;
    // A word wrap never breaks inside a word: a long one would widen the notice past the screen.
    const int LongestRun = 24;
    int keep = qMin(text.size(), maxChars);
    // The eighth line break ends the text: lines reaches 9, keep moves back to that break and the
    // loop stops.
    for (int i = 0, lines = 1; i < keep; ++i)
        if (text.at(i) == QLatin1Char('\n') && ++lines > MaxLines)
            keep = i;
    QString cut = text.left(keep);
    if (keep < text.size()) {
        // Makes room for the ellipsis: 70 characters with maxChars 60 become 59 plus the ellipsis.
        // A cut at a line break is already shorter.
        if (keep == maxChars)
            cut.chop(1);
        // A cut between the halves of a surrogate pair would leave a broken character before the
        // ellipsis.
        if (!cut.isEmpty() && cut.at(cut.size() - 1).isHighSurrogate())
            cut.chop(1);
        cut += QChar(0x2026);
    }
    QString out;
    int run = 0;
    for (const QChar c : cut) {
        if (c.isSpace() || c == QChar(0x200B)) {
            // An unbroken run gets a zero-width space before its 25th character, or one later
            // where that would split a surrogate pair. These come after the cut, so the result can
            // exceed maxChars.
            run = 0;
        } else if (++run > LongestRun && !c.isLowSurrogate()) {
            out += QChar(0x200B);
            run = 1;
        }
        out += c;
    }
    return out;
}

QUrl UpdateCheck::downloadUrl(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    // A bare host name without a scheme parses as a path, so it has no host and is refused.
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    return url;
}

UpdateCheck::StoredVersions UpdateCheck::storedVersions() {
    return SoftwareInfoStore::versions();
}

bool UpdateCheck::skipVersion(const QString& version) {
    return SoftwareInfoStore::skip(version);
}
