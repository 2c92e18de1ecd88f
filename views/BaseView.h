#pragma once

#include "Common.h"

#include <QWidget>

// Base of every question view.
class BaseView : public QWidget {
    Q_OBJECT
public:
    explicit BaseView(QWidget* parent = nullptr) : QWidget(parent) {}

    virtual void setQuestion(Question question) = 0;
    virtual QString getAnswer() = 0;
    virtual void showAnswer(bool show) { Q_UNUSED(show) }

signals:
    // The student changed the answer (a click, a key); the session pages save shortly after.
    void answerChanged();
};
