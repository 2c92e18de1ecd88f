#pragma once

#include "SoftwareInfoStore.h"

#include <QString>
#include <QUrl>

class QByteArray;

// The new-version check without its window: the request address, the service's
// answer, the decision to offer a version and the versions kept in the bank.
class UpdateCheck {
public:
    // The four texts of an answer; a missing key is empty.
    struct Announcement {
        QString name;
        QString version;
        QString description;
        QString url;
    };
    enum class Answer { Object, NotObject, Unreadable };
    using StoredVersions = SoftwareInfoStore::Versions;

    // The answer is read up to this size; a longer one is refused as invalid.
    static constexpr qint64 MaxAnswerBytes = 64 * 1024;
    // A service that has not answered by then is given up.
    static constexpr int TimeoutMs = 10000;
    // Longest texts of an answer the notice shows, so that it stays within the screen.
    static constexpr int MaxShownName = 60;
    static constexpr int MaxShownVersion = 20;
    static constexpr int MaxShownDescription = 300;

    // Service address + "/api/getsoftwareinfo.php?" + product; empty without a service.
    static QUrl requestUrl(const QString& serviceUrl, const QString& product);
    // The body up to its first zero byte, as UTF-8 JSON; Unreadable past MaxAnswerBytes.
    static Answer parse(const QByteArray& body, Announcement* announcement);
    // Versions compare as numbers ("3.0.10" is newer than "3.0.3"); a text that is
    // not a version is never newer.
    static bool isNewer(const QString& announced, const QString& installed);
    static bool shouldOffer(const QString& announced, const QString& installed, const QString& skipped);
    // A text of the answer as the notice shows it: cut to maxChars with an ellipsis, and
    // breakable inside every long run of characters that has no break of its own.
    static QString shownText(const QString& text, int maxChars);
    // Only http and https addresses with a host are opened from the network's answer.
    static QUrl downloadUrl(const QString& text);

    // SoftwareInfo on the default connection; empty texts when there is no row.
    static StoredVersions storedVersions();
    static bool skipVersion(const QString& version);
};
