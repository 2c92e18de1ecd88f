#pragma once

#include <QPushButton>

// A push button that carries two ids and reports hovering over a fixed zone, so a
// page can show a popup beside it.
class PushBtnCtrl : public QPushButton {
    Q_OBJECT
public:
    PushBtnCtrl(QWidget* parent, int TestId, int CategoryId, QString text);

    int testId() const { return TestId; }
    int categoryId() const { return CategoryId; }

signals:
    void BtnClicked(int TestId, int CategoryId);
    void myMouseMove(int WinId, int nGlobalX, int nGlobalY);
    void myMouseLeave(int WinId);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    void PushBtnClicked();

private:
    const int TestId;
    const int CategoryId;
};
