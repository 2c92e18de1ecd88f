#pragma once

#include "Common.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace Ui {
class NoteWnd;
}
class QAbstractButton;

// The note on one question, kept in its q_note; the page's note toggle is checked
// exactly when the question has a note.
class NoteWnd : public QWidget {
    Q_OBJECT
public:
    explicit NoteWnd(QWidget* parent = nullptr);
    ~NoteWnd() override;

    void setQuestion(Question question, QAbstractButton* noteButton);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_NoteSaveBtn_clicked();

private:
    void setToggle(const QString& note);

    // The page may go away while its note is open.
    QPointer<QAbstractButton> noteButton;
    std::unique_ptr<Ui::NoteWnd> ui;
    Question question;
};
