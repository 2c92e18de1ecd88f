#pragma once

#include "Common.h"

#include <QWidget>

// Placeholder page: its signals and slots are wired by the main window.
class MainMenuView : public QWidget
{
    Q_OBJECT
public:
    explicit MainMenuView(QWidget* parent = nullptr);

signals:
    void changeIndex(int index);
};
