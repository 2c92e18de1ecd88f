/*
 * Fills the answer panel: one call sets its texts and a colour that tells right from wrong.
 */
#include "AnswerView.h"

#include "ui_AnswerView.h"

AnswerView::AnswerView(QWidget* parent) : QWidget(parent), ui(new Ui::AnswerView)
{
    ui->setupUi(this);
}

AnswerView::~AnswerView() = default;

void AnswerView::showResult(QString correct, QString yours, QString explanation)
{
    // The strings must match exactly and are compared before their separators are replaced: "A;B"
    // against "B;A" gives red.
    const QString colour =
        correct == yours ? QStringLiteral("color:#097a00") : QStringLiteral("color:#ff0000");
    ui->label_2->setStyleSheet(colour);
    ui->answer->setStyleSheet(colour);
    ui->answer->setText(correct.replace(QLatin1Char(';'), QStringLiteral("  ")));
    ui->y_answer->setText(yours.replace(QLatin1Char(';'), QStringLiteral("  ")));
    ui->exp->setText(explanation.replace(QLatin1Char('\n'), QStringLiteral("<br/>")));
}
