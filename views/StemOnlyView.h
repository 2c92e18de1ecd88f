#pragma once

#include "BaseView.h"

#include <memory>

namespace Ui {
class StemOnlyView;
}

// The view of a type code that has none of its own: the question text, no answer.
class StemOnlyView : public BaseView
{
    Q_OBJECT
public:
    explicit StemOnlyView(QWidget* parent = nullptr);
    ~StemOnlyView() override;

    void setQuestion(Question question) override;
    QString getAnswer() override;

private:
    std::unique_ptr<Ui::StemOnlyView> ui;
};
