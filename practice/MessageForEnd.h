#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class MessageForEnd;
}

// The quiz's own YES/NO confirmation; frameless, application-modal, deletes itself
// after one choice.
class MessageForEnd : public QDialog {
    Q_OBJECT
public:
    static constexpr int DesignedHeight = 220;

    explicit MessageForEnd(QWidget* parent = nullptr);
    ~MessageForEnd() override;

    void setMessage(QString title, QString text, int width);

signals:
    void send(bool ok);

private slots:
    void on_OkBtn_clicked();
    void on_NoBtn_clicked();
    void actionExit();

private:
    std::unique_ptr<Ui::MessageForEnd> ui;
};
