#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Takes the desktop's URL opening for the given schemes while it lives, and keeps
// what the program asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    explicit UrlCatcher(const QStringList& schemes = {
                            QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"),
                            QStringLiteral("ftp"), QStringLiteral("javascript"), QStringLiteral("mailto")});
    ~UrlCatcher() override;

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url);

private:
    QStringList caughtSchemes;
};
