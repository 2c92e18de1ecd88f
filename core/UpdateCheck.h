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

    // Service address + "/api/getsoftwareinfo.php?" + product; empty without a service.
    static QUrl requestUrl(const QString& serviceUrl, const QString& product);
    // The body up to its first zero byte, as UTF-8 JSON.
    static Answer parse(const QByteArray& body, Announcement* announcement);
    // Versions compare as numbers ("3.0.10" is newer than "3.0.3"); a text that is
    // not a version is never newer.
    static bool isNewer(const QString& announced, const QString& installed);
    static bool shouldOffer(const QString& announced, const QString& installed, const QString& skipped);
    // Only http and https addresses with a host are opened from the network's answer.
    static QUrl downloadUrl(const QString& text);

    // SoftwareInfo on the default connection; empty texts when there is no row.
    static StoredVersions storedVersions();
    static bool skipVersion(const QString& version);
};
