#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TimeDialog;
}
class QButtonGroup;

// Asks whether a mock test is taken timed (0) or untimed (1).
class TimeDialog : public QDialog {
    Q_OBJECT
public:
    explicit TimeDialog(QWidget* parent = nullptr);
    ~TimeDialog() override;

    int mode() const { return chosen; }

signals:
    void m_mode(int mode);

public slots:
    void modeSelect(int mode);
    void saveMode();

private:
    std::unique_ptr<Ui::TimeDialog> ui;
    QButtonGroup* modeGroup = nullptr;
    int chosen = 0;
};
