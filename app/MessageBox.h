#pragma once

#include <QMessageBox>
#include <functional>

// Every message box of the program goes through here, so tests can answer them.
namespace MessageBox {

using Handler =
    std::function<QMessageBox::StandardButton(QMessageBox::Icon, const QString& title, const QString& text)>;

QMessageBox::StandardButton critical(QWidget* parent, const QString& title, const QString& text);
QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
// The pages' Help box: where to turn for help.
void help(QWidget* parent);
// "提醒" with Yes and No, Yes being the default; true on Yes.
bool confirm(QWidget* parent, const QString& text);

// Tests: answer boxes without showing them. An empty handler restores real boxes.
void setHandler(Handler handler);

} // namespace MessageBox
