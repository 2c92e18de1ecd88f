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
    this->question = question;
    initContent();
}

void M3_ContentView::initContent() {
    ViewParts::ChoicePage page;
    page.rows.checkBoxes = true;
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

QString M3_ContentView::getAnswer() {
    return buttonGroup ? ViewParts::choiceAnswer(buttonGroup) : QString();
}

void M3_ContentView::showAnswer(bool show) {
    if (answerView)
        answerView->setVisible(show);
}
