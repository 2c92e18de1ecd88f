#pragma once

#include "Common.h"

#include <QWidget>

// Placeholder page: its signals and slots are wired by the main window.
class MockTestMainView : public QWidget
{
    Q_OBJECT
public:
    explicit MockTestMainView(QWidget* parent = nullptr);

signals:
    void changeIndex(int index);
    void setResultId(int id);

public slots:
    void setMockTestId(int id, int mode);
};
