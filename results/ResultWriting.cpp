/*
 * Shows an essay prompt with either the sample or the student's own text in a single text field,
 * and counts the words of whichever is visible. initData loads both texts and starts with the
 * sample; the two switch slots then work from the kept copies without another read. The notebook
 * button and the export act on the question loaded last.
 */
#include "ResultWriting.h"
#include "ViewParts.h"
#include "ui_ResultWriting.h"

#include "AnswerText.h"
#include "EssayForm.h"
#include "MessageBox.h"
#include "ResultStore.h"
#include "TableButtons.h"
#include "TextFile.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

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
    // A failed read is told by the store.
    ResultStore::essay(qFrom, qNo, essay);
    ui->text_question->setText(essay.prompt);
    sampleEssay = essay.sample;
    userEssay = EssayForm::toPlain(essay.answer);
    ui->text_answer->setText(sampleEssay);
    ui->label_word_count->setNum(wordCount(ui->text_answer->toPlainText()));
    TableButtons::showNotebookState(ui->pushButton, essay.collected);
    // initData may run many times on the same widget; connecting each time would call actionAdd
    // several times per click.
    if (!toggleConnected) {
        connect(ui->pushButton, &QPushButton::clicked, this, &ResultWriting::actionAdd);
        toggleConnected = true;
    }
}

// Typed text goes in as plain text, so a student's "<b>" stays visible, while setText lets markup
// take effect. The count is taken from the field's plain text afterwards, so tags are not counted
// as words.
void ResultWriting::showEssay(const QString& text, bool typed, Qt::TextInteractionFlags flags) {
    if (typed)
        ui->text_answer->setPlainText(text);
    else
        ui->text_answer->setText(text);
    ui->text_answer->setTextInteractionFlags(flags);
    ui->label_word_count->setNum(wordCount(ui->text_answer->toPlainText()));
}

void ResultWriting::switchSample() {
    showEssay(sampleEssay, false, Qt::NoTextInteraction);
}

void ResultWriting::switchAnswer() {
    showEssay(userEssay, true, Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

int ResultWriting::wordCount(const QString& plainText) {
    return AnswerText::wordCount(plainText);
}

void ResultWriting::exportText() {
    // Without a Desktop folder the dialog would open wherever the program was started.
    const QString desktop = QDir::homePath() + QStringLiteral("/Desktop");
    // Falls back to the home folder when there is no Desktop directory.
    const QString folder = QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
    const QString fileName = QFileDialog::getSaveFileName(
        this, tr("导出文本"), folder + QStringLiteral("/Text.txt"), QStringLiteral("TXT (*.txt)"));
    // An empty name means that the dialog was cancelled, so nothing is written.
    if (fileName.isEmpty())
        return;
    QString error;
    // The student's essay is written even while the sample is on screen.
    switch (TextFile::write(fileName, userEssay, error)) {
    case TextFile::Result::Written:
        break;
    case TextFile::Result::NotOpened:
        MessageBox::information(this, tr("打开文件失败！"), error);
        break;
    case TextFile::Result::NotWritten:
        MessageBox::information(this, tr("保存文件失败！"), error);
        break;
    }
}

// The click has already toggled the button, so ok is the state wanted. If the store refuses it,
// the button is set back to the opposite, which is the state before the click.
void ResultWriting::actionAdd(bool ok) {
    const bool stored = ResultStore::setCollectByNo(q_from, q_no, ok);
    // A refused save is told by the store.
    TableButtons::showNotebookState(ui->pushButton, stored ? ok : !ok);
}
