#pragma once

#include <QDialog>

// The new-version notice.
class UpdateDialog : public QDialog
{
    Q_OBJECT
public:
    explicit UpdateDialog(QWidget* parent = nullptr);

public slots:
    void checkUpdate(QString type);
};
