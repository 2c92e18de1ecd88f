/*
 * Builds the page on the shared section session, giving the base the letter V and its own widgets.
 */
#include "VerbalSessionView.h"

#include "ui_VerbalSessionView.h"

VerbalSessionView::VerbalSessionView(QWidget* parent)
    : SectionSessionView(parent, QLatin1Char('V')), ui(new Ui::VerbalSessionView) {
    ui->setupUi(this);
    // The form's widgets exist only once setupUi has run, so this call has to follow it.
    setBar({ui->verticalLayout, ui->label_test_name, ui->label_section_name, ui->label_step, ui->label,
            ui->label_timer, ui->button_home, ui->button_summit, ui->button_help, nullptr, ui->button_mark,
            ui->button_review, ui->button_back, ui->button_next, ui->button_return, ui->button_go_to_question,
            ui->button_continue, ui->button_hide_time});
}

VerbalSessionView::~VerbalSessionView() = default;
