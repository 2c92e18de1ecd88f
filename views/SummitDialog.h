#pragma once

#include "Common.h"

#include <QDialog>
#include <memory>

namespace Ui {
class SummitDialog;
}

// The error report on one question, mailed to the maker.
class SummitDialog : public QDialog {
    Q_OBJECT
public:
    explicit SummitDialog(QWidget* parent = nullptr);
    ~SummitDialog() override;

    void setQuestion(Question question);

    // The six lines of a report, joined by "\n".
    static QString reportBody(const QString& examType, const QString& version, const QString& category,
                              int qId, const QString& email, const QString& description);

public slots:
    void actionSummit();
    void actionExit();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::SummitDialog> ui;
    Question question;
    QString examType;
};
