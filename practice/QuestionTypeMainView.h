#pragma once

#include "Common.h"

#include <QWidget>

// Placeholder page: its signals and slots are wired by the main window.
class QuestionTypeMainView : public QWidget
{
    Q_OBJECT
public:
    explicit QuestionTypeMainView(QWidget* parent = nullptr);

signals:
    void changeIndex(int index);
    void setResultSet(int total, Question* q);

public slots:
    void setQuestionSet(int* set, int type);
};
