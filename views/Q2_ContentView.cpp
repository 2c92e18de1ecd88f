/*
 * Builds a passage page with one answer to choose. The constructor lays out the empty form;
 * setQuestion then fills the passage and the choices and obtains the button group and panel that
 * getAnswer and showAnswer use.
 */
#include "Q2_ContentView.h"

#include "AnswerView.h"
#include "ViewParts.h"
#include "ui_Q2_ContentView.h"

#include <QButtonGroup>
#include <QLabel>

Q2_ContentView::Q2_ContentView(QWidget* parent) : BaseView(parent), ui(new Ui::Q2_ContentView) {
    ui->setupUi(this);
}

Q2_ContentView::~Q2_ContentView() = default;

void Q2_ContentView::setQuestion(Question question) {
    this->question = question;
    initContent();
}

void Q2_ContentView::initContent() {
    ViewParts::showPassage(question, ui->p_tip, ui->text_question, ui->horizontalLayout_2);
    // Passed on with its defaults, whereas Q1_ContentView turns on check boxes and sets its own
    // spacing and gap.
    ViewParts::ChoicePage page;
    ViewParts::buildChoicePage(ui->select_area, question,
                               ViewParts::newTextLabel(question.stem, Qt::AutoText, true), page, this,
                               &buttonGroup, &answerView);
}

QString Q2_ContentView::getAnswer() {
    return ViewParts::choiceAnswer(buttonGroup);
}

void Q2_ContentView::showAnswer(bool show) {
    ViewParts::showPanel(answerView, show);
}
