/*
 * Shows a choice question with its data passage, if ViewParts finds one to show, and reads the
 * answer back from the button group.
 */
#include "M3_ContentView.h"

#include "AnswerView.h"
#include "ViewParts.h"
#include "ui_M3_ContentView.h"

#include <QButtonGroup>
#include <QLabel>

M3_ContentView::M3_ContentView(QWidget* parent) : BaseView(parent), ui(new Ui::M3_ContentView) {
    ui->setupUi(this);
}

M3_ContentView::~M3_ContentView() = default;

void M3_ContentView::setQuestion(Question question) {
    // initContent takes the question from the member, so this assignment comes first.
    this->question = question;
    initContent();
}

void M3_ContentView::initContent() {
    ViewParts::showDataPassageBeside(question, ui->widget, ui->select_area);
    // Passes true to quantityChoicePage where M1_ContentView passes false; the group and panel
    // come back through the two addresses.
    ViewParts::buildChoicePage(ui->select_area, question, ViewParts::newCentredStem(question),
                               ViewParts::quantityChoicePage(true), this, &buttonGroup, &answerView);
}

QString M3_ContentView::getAnswer() {
    return ViewParts::choiceAnswer(buttonGroup);
}

void M3_ContentView::showAnswer(bool show) {
    ViewParts::showPanel(answerView, show);
}
