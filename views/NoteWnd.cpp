#include "NoteWnd.h"

#include "MessageBox.h"
#include "QuestionStore.h"
#include "ui_NoteWnd.h"

#include <QSqlError>
#include <QSqlQuery>

NoteWnd::NoteWnd(QWidget* parent) : QWidget(parent), ui(new Ui::NoteWnd) {
    ui->setupUi(this);
    // Closed from the title bar it is gone too; nothing is stored then.
    setAttribute(Qt::WA_DeleteOnClose);
}

NoteWnd::~NoteWnd() = default;

void NoteWnd::setQuestion(Question q, QAbstractButton* button) {
    question = q;
    noteButton = button;
    const QString note = QuestionStore::loadById(question.q_id).q_note;
    // Notes are stored as plain text; reading them back as plain text keeps markup the
    // student typed as it was typed.
    ui->NoteTextBrowser->setPlainText(note);
    setToggle(note);
    ui->NoteTextBrowser->setFocus();
}

void NoteWnd::on_NoteSaveBtn_clicked() {
    const QString note = ui->NoteTextBrowser->toPlainText();
    QSqlQuery query;
    query.prepare(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_note = ? WHERE q_id = ?"));
    query.addBindValue(note);
    query.addBindValue(question.q_id);
    if (!query.exec() || query.numRowsAffected() != 1) {
        // The window stays open so the text is not lost.
        MessageBox::information(this, tr("提醒"),
                                tr("笔记保存失败！") + QLatin1Char('\n') + query.lastError().text());
        return;
    }
    setToggle(note);
    close();
}

void NoteWnd::setToggle(const QString& note) {
    if (noteButton)
        noteButton->setChecked(!note.isEmpty());
}
