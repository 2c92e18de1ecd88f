#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class PauseView;
}

// The essay's confirmation page, shown after Submit.
class PauseView : public QWidget {
    Q_OBJECT
public:
    explicit PauseView(QWidget* parent = nullptr);
    ~PauseView() override;

private:
    std::unique_ptr<Ui::PauseView> ui;
};
