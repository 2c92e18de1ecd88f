/*
 * Hands the widgets of its own form to SectionSessionView, which runs the section, and adds only
 * the calculator button.
 */
#include "MathSessionView.h"

#include "Calculator.h"
#include "ui_MathSessionView.h"

MathSessionView::MathSessionView(QWidget* parent)
    : SectionSessionView(parent, QLatin1Char('M')), ui(new Ui::MathSessionView) {
    ui->setupUi(this);
    // Needs setupUi() first: the form's pointers are not set before it.
    setBar({ui->verticalLayout, ui->label_test_name, ui->label_section_name, ui->label_step, ui->label_2,
            ui->label_timer, ui->button_home, ui->button_summit, ui->button_help, ui->button_calculator,
            ui->button_mark, ui->button_review, ui->button_back, ui->button_next, ui->button_return,
            ui->button_go_to_question, ui->button_continue, ui->button_hide_time});
    connect(ui->button_calculator, &QPushButton::clicked, this, &MathSessionView::actionCalculator);
}

MathSessionView::~MathSessionView() = default;

void MathSessionView::actionCalculator() {
    // A new calculator for each click, so nothing carries over from the last one.
    Calculator calculator;
    calculator.exec();
}
