/*
 * Prepares the application for widget tests, waits for the widgets' layout to calm down and
 * answers message boxes without a user. settle() counts layout-related events through an
 * application-wide filter and runs the event loop until a round passes without one. Boxes installs
 * a handler for its lifetime and records what would have been shown.
 */
#include "GreTest.h"

#include "AppSetup.h"
#include "MessageBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>

namespace GreTest {

void initApp() {
    AppSetup::registerDriver();
    // Fonts need a GUI application; under a plain QCoreApplication the cast gives null and they
    // are skipped.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        AppSetup::installFonts();
}

QFileDevice::Permissions modeOf(const QString& path) {
    return QFileInfo(path).permissions() &
           (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

namespace {
class LayoutEvents : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::LayoutRequest:
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::Polish:
        case QEvent::PolishRequest:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            // Other objects, such as window handles, get some of these events too and would keep
            // the count up.
            if (watched->isWidgetType())
                ++count;
            break;
        default:
            break;
        }
        // The filter only counts; returning true would keep the events from the widgets.
        return false;
    }
};
} // namespace

bool settle() {
    LayoutEvents events;
    QCoreApplication::instance()->installEventFilter(&events);
    bool quiet = false;
    for (int round = 0; round < 200 && !quiet; ++round) {
        events.count = 0;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // The first round never counts as quiet, since its work may only post the next layout.
        // With counts 3, 1 and 0 the loop ends after the third round.
        quiet = round > 0 && events.count == 0;
    }
    QCoreApplication::instance()->removeEventFilter(&events);
    return quiet;
}

Boxes::Boxes(QMessageBox::StandardButton reply) {
    // The handler holds a pointer to this object, so the destructor has to clear it before the
    // object goes.
    MessageBox::setHandler([this, reply](QMessageBox::Icon, const QString& title, const QString& text) {
        shown << title + QLatin1Char('|') + text;
        return reply;
    });
}

Boxes::~Boxes() {
    MessageBox::setHandler({});
}

QStringList Boxes::titles() const {
    QStringList result;
    for (const QString& box : shown)
        result << box.section(QLatin1Char('|'), 0, 0);
    return result;
}

} // namespace GreTest
