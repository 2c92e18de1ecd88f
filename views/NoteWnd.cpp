#include "NoteWnd.h"

#include "ui_NoteWnd.h"

NoteWnd::NoteWnd(QWidget* parent) : QWidget(parent), ui(new Ui::NoteWnd)
{
    ui->setupUi(this);
}

NoteWnd::~NoteWnd() = default;

void NoteWnd::setQuestion(Question q, QAbstractButton* button)
{
    question = q;
    noteButton = button;
}

void NoteWnd::on_NoteSaveBtn_clicked()
{
    close();
}
