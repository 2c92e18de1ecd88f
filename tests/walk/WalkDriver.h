#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class MainMenu;
class QWidget;

// Brings the program to each of its pages the way the pages ask each other for them: by
// MainMenu's slots, the pages' signals and slots and the object names of their forms.
// The only file the walk test needs to change when a page is rewritten.
namespace WalkDriver {

// The pages of the walk in an order a student could visit them.
QStringList pages();

// Writes into the student's bank copy (open on the default connection) a mock test that
// holds the bank's longest question of each type, and its longest passage, option, stem
// and largest figure, in the sections' first questions, followed by the other questions of
// each data set among them; a finished mock test with
// answers and an essay, notebook rows and practice records. Returns what went where.
QStringList prepareBank();

// Shows `page` in the window and calls `check` with the top-level widget that shows it
// (the main window, or the dialog a page opened; a modal dialog is checked from inside
// its loop). False, with `why` set, when the page could not be reached.
bool visit(MainMenu& window, const QString& page, const std::function<void(QWidget*)>& check, QString* why);

} // namespace WalkDriver
