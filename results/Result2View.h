#pragma once

#include "Common.h"

#include <QWidget>

// Placeholder page: its signals and slots are wired by the main window.
class Result2View : public QWidget
{
    Q_OBJECT
public:
    explicit Result2View(QWidget* parent = nullptr);

signals:
    void changeIndex(int index);
    void reviewBySetAndIndex(int* id, int index, int num, int parent);

public slots:
    void setQuestionTypeSet(int total, Question* q);
    void reflash();
};
