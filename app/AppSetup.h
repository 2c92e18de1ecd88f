#pragma once

#include <memory>

class MainMenu;
class QApplication;

// The box of a second copy started while the program runs.
#define ALREADY_OPEN_TITLE "CorvelGRE软件"
#define ALREADY_OPEN_TEXT                                                                                    \
    "CorvelGRE is already open. Switch to its window to go on working: this second copy closes now "         \
    "without opening the question bank, so nothing of your work is touched."

// Start-up steps shared by the program, the tests and the benchmarks.
namespace AppSetup {

// High-DPI scaling as the program draws; before the application object exists.
void setDisplayAttributes();
// The application object, drawing at a whole scale no larger than lets the window's
// minimum fit each screen's available room; after setDisplayAttributes().
std::unique_ptr<QApplication> createApplication(int& argc, char** argv);
// Names the program for Qt, so that its data folder does not follow the executable's file name.
void setApplicationNames();
// One program per data folder: false, after one box that says the program is already open,
// when another copy runs; the caller then ends without touching the bank.
bool claimDataFolder();
// Registers the bank's SQL driver and shows the bank's failures in boxes.
void registerDriver();
// On a version's first start beside an earlier version's bank, says once, after the bank
// opens, where the earlier work is kept and that this version starts from a fresh bank.
void tellOfEarlierBank();
// Makes the packed resources (bank, font, pictures) visible; the archive that holds
// them would otherwise be dropped by the linker.
void initResources();
// A bank that cannot open shows a box.
void showDatabaseFailures();
// Registers the shipped font and maps the families the forms name to free ones.
void installFonts();
// Whether a display is there to show windows on; prints why not otherwise.
bool displayAvailable();
// Runs the event loop until the window closes, lets its pages store their work, closes
// the bank and ends the process with the loop's code, without taking the window's
// thousands of widgets apart one by one.
[[noreturn]] void runUntilClosed(MainMenu& window);

} // namespace AppSetup
