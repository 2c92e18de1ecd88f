#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class ResultWriting;
}

// The essay of a mock test after the test: prompt, sample or own essay, word count, export.
class ResultWriting : public QWidget {
    Q_OBJECT
public:
    explicit ResultWriting(QWidget* parent = nullptr);
    ~ResultWriting() override;

    void initData(int q_from, int q_no);

    // Words counted as the essay page counts them.
    static int wordCount(const QString& plainText);

public slots:
    void switchSample();
    void switchAnswer();
    void exportText();
    void actionAdd(bool ok);

private:
    // The sample is the bank's markup; the student's essay is shown as typed.
    void showEssay(const QString& text, bool typed, Qt::TextInteractionFlags flags);

    std::unique_ptr<Ui::ResultWriting> ui;
    int q_from = 0;
    int q_no = 0;
    QString sampleEssay;
    // The student's essay as typed, read from its stored form.
    QString userEssay;
    bool toggleConnected = false;
};
