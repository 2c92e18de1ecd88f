/*
 * Shows a data passage in widgets of the form itself and a choice question in the select area.
 * Answer and panel go through ViewParts, using the pointers that buildChoicePage fills in.
 */
#include "M4_ContentView.h"

#include "AnswerView.h"
#include "ViewParts.h"
#include "ui_M4_ContentView.h"

#include <QButtonGroup>
#include <QLabel>

M4_ContentView::M4_ContentView(QWidget* parent) : BaseView(parent), ui(new Ui::M4_ContentView) {
    ui->setupUi(this);
}

M4_ContentView::~M4_ContentView() = default;

void M4_ContentView::setQuestion(Question question) {
    this->question = question;
    initContent();
}

void M4_ContentView::initContent() {
    // The data passage is shown as stored, without the passage frame.
    ViewParts::showPassage(question, ui->p_tip, ui->text_question, ui->horizontalLayout_2, false);
    // Starts from the default page settings and changes only the indent of the rows.
    ViewParts::ChoicePage page;
    page.rows.indented = true;
    // The body tag makes Qt::AutoText take the stem for rich text even when it holds no markup of
    // its own.
    ViewParts::buildChoicePage(
        ui->select_area, question,
        ViewParts::newTextLabel(QStringLiteral("<body>") + question.stem + QStringLiteral("</body>"),
                                Qt::AutoText, true),
        page, this, &buttonGroup, &answerView);
}

QString M4_ContentView::getAnswer() {
    return ViewParts::choiceAnswer(buttonGroup);
}

void M4_ContentView::showAnswer(bool show) {
    ViewParts::showPanel(answerView, show);
}
