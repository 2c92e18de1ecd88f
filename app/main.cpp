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
    // Two copies on one bank: the later one's fresh copy could stand in for the first one's
    // bank, and their answers would overwrite each other.
    if (!AppSetup::claimDataFolder())
        return 1;

    AppSetup::tellOfEarlierBank();
    auto* window = new MainMenu;
    window->showMaximized();
    AppSetup::runUntilClosed(*window);
}
