#pragma once

#include "Common.h"

#include <QWidget>

// Placeholder page: its signals and slots are wired by the main window.
class IntroView : public QWidget
{
    Q_OBJECT
public:
    explicit IntroView(QWidget* parent = nullptr);

signals:
    void changeIndex(int index);

public slots:
    void refresh();
};
