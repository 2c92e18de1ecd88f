/*
 * Builds a passage page with a field for a typed answer. setQuestion fills the passage, creates
 * the field and hands it to buildEntryPage inside a row; getAnswer later reads the text straight
 * from that field, and showAnswer switches the panel that buildEntryPage returned.
 */
#include "Q7_ContentView.h"

#include "AnswerView.h"
#include "ViewParts.h"
#include "ui_Q7_ContentView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

Q7_ContentView::Q7_ContentView(QWidget* parent) : BaseView(parent), ui(new Ui::Q7_ContentView) {
    ui->setupUi(this);
}

Q7_ContentView::~Q7_ContentView() = default;

void Q7_ContentView::setQuestion(Question question) {
    this->question = question;
    initContent();
}

void Q7_ContentView::initContent() {
    ViewParts::showPassage(question, ui->p_tip, ui->text_question, ui->horizontalLayout_2);
    answerEdit = ViewParts::newAnswerEdit(question, this);
    auto* entry = new QHBoxLayout;
    // Stretches on both sides keep the field in the middle of the row.
    entry->addStretch();
    entry->addWidget(answerEdit);
    entry->addStretch();
    answerView = ViewParts::buildEntryPage(ui->select_area, question,
                                           ViewParts::newTextLabel(question.stem, Qt::AutoText, true), entry,
                                           ViewParts::QuestionBox());
}

QString Q7_ContentView::getAnswer() {
    // Before setQuestion there is no field yet, and the answer is an empty string.
    return answerEdit ? answerEdit->text() : QString();
}

void Q7_ContentView::showAnswer(bool show) {
    ViewParts::showPanel(answerView, show);
}
