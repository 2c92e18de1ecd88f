#include "SummitDialog.h"

#include "AppConfig.h"
#include "Smtp.h"
#include "SoftwareInfoStore.h"
#include "WidgetCommon.h"
#include "ui_SummitDialog.h"

#include <QCloseEvent>
#include <QGraphicsOpacityEffect>

SummitDialog::SummitDialog(QWidget* parent)
    : QDialog(parent), ui(new Ui::SummitDialog), examType(QStringLiteral(SOFTWARE_TYPE)) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->selComb->addItems({tr("其他"), tr("题目内容错误"), tr("格式错误"), tr("答案错误"), tr("解析错误")});
    ui->selComb->setCurrentIndex(0);
    ui->descriptionTxt->setFocus();
    connect(ui->button_exit, &QPushButton::clicked, this, &SummitDialog::actionExit);
    connect(ui->button_cancel, &QPushButton::clicked, this, &SummitDialog::actionExit);
    connect(ui->button_summit, &QPushButton::clicked, this, &SummitDialog::actionSummit);
}

SummitDialog::~SummitDialog() = default;

void SummitDialog::setQuestion(Question q) {
    question = q;
}

QString SummitDialog::reportBody(const QString& examType, const QString& version, const QString& category,
                                 int qId, const QString& email, const QString& description) {
    return QStringList{QStringLiteral("类型=") + examType,  QStringLiteral("版本=") + version,
                       QStringLiteral("类别：") + category, QStringLiteral("题目ID：") + QString::number(qId),
                       QStringLiteral("邮箱：") + email,    QStringLiteral("描述：") + description}
        .join(QLatin1Char('\n'));
}

void SummitDialog::actionSummit() {
    setCursor(Qt::WaitCursor);
    const QString version = SoftwareInfoStore::versions().current;
    const QString body = reportBody(examType, version, ui->selComb->currentText(), question.q_id,
                                    ui->emailTxt->text(), ui->descriptionTxt->toPlainText());

    // The mail goes out in the background: the window keeps answering while the server
    // takes its time, and a second report waits until this one is through.
    auto* smtp = new Smtp(AppConfig::value(QStringLiteral("reportSmtpHost")),
                          AppConfig::value(QStringLiteral("reportSmtpUser")),
                          AppConfig::value(QStringLiteral("reportSmtpPassword")));
    smtp->setParent(this);
    setSending(true);
    ui->alertLbl->setText(tr("提交中…"));
    connect(smtp, &Smtp::finished, this, [this, smtp](SmtpResult result) {
        // Every outcome is shown, so an earlier success never stands for a failed report.
        ui->alertLbl->setText(result == SmtpResult::Sent ? tr("提交成功！") : tr("提交失败！"));
        setSending(false);
        setCursor(Qt::ArrowCursor);
        smtp->deleteLater();
    });
    smtp->sendAsync(AppConfig::value(QStringLiteral("reportRecipient")), QStringLiteral("GRE 纠错"), body);
}

// The mail belongs to the dialog: closed while it is sent, the report would go without a
// word. The dialog stays until the outcome is shown; the session ends within its deadline.
void SummitDialog::setSending(bool on) {
    sending = on;
    ui->button_summit->setEnabled(!on);
    ui->button_cancel->setEnabled(!on);
    ui->button_exit->setEnabled(!on);
    // The close mark is a picture with no look of its own when refused: faded, it looks as refused as the
    // rest.
    if (on) {
        auto* faded = new QGraphicsOpacityEffect;
        faded->setOpacity(0.35);
        ui->button_exit->setGraphicsEffect(faded);
    } else {
        ui->button_exit->setGraphicsEffect(nullptr);
    }
}

void SummitDialog::closeEvent(QCloseEvent* event) {
    if (sending) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void SummitDialog::reject() {
    if (!sending)
        QDialog::reject();
}

void SummitDialog::showEvent(QShowEvent* event) {
    centreOverMainWindow(this);
    QDialog::showEvent(event);
}

void SummitDialog::actionExit() {
    setCursor(Qt::ArrowCursor);
    close();
}
