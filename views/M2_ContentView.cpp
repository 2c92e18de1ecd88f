/*
 * Shows a question answered by typing. setQuestion stores it and initContent builds the page
 * around a centred row of line edit and optional unit; getAnswer later reads the text straight
 * from that line edit.
 */
#include "M2_ContentView.h"

#include "AnswerView.h"
#include "ViewParts.h"
#include "ui_M2_ContentView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

M2_ContentView::M2_ContentView(QWidget* parent) : BaseView(parent), ui(new Ui::M2_ContentView) {
    ui->setupUi(this);
}

M2_ContentView::~M2_ContentView() = default;

void M2_ContentView::setQuestion(Question question) {
    this->question = question;
    initContent();
}

void M2_ContentView::initContent() {
    ViewParts::showDataPassageBeside(question, ui->widget, ui->select_area);
    answerEdit = ViewParts::newAnswerEdit(question, this);
    auto* entry = new QHBoxLayout;
    entry->addStretch();
    if (question.tips.isEmpty()) {
        entry->addWidget(answerEdit);
    } else {
        // The first character places the unit: "A" after the box, anything else before it.
        QLabel* unit = ViewParts::newTextLabel(question.tips.mid(1), Qt::AutoText, false);
        // Tips of "Akm" put "km" after the box, while "Bkm" puts it before.
        const bool after = question.tips.startsWith(QLatin1Char('A'));
        // The casts give both branches of the conditional one type, as QLineEdit* and QLabel* do
        // not convert to each other.
        entry->addWidget(after ? static_cast<QWidget*>(answerEdit) : unit);
        entry->addWidget(after ? static_cast<QWidget*>(unit) : answerEdit);
    }
    entry->addStretch();
    ViewParts::QuestionBox box;
    box.centred = true;
    answerView =
        ViewParts::buildEntryPage(ui->select_area, question, ViewParts::newCentredStem(question), entry, box);
}

QString M2_ContentView::getAnswer() {
    // Before the first question there is no line edit, and the answer is a null string.
    return answerEdit ? answerEdit->text() : QString();
}

void M2_ContentView::showAnswer(bool show) {
    ViewParts::showPanel(answerView, show);
}
