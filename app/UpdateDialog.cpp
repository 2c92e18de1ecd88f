#include "UpdateDialog.h"

#include "AppConfig.h"
#include "Database.h"
#include "ui_UpdateDialog.h"

#include <QDesktopServices>
#include <QIcon>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QScreen>
#include <QTimer>

UpdateDialog::UpdateDialog(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
}

void UpdateDialog::buildForm() {
    // Built only for a notice to show: most starts never show one.
    if (ui)
        return;
    ui.reset(new Ui::UpdateDialog);
    ui->setupUi(this);
    connect(ui->update, &QPushButton::clicked, this, &UpdateDialog::actionUpdate);
    connect(ui->notice, &QPushButton::clicked, this, &UpdateDialog::actionNotice);
    connect(ui->pass, &QPushButton::clicked, this, &UpdateDialog::actionPass);
}

UpdateDialog::~UpdateDialog() {
    if (ui) {
        disconnect(ui->update, nullptr, this, nullptr);
        disconnect(ui->notice, nullptr, this, nullptr);
        disconnect(ui->pass, nullptr, this, nullptr);
    }
    if (manager) {
        manager->disconnect(this);
        delete manager;
    }
}

void UpdateDialog::checkUpdate(QString type) {
    const QUrl url = UpdateCheck::requestUrl(AppConfig::value(QStringLiteral("updateServiceUrl")), type);
    if (url.isEmpty()) {
        // No service configured: nothing is sent and nothing is shown.
        deleteLater();
        return;
    }
    // Made only to ask: the network's set-up costs the start time and memory.
    manager = new QNetworkAccessManager(this);
    manager->setProxy(QNetworkProxy::NoProxy);
    connect(manager, &QNetworkAccessManager::finished, this, &UpdateDialog::dofinished);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(UpdateCheck::TimeoutMs);
    QNetworkReply* reply = manager->get(request);
    // The transfer time-out starts again with every byte: this one ends the whole request.
    QTimer::singleShot(UpdateCheck::TimeoutMs, reply, [reply] {
        if (reply->isRunning())
            reply->abort();
    });
    // A longer answer is not read to its end: it is refused as it comes.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > UpdateCheck::MaxAnswerBytes || total > UpdateCheck::MaxAnswerBytes)
            reply->abort();
    });
}

void UpdateDialog::giveUp() {
    if (manager)
        disconnect(manager, &QNetworkAccessManager::finished, this, &UpdateDialog::dofinished);
    deleteLater();
}

void UpdateDialog::dofinished(QNetworkReply* reply) {
    if (reply->error() != QNetworkReply::NoError) {
        giveUp();
        return;
    }
    UpdateCheck::Announcement announcement;
    switch (UpdateCheck::parse(reply->read(UpdateCheck::MaxAnswerBytes + 1), &announcement)) {
    case UpdateCheck::Answer::Unreadable:
        giveUp();
        return;
    case UpdateCheck::Answer::NotObject:
        return;
    case UpdateCheck::Answer::Object:
        break;
    }
    // The installed version is the bank's: an answer that comes before the bank is open
    // waits for it.
    QPointer<UpdateDialog> self(this);
    Database::afterOpen([self, announcement] {
        if (self)
            self->offer(announcement);
    });
}

void UpdateDialog::offer(const UpdateCheck::Announcement& announcement) {
    const UpdateCheck::StoredVersions stored = UpdateCheck::storedVersions();
    fill(announcement, stored.current);
    if (UpdateCheck::shouldOffer(version, stored.current, stored.skipped))
        show();
    else
        deleteLater();
}

void UpdateDialog::fill(const UpdateCheck::Announcement& announcement, const QString& currentVersion) {
    buildForm();
    ui->icon->setPixmap(QIcon(QStringLiteral(":/ui/ui/gre.ico")).pixmap(64, 64));
    // The texts come from the network: the labels show them as plain text only.
    // and cut to a length that keeps the notice within the screen.
    ui->title->setText(UpdateCheck::shownText(announcement.name, UpdateCheck::MaxShownName) +
                       QStringLiteral("整合版模考软件安装程序新版本上线了!"));
    ui->subtitle->setText(QStringLiteral("最新版v") +
                          UpdateCheck::shownText(announcement.version, UpdateCheck::MaxShownVersion) +
                          QStringLiteral("正式版已在官网发布，您现在的版本为v") +
                          UpdateCheck::shownText(currentVersion, UpdateCheck::MaxShownVersion) +
                          QStringLiteral(",是否立即下载，体验最新功能？"));
    ui->description->setText(
        UpdateCheck::shownText(announcement.description, UpdateCheck::MaxShownDescription));
    offeredUrl = announcement.url;
    version = announcement.version;
}

void UpdateDialog::showEvent(QShowEvent* event) {
    fitToTexts();
    QDialog::showEvent(event);
}

void UpdateDialog::fitToTexts() {
    if (!ui)
        return;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout()->activate();
    // The heading on one line where the screen has room, else in lines of even length: a
    // wrapped heading left its last characters alone on a line.
    QLabel* title = ui->title;
    const QFontMetrics metrics(title->font());
    const int oneLine = metrics.horizontalAdvance(title->text()) + 2 * title->margin() + 2;
    const int column = title->width();
    if (oneLine > column) {
        const int room = (screen() ? screen()->availableGeometry().width() * 9 / 10 : width()) - width();
        if (oneLine - column <= room) {
            resize(width() + oneLine - column, height());
        } else {
            const int lines = (oneLine + column - 1) / column;
            title->setMaximumWidth(oneLine / lines + 2 * metrics.maxWidth());
        }
        layout()->activate();
    }
    // A notice that cannot be resized gets no resize bar from the window manager.
    setFixedSize(size().expandedTo(minimumSizeHint()));
}

void UpdateDialog::actionUpdate() {
    const QUrl url = UpdateCheck::downloadUrl(offeredUrl);
    if (url.isValid())
        QDesktopServices::openUrl(url);
    close();
}

void UpdateDialog::actionNotice() {
    close();
}

void UpdateDialog::actionPass() {
    // A refused save is told by the store.
    UpdateCheck::skipVersion(version);
    close();
}
