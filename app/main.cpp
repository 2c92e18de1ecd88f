#include "AppSetup.h"
#include "MainMenu.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (!AppSetup::displayAvailable())
        return 2;
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    AppSetup::setApplicationNames();
    AppSetup::registerDriver();
    AppSetup::installFonts();

    MainMenu window;
    window.showMaximized();
    return app.exec();
}
