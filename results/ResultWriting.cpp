#include "ResultWriting.h"
#include "ViewParts.h"
#include "ui_ResultWriting.h"

#include "MessageBox.h"
#include "ResultStore.h"
#include "StoreFailure.h"
#include "TableButtons.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>
#include <QTextStream>

ResultWriting::ResultWriting(QWidget* parent) : QWidget(parent), ui(new Ui::ResultWriting) {
    ui->setupUi(this);
    ViewParts::showScrollBarsPlainly(this);
    connect(ui->answer, &QPushButton::clicked, this, &ResultWriting::switchAnswer);
    connect(ui->sample, &QPushButton::clicked, this, &ResultWriting::switchSample);
    connect(ui->save, &QPushButton::clicked, this, &ResultWriting::exportText);
}

ResultWriting::~ResultWriting() = default;

void ResultWriting::initData(int qFrom, int qNo) {
    q_from = qFrom;
    q_no = qNo;
    ResultStore::Essay essay;
    if (!ResultStore::essay(qFrom, qNo, essay))
        StoreFailure::readFailed(ResultStore::lastError());
    ui->text_question->setText(essay.prompt);
    sampleEssay = essay.sample;
    userEssay = essay.answer;
    ui->text_answer->setText(sampleEssay);
    ui->label_word_count->setNum(wordCount(ui->text_answer->toPlainText()));
    TableButtons::showNotebookState(ui->pushButton, essay.collected);
    if (!toggleConnected) {
        connect(ui->pushButton, &QPushButton::clicked, this, &ResultWriting::actionAdd);
        toggleConnected = true;
    }
}

void ResultWriting::showEssay(const QString& text, Qt::TextInteractionFlags flags) {
    ui->text_answer->setText(text);
    ui->text_answer->setTextInteractionFlags(flags);
    ui->label_word_count->setNum(wordCount(ui->text_answer->toPlainText()));
}

void ResultWriting::switchSample() {
    showEssay(sampleEssay, Qt::NoTextInteraction);
}

void ResultWriting::switchAnswer() {
    showEssay(userEssay, Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

int ResultWriting::wordCount(const QString& plainText) {
    return plainText.split(QRegularExpression(QStringLiteral("(\\s|\\n|\\r)+")), Qt::SkipEmptyParts).size();
}

QString ResultWriting::essayText(const QString& stored) {
    // Only the enclosing paragraph tags are dropped; a text without them is kept whole.
    QString text = stored;
    if (text.startsWith(QLatin1String("<p>")) && text.endsWith(QLatin1String("</p>")))
        text = text.mid(3, text.size() - 7);
    return text.replace(QLatin1String("</p><p>"), QLatin1String("\n"))
        .replace(QLatin1String("&#39;"), QLatin1String("'"));
}

void ResultWriting::exportText() {
    const QString fileName = QFileDialog::getSaveFileName(
        this, tr("导出文本"), QDir::homePath() + QStringLiteral("/Desktop/Text.txt"),
        QStringLiteral("TXT (*.txt)"));
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        MessageBox::information(this, tr("打开文件失败！"), file.errorString());
        return;
    }
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out.setGenerateByteOrderMark(false);
    out << essayText(userEssay);
    out.flush();
    file.close();
}

void ResultWriting::actionAdd(bool ok) {
    const bool stored = ResultStore::setCollectByNo(q_from, q_no, ok);
    TableButtons::showNotebookState(ui->pushButton, stored ? ok : !ok);
    if (!stored)
        StoreFailure::saveFailed(ResultStore::lastError());
}
