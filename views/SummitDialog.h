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
    // Refused while a report is on its way, as closing is.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::SummitDialog> ui;
    void setSending(bool on);

    Question question;
    QString examType;
    bool sending = false;
};
