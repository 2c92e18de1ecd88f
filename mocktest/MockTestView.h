#pragma once

#include "Common.h"

#include <QWidget>

// Placeholder page: its signals and slots are wired by the main window.
class MockTestView : public QWidget
{
    Q_OBJECT
public:
    explicit MockTestView(QWidget* parent = nullptr);

signals:
    void changeIndex(int index);
    void setMockTestId(int id, int mode);
    void setResultId(int id);

public slots:
    void refresh();
};
