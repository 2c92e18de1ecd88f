/*
 * Declares a session page that keeps no time and has no inner pages, so its clock and index slots
 * do nothing when a caller drives it.
 */
#pragma once

#include "BaseSesson.h"

#include <memory>

namespace Ui {
class WritingWaiting;
}

// An end-of-section page with only Continue.
class WritingWaiting : public BaseSesson {
    Q_OBJECT
public:
    explicit WritingWaiting(QWidget* parent = nullptr);
    ~WritingWaiting() override;

public slots:
    void setTitle(QString title, QString section) override;
    void startTimer() override {}
    void setSecond(int) override {}
    void setCurrentIndex(int) override {}
    void actionContinue();

private:
    std::unique_ptr<Ui::WritingWaiting> ui;
};
