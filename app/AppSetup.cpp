#include "AppSetup.h"

#include "Database.h"
#include "MainMenu.h"
#include "MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

static void initGreResources() {
    Q_INIT_RESOURCE(gre);
}

namespace AppSetup {

void initResources() {
    initGreResources();
}

void setDisplayAttributes() {
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // Whole factors only, rounded down: a screen of about 100 dpi taken at 1.04 would make
    // the window's 1000 x 600 minimum wider than a 1024 x 768 screen, and 1.25 would not
    // fit it on 1366 x 768. A screen of twice the density still draws twice as large.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
}

void setApplicationNames() {
    // No organisation name: it would add a folder level and move the bank that every
    // earlier start of "CorvelGRE" keeps in <data>/CorvelGRE.
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(QStringLiteral("CorvelGRE"));
}

void registerDriver() {
    initResources();
    Database::registerDriver();
    showDatabaseFailures();
}

void showDatabaseFailures() {
    Database::setFailureReporter(
        [](const QString& title, const QString& text) { MessageBox::critical(nullptr, title, text); });
}

void installFonts() {
    QFontDatabase::addApplicationFont(QStringLiteral(":/data/Calibri.ttf"));
    const QString chinese = QStringLiteral("WenQuanYi Micro Hei");
    QFont::insertSubstitutions(QStringLiteral("Calibri"), {QStringLiteral("Carlito"), chinese});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("Liberation Sans"), chinese});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), chinese});
    QFont::insertSubstitutions(QStringLiteral("微软雅黑"), {chinese, QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Microsoft YaHei"), {chinese, QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("黑体"), {chinese, QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), chinese});
}

bool displayAvailable() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr,
                     "CorvelGRE needs a graphical desktop: no display was found (DISPLAY is not set).\n");
        return false;
    }
#endif
    return true;
}

void runUntilClosed(MainMenu& window) {
    const int code = QApplication::exec();
    window.storeAndCloseBank();
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace AppSetup
