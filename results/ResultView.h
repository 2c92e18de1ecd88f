#pragma once

#include "Common.h"

#include <QWidget>

// Placeholder page: its signals and slots are wired by the main window.
class ResultView : public QWidget
{
    Q_OBJECT
public:
    explicit ResultView(QWidget* parent = nullptr);

signals:
    void changeIndex(int index);
    void reviewBySetAndIndex(int* id, int index, int num, int parent);

public slots:
    void setMockTestId(int id);
    void reflash();
};
