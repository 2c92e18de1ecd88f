#pragma once

#include "BaseView.h"

#include <memory>

namespace Ui {
class WritingContentView;
}

// The essay: the prompt beside a plain-text editor with a live word count.
class WritingContentView : public BaseView
{
    Q_OBJECT
public:
    explicit WritingContentView(QWidget* parent = nullptr);
    ~WritingContentView() override;

    void setQuestion(Question question) override;
    QString getAnswer() override;
    // Puts the sample essay into the editor, whatever `show` is.
    void showAnswer(bool show) override;
    // Puts a stored essay back into the editor.
    void setEssayText(QString text);

protected slots:
    void sumUpWordCount();
    void actionCopy();
    void actionCut();
    void actionPaste();

private:
    void initConnections();

    std::unique_ptr<Ui::WritingContentView> ui;
    Question question;
};
