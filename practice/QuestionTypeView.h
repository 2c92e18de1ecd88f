#pragma once

#include "Common.h"

#include <QWidget>

// Placeholder page: its signals and slots are wired by the main window.
class QuestionTypeView : public QWidget
{
    Q_OBJECT
public:
    explicit QuestionTypeView(QWidget* parent = nullptr);

signals:
    void changeIndex(int index);
    void setQuestionSet(int* set, int type);
    void reviewBySetAndIndex(int* id, int index, int num, int parent);

public slots:
    void reflash();
};
