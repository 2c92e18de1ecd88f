#pragma once

#include "UpdateCheck.h"

#include <QDialog>
#include <memory>

namespace Ui {
class UpdateDialog;
}
class QNetworkAccessManager;
class QNetworkReply;

// The new-version notice: asks the update service once and shows itself only when
// a newer version that the student has not skipped is announced.
class UpdateDialog : public QDialog {
    Q_OBJECT
public:
    explicit UpdateDialog(QWidget* parent = nullptr);
    ~UpdateDialog() override;

    QString announcedUrl() const { return offeredUrl; }
    QString announcedVersion() const { return version; }

signals:
    void finished(QNetworkReply* reply);

public slots:
    void checkUpdate(QString type);
    void dofinished(QNetworkReply* reply);
    void actionUpdate();
    void actionNotice();
    void actionPass();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    void fitToTexts();
    void giveUp();
    void offer(const UpdateCheck::Announcement& announcement);
    void fill(const UpdateCheck::Announcement& announcement, const QString& currentVersion);

    std::unique_ptr<Ui::UpdateDialog> ui;
    QNetworkAccessManager* manager = nullptr;
    QString offeredUrl;
    QString version;
};
