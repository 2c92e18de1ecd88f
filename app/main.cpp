#include "AppSetup.h"
#include "MainMenu.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (!AppSetup::displayAvailable())
        return 2;
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // A fractional factor from a screen of about 100 dpi (1.04) made the 1000 x 600 minimum wider
    // than a 1024 x 768 screen; whole factors keep the window's minimum in the screen's pixels.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    QApplication app(argc, argv);
    AppSetup::setApplicationNames();
    AppSetup::registerDriver();
    AppSetup::installFonts();

    MainMenu window;
    window.showMaximized();
    return app.exec();
}
