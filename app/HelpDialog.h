#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class HelpDialog;
}

// The help picture in a fixed 400 x 400 dialog.
class HelpDialog : public QDialog {
    Q_OBJECT
public:
    explicit HelpDialog(QWidget* parent = nullptr);
    ~HelpDialog() override;

private:
    std::unique_ptr<Ui::HelpDialog> ui;
};
