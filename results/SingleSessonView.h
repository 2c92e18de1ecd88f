#pragma once

#include "Common.h"

#include <QWidget>

// Placeholder page: its signals and slots are wired by the main window.
class SingleSessonView : public QWidget {
    Q_OBJECT
public:
    explicit SingleSessonView(QWidget* parent = nullptr);

signals:
    void changeIndex(int index);

public slots:
    void initBySetAndIndex(int* id, int index, int num, int parent);
};
