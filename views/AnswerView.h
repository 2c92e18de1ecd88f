#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class AnswerView;
}

// The panel below a question with the student's answer, the correct one and the explanation.
class AnswerView : public QWidget
{
    Q_OBJECT
public:
    explicit AnswerView(QWidget* parent = nullptr);
    ~AnswerView() override;

    void showResult(QString correct, QString yours, QString explanation);

private:
    std::unique_ptr<Ui::AnswerView> ui;
};
