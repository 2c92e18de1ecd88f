#pragma once

#include <QLabel>

// A label that announces every change of its size.
class FitLabel : public QLabel {
    Q_OBJECT
public:
    explicit FitLabel(QWidget* parent = nullptr);

signals:
    void labelSizeChange();

protected slots:
    void resizeEvent(QResizeEvent* event) override;
};
