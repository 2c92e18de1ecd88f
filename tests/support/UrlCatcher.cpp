/*
 * Routes URLs of the given schemes into a list until the object is destroyed.
 */
#include "UrlCatcher.h"

#include <QDesktopServices>

UrlCatcher::UrlCatcher(const QStringList& schemes) : caughtSchemes(schemes) {
    // Qt calls the slot by this name, so open() must stay a slot taking one QUrl.
    for (const QString& scheme : caughtSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

UrlCatcher::~UrlCatcher() {
    for (const QString& scheme : caughtSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void UrlCatcher::open(const QUrl& url) {
    opened.append(url);
}
