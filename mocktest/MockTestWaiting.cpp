/*
 * Counts down a pause of the given minutes and ends it with nextIndex, either from Continue or
 * when the clock runs out. The constructor prepares the clock with its duration and tick callback,
 * and startTimer sets it going. Both endings stop the clock before they emit.
 */
#include "MockTestWaiting.h"

#include "ExamClock.h"
#include "ui_MockTestWaiting.h"

MockTestWaiting::MockTestWaiting(int minutes_, QWidget* parent)
    : BaseSesson(parent), ui(new Ui::MockTestWaiting), minutes(minutes_) {
    ui->setupUi(this);
    // Created after setupUi because it is given the form's timer label, and before initTimer,
    // which uses it.
    clock = std::make_unique<ExamClock>(this, ui->label_timer);
    // Only 1 and 10 minutes have a text of their own; another length keeps what the form holds.
    if (minutes == 1)
        ui->text_content->setText(
            QStringLiteral("There will be a 60-second pause unless you wish to continue immediately.\n"
                           "The test will automatically continue when the pause time expires.\n"
                           "If you do not wish to pause, click Continue"));
    else if (minutes == 10)
        ui->text_content->setText(
            QStringLiteral("You may now take a 10-minute break.\n"
                           "The test will automatically continue when the break time expires.\n"
                           "If you do not wish to take a break, click Continue to proceed with the remaining "
                           "sections of the test."));
    connect(ui->button_continue, &QPushButton::clicked, this, &MockTestWaiting::actionContinue);
    connect(ui->button_hide_time, &QPushButton::clicked, this, &MockTestWaiting::actionHideTimer);
    initTimer();
}

MockTestWaiting::~MockTestWaiting() = default;

void MockTestWaiting::setTitle(QString title, QString) {
    ui->label_test_name->setText(title);
}

void MockTestWaiting::initTimer() {
    // The clock is given seconds: a 10-minute break becomes 600.
    clock->create(minutes * 60, [this] { updateTime(); });
}

void MockTestWaiting::startTimer() {
    clock->start();
}

void MockTestWaiting::actionContinue() {
    // Stopped first, so that no later tick asks for the next page again.
    clock->stop();
    emit nextIndex();
}

void MockTestWaiting::actionHideTimer(bool isHidden) {
    clock->setHidden(isHidden);
}

void MockTestWaiting::updateTime() {
    // A false tick means the pause goes on; a true one falls through to the ending.
    if (!clock->tick())
        return;
    clock->stop();
    emit nextIndex();
}
