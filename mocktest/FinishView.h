#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class FinishView;
}

// The End-of-Section page after a section's last question.
class FinishView : public QWidget {
    Q_OBJECT
public:
    explicit FinishView(QWidget* parent = nullptr);
    ~FinishView() override;

private:
    std::unique_ptr<Ui::FinishView> ui;
};
