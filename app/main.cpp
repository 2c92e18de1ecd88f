#include "AppSetup.h"
#include "MainMenu.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (!AppSetup::displayAvailable())
        return 2;
    AppSetup::setDisplayAttributes();
    const auto app = AppSetup::createApplication(argc, argv);
    AppSetup::setApplicationNames();
    AppSetup::registerDriver();
    AppSetup::installFonts();

    auto* window = new MainMenu;
    window->showMaximized();
    AppSetup::runUntilClosed(*window);
}
