/*
 * Shows a question answered through a button group, leaving the page and its answer panel to
 * ViewParts.
 */
#include "M1_ContentView.h"

#include "AnswerView.h"
#include "ViewParts.h"
#include "ui_M1_ContentView.h"

#include <QButtonGroup>
#include <QLabel>

M1_ContentView::M1_ContentView(QWidget* parent) : BaseView(parent), ui(new Ui::M1_ContentView)
{
    ui->setupUi(this);
}

M1_ContentView::~M1_ContentView() = default;

void M1_ContentView::setQuestion(Question question)
{
    // Stored first, because initContent reads the member.
    this->question = question;
    initContent();
}

void M1_ContentView::initContent()
{
    // The last two arguments are addresses: through them the builder hands back the group and
    // panel that getAnswer and showAnswer use.
    ViewParts::buildChoicePage(ui->select_area, question, ViewParts::newCentredStem(question),
                               ViewParts::quantityChoicePage(false), this, &buttonGroup, &answerView);
}

QString M1_ContentView::getAnswer()
{
    return ViewParts::choiceAnswer(buttonGroup);
}

void M1_ContentView::showAnswer(bool show)
{
    ViewParts::showPanel(answerView, show);
}
