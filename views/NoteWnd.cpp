#include "NoteWnd.h"

#include "NoteStore.h"
#include "WidgetCommon.h"
#include "ui_NoteWnd.h"

NoteWnd::NoteWnd(QWidget* parent) : QWidget(parent), ui(new Ui::NoteWnd) {
    ui->setupUi(this);
    // Closed from the title bar it is gone too; nothing is stored then.
    setAttribute(Qt::WA_DeleteOnClose);
}

NoteWnd::~NoteWnd() = default;

void NoteWnd::setQuestion(Question q, QAbstractButton* button) {
    question = q;
    noteButton = button;
    const StoreResult<QString> read = NoteStore::load(question.q_id);
    // A note that could not be read (the store told the student) is not overwritten by an empty one.
    ui->NoteSaveBtn->setEnabled(read.ok());
    // Notes are stored as plain text; reading them back as plain text keeps markup the
    // student typed as it was typed.
    ui->NoteTextBrowser->setPlainText(read.value);
    if (read.ok())
        setToggle(read.value);
    ui->NoteTextBrowser->setFocus();
}

void NoteWnd::showEvent(QShowEvent* event) {
    centreOverMainWindow(this);
    QWidget::showEvent(event);
}

void NoteWnd::on_NoteSaveBtn_clicked() {
    const QString note = ui->NoteTextBrowser->toPlainText();
    // A refused save is told by the store; the window stays open so the text is not lost.
    if (!NoteStore::save(question.q_id, note).isEmpty())
        return;
    setToggle(note);
    close();
}

void NoteWnd::setToggle(const QString& note) {
    if (noteButton)
        noteButton->setChecked(!note.isEmpty());
}
