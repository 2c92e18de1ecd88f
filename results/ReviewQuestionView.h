#pragma once

#include "Common.h"

#include <QWidget>

// Placeholder page: its signals and slots are wired by the main window.
class ReviewQuestionView : public QWidget {
    Q_OBJECT
public:
    explicit ReviewQuestionView(QWidget* parent = nullptr);

signals:
    void changeIndex(int index);
    void reviewBySetAndIndex(int* id, int index, int num, int parent);

public slots:
    void refresh();
};
