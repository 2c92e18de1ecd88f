/*
 * Sends message boxes either to an installed handler, which answers at once, or to Qt's modal
 * boxes. help and confirm go through information, so one handler covers them too.
 */
#include "MessageBox.h"

namespace {
// Built on first call, so it is ready however early setHandler runs.
MessageBox::Handler& handler() {
    static MessageBox::Handler h;
    return h;
}
} // namespace

namespace MessageBox {

void setHandler(Handler h) {
    handler() = std::move(h);
}

QMessageBox::StandardButton critical(QWidget* parent, const QString& title, const QString& text) {
    if (handler())
        return handler()(QMessageBox::Critical, title, text);
    return QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}

QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) {
    // The handler is not told the buttons or the default, so it must return an answer the caller
    // expects.
    if (handler())
        return handler()(QMessageBox::Information, title, text);
    return QMessageBox::information(parent, title, text, buttons, defaultButton);
}

void help(QWidget* parent) {
    information(parent, QStringLiteral("Help"),
                QStringLiteral("Please contact with our customer service if you meet any problem."));
}

// Any answer but Yes counts as refusal.
bool confirm(QWidget* parent, const QString& text) {
    return information(parent, QStringLiteral("提醒"), text, QMessageBox::Yes | QMessageBox::No,
                       QMessageBox::Yes) == QMessageBox::Yes;
}

} // namespace MessageBox
