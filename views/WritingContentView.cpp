/*
 * Shows an essay prompt and passes the editor's text in and out as the answer. Every change of
 * that text, typed or set by code, runs through one signal that refreshes the word count and tells
 * listeners the answer changed.
 */
#include "WritingContentView.h"

#include "AnswerText.h"
#include "ViewParts.h"
#include "WidgetCommon.h"
#include "ui_WritingContentView.h"

WritingContentView::WritingContentView(QWidget* parent) : BaseView(parent), ui(new Ui::WritingContentView) {
    ui->setupUi(this);
    // The essay page builds this view itself, not through the factory.
    ViewParts::showScrollBarsPlainly(this);
    // The tool bar's buttons and word count keep off the window's edges.
    ui->horizontalLayout_2->setContentsMargins(8, 5, 8, 5);
    initConnections();
}

// Has to be defined here, where the Ui class is complete: the header only declares it, and
// unique_ptr needs the full type to delete it.
WritingContentView::~WritingContentView() = default;

void WritingContentView::initConnections() {
    connect(ui->button_copy, &QPushButton::clicked, this, &WritingContentView::actionCopy,
            Qt::DirectConnection);
    connect(ui->button_cut, &QPushButton::clicked, this, &WritingContentView::actionCut,
            Qt::DirectConnection);
    connect(ui->button_paste, &QPushButton::clicked, this, &WritingContentView::actionPaste,
            Qt::DirectConnection);
    connect(ui->text_answer, &QTextBrowser::textChanged, this, &WritingContentView::sumUpWordCount,
            Qt::DirectConnection);
    // Connected after the word count, so the label is already up to date when listeners hear of
    // the change.
    connect(ui->text_answer, &QTextBrowser::textChanged, this, &BaseView::answerChanged);
}

void WritingContentView::setQuestion(Question question) {
    // Kept because showAnswer later takes the sample essay from it.
    this->question = question;
    ui->text_question->setHtml(formatPassageHtml(this->question.stem));
}

QString WritingContentView::getAnswer() {
    return ui->text_answer->document()->toPlainText();
}

void WritingContentView::showAnswer(bool show) {
    Q_UNUSED(show)
    ui->text_answer->setText(question.q_ans);
}

// Replaces the editor's whole content, and a changed text emits answerChanged just as typing does.
void WritingContentView::setEssayText(QString text) {
    ui->text_answer->setPlainText(text);
}

void WritingContentView::sumUpWordCount() {
    ui->label_word_count->setText(
        QString::number(AnswerText::wordCount(ui->text_answer->document()->toPlainText())));
}

void WritingContentView::actionCopy() {
    ui->text_answer->copy();
}

void WritingContentView::actionCut() {
    ui->text_answer->cut();
}

void WritingContentView::actionPaste() {
    ui->text_answer->paste();
}
