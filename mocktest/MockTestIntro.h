#pragma once

#include "BaseSesson.h"

#include <memory>

namespace Ui {
class MockTestIntro;
}

// A page of text between the working pages of a mock test.
class MockTestIntro : public BaseSesson {
    Q_OBJECT
public:
    MockTestIntro(int tips_id, int type, QWidget* parent = nullptr);
    ~MockTestIntro() override;

public slots:
    void setTitle(QString title, QString section) override;
    void startTimer() override {}
    void setSecond(int) override {}
    void setCurrentIndex(int) override {}
    void actionHome();
    void actionContinue();

private:
    std::unique_ptr<Ui::MockTestIntro> ui;
};
