#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class LoadingDialog;
}

// A placeholder form that no page shows.
class LoadingDialog : public QWidget {
    Q_OBJECT
public:
    explicit LoadingDialog(QWidget* parent = nullptr);
    ~LoadingDialog() override;

private:
    std::unique_ptr<Ui::LoadingDialog> ui;
};
