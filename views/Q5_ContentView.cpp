/*
 * Builds a page with one answer and no passage. Once setQuestion has filled the choice area,
 * getAnswer reads the button group and showAnswer switches the answer panel.
 */
#include "Q5_ContentView.h"

#include "AnswerView.h"
#include "ViewParts.h"
#include "ui_Q5_ContentView.h"

#include <QButtonGroup>
#include <QLabel>

Q5_ContentView::Q5_ContentView(QWidget* parent) : BaseView(parent), ui(new Ui::Q5_ContentView)
{
    ui->setupUi(this);
    // Nothing in this class shows the widget again, so the tips set in initContent stay out of
    // sight.
    ui->text_tips->hide();
}

Q5_ContentView::~Q5_ContentView() = default;

void Q5_ContentView::setQuestion(Question question)
{
    this->question = question;
    initContent();
}

void Q5_ContentView::initContent()
{
    ui->text_tips->setText(question.tips);
    ViewParts::buildChoicePage(ui->select_area, question,
                               ViewParts::newTextLabel(question.stem, Qt::AutoText, true),
                               ViewParts::centredChoicePage(false), this, &buttonGroup, &answerView);
}

QString Q5_ContentView::getAnswer()
{
    return ViewParts::choiceAnswer(buttonGroup);
}

void Q5_ContentView::showAnswer(bool show)
{
    ViewParts::showPanel(answerView, show);
}
