#include "NoteWnd.h"

#include "Database.h"
#include "MessageBox.h"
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
    const NoteStore::Read read = NoteStore::load(question.q_id);
    // A note that could not be read is not overwritten by an empty one.
    ui->NoteSaveBtn->setEnabled(read.ok);
    if (!read.ok)
        MessageBox::information(this, tr("提醒"),
                                tr("The note could not be read from the question bank: %1").arg(read.error));
    // Notes are stored as plain text; reading them back as plain text keeps markup the
    // student typed as it was typed.
    ui->NoteTextBrowser->setPlainText(read.note);
    if (read.ok)
        setToggle(read.note);
    ui->NoteTextBrowser->setFocus();
}

void NoteWnd::showEvent(QShowEvent* event) {
    centreOverMainWindow(this);
    QWidget::showEvent(event);
}

void NoteWnd::on_NoteSaveBtn_clicked() {
    const QString note = ui->NoteTextBrowser->toPlainText();
    const QString error = NoteStore::save(question.q_id, note);
    if (!error.isEmpty()) {
        // The window stays open so the text is not lost.
        Database::reportWriteFailure(error);
        return;
    }
    setToggle(note);
    close();
}

void NoteWnd::setToggle(const QString& note) {
    if (noteButton)
        noteButton->setChecked(!note.isEmpty());
}
