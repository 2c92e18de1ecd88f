#include "M1_ContentView.h"

#include "AnswerView.h"
#include "ViewParts.h"
#include "ui_M1_ContentView.h"

#include <QButtonGroup>
#include <QLabel>

M1_ContentView::M1_ContentView(QWidget* parent) : BaseView(parent), ui(new Ui::M1_ContentView) {
    ui->setupUi(this);
}

M1_ContentView::~M1_ContentView() = default;

void M1_ContentView::setQuestion(Question question) {
    this->question = question;
    initContent();
}

void M1_ContentView::initContent() {
    ViewParts::ChoicePage page;
    page.rows.wordWrap = false;
    page.rows.format = Qt::RichText;
    page.rows.indented = true;
    page.rowsCentred = true;
    page.box.vertical = QSizePolicy::Expanding;
    page.box.centred = true;
    const ViewParts::ChoiceControls controls =
        ViewParts::buildChoicePage(ui->select_area, question,
                                   ViewParts::newTextLabel(QStringLiteral("<body align=\"center\">") +
                                                               question.stem + QStringLiteral("</body>"),
                                                           Qt::RichText, true),
                                   page, this);
    buttonGroup = controls.group;
    answerView = controls.panel;
}

QString M1_ContentView::getAnswer() {
    return buttonGroup ? ViewParts::choiceAnswer(buttonGroup) : QString();
}

void M1_ContentView::showAnswer(bool show) {
    if (answerView)
        answerView->setVisible(show);
}
