#pragma once

#include "BaseView.h"
#include "SentenceLinks.h"

#include <QUrl>
#include <memory>

class AnswerView;

namespace Ui {
class Q6_ContentView;
}

// Select in passage: every sentence of the passage is a link; the answer is the selection.
class Q6_ContentView : public BaseView {
    Q_OBJECT
public:
    explicit Q6_ContentView(QWidget* parent = nullptr);
    ~Q6_ContentView() override;

    void setQuestion(Question question) override;
    QString getAnswer() override;
    void showAnswer(bool show) override;

protected slots:
    void setAnswer(QUrl ans);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initContent();
    // Shows the passage with its sentence links; returns the range each link selects.
    QVector<SentenceLinks::Range> showSentences(const QString& passage);
    void restoreSelection(const QVector<SentenceLinks::Range>& sentences);
    void select(int start, int end);

    std::unique_ptr<Ui::Q6_ContentView> ui;
    Question question;
    AnswerView* answerView = nullptr;
};
