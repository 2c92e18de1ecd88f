#include "GreTest.h"

#include "AppSetup.h"
#include "MessageBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

namespace GreTest {

void initApp() {
    AppSetup::registerDriver();
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        AppSetup::installFonts();
}

QFileDevice::Permissions modeOf(const QString& path) {
    return QFileInfo(path).permissions() &
           (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

Boxes::Boxes(QMessageBox::StandardButton reply) {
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
