/*
 * Builds a page with several answers and no passage. setQuestion stores the question and fills the
 * tips and the choices; the group and panel obtained there serve getAnswer and showAnswer
 * afterwards.
 */
#include "Q4_ContentView.h"

#include "AnswerView.h"
#include "ViewParts.h"
#include "ui_Q4_ContentView.h"

#include <QButtonGroup>
#include <QLabel>

Q4_ContentView::Q4_ContentView(QWidget* parent) : BaseView(parent), ui(new Ui::Q4_ContentView)
{
    ui->setupUi(this);
    ui->text_tips->setAlignment(Qt::AlignCenter);
}

Q4_ContentView::~Q4_ContentView() = default;

void Q4_ContentView::setQuestion(Question question)
{
    this->question = question;
    initContent();
}

void Q4_ContentView::initContent()
{
    ui->text_tips->setText(question.tips);
    ui->text_tips->setAlignment(Qt::AlignCenter);
    // The body tag makes the stem count as rich text under Qt::AutoText. The true flag is what
    // differs from Q5_ContentView, which passes false.
    ViewParts::buildChoicePage(
        ui->select_area, question,
        ViewParts::newTextLabel(QStringLiteral("<body>") + question.stem + QStringLiteral("</body>"),
                                Qt::AutoText, true),
        ViewParts::centredChoicePage(true), this, &buttonGroup, &answerView);
}

QString Q4_ContentView::getAnswer()
{
    return ViewParts::choiceAnswer(buttonGroup);
}

void Q4_ContentView::showAnswer(bool show)
{
    ViewParts::showPanel(answerView, show);
}
