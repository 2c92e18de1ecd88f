#pragma once

#include "SectionSessionView.h"

#include <memory>

namespace Ui {
class MathSessionView;
}

// One quantitative section of a mock test, with the on-screen calculator.
class MathSessionView : public SectionSessionView {
    Q_OBJECT
public:
    explicit MathSessionView(QWidget* parent = nullptr);
    ~MathSessionView() override;

public slots:
    void actionCalculator();

private:
    std::unique_ptr<Ui::MathSessionView> ui;
};
