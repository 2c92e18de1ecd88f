#pragma once

#include "SectionSessionView.h"

#include <memory>

namespace Ui {
class VerbalSessionView;
}

// One verbal section of a mock test.
class VerbalSessionView : public SectionSessionView {
    Q_OBJECT
public:
    explicit VerbalSessionView(QWidget* parent = nullptr);
    ~VerbalSessionView() override;

private:
    std::unique_ptr<Ui::VerbalSessionView> ui;
};
