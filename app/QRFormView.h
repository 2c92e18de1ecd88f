#pragma once

#include <QWidget>

// A frameless popup that shows one QR code; a click on the code hides it.
class QRFormView : public QWidget {
    Q_OBJECT
public slots:
    void on_myPushBtn_clicked();

protected:
    explicit QRFormView(QWidget* parent);
    // After the form is built: name-based connections, then the window type.
    void finishForm();
};
