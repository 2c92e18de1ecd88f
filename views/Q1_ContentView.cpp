/*
 * Builds a passage page with several answers to choose from. setQuestion copies the question, then
 * initContent fills the passage, the tips and the choice area. buildChoicePage hands back the
 * button group and the answer panel through the two pointers, which getAnswer and showAnswer read
 * later, so setQuestion has to run before them.
 */
#include "Q1_ContentView.h"

#include "AnswerView.h"
#include "ViewParts.h"
#include "ui_Q1_ContentView.h"

#include <QButtonGroup>
#include <QLabel>

Q1_ContentView::Q1_ContentView(QWidget* parent) : BaseView(parent), ui(new Ui::Q1_ContentView) {
    ui->setupUi(this);
    ui->text_tips->setAlignment(Qt::AlignCenter);
}

Q1_ContentView::~Q1_ContentView() = default;

void Q1_ContentView::setQuestion(Question question) {
    this->question = question;
    initContent();
}

void Q1_ContentView::initContent() {
    ViewParts::showPassage(question, ui->p_tip, ui->text_question, ui->horizontalLayout_2);
    // Without tips the widget stays in the layout as a borderless strip 5 pixels high instead of
    // being hidden.
    if (question.tips.isEmpty()) {
        ui->text_tips->clear();
        ui->text_tips->setFixedHeight(5);
        ui->text_tips->setStyleSheet(QStringLiteral("border: 0px"));
    } else {
        ui->text_tips->setText(
            QStringLiteral("<body style=\"margin-top:20px;margin-left:25px;margin-right:25px;\"><br/>") +
            question.tips + QStringLiteral("</body>"));
        ui->text_tips->setAlignment(Qt::AlignCenter);
    }
    ViewParts::ChoicePage page;
    page.rows.checkBoxes = true;
    page.rows.spacing = 16;
    page.box.gap = 24;
    ViewParts::buildChoicePage(ui->select_area, question,
                               ViewParts::newTextLabel(question.stem, Qt::AutoText, true), page, this,
                               &buttonGroup, &answerView);
}

QString Q1_ContentView::getAnswer() {
    return ViewParts::choiceAnswer(buttonGroup);
}

void Q1_ContentView::showAnswer(bool show) {
    ViewParts::showPanel(answerView, show);
}
