#pragma once

#include "FixtureBank.h"
#include "GreTestCore.h"

#include <QFileDevice>
#include <QMessageBox>
#include <QString>
#include <QStringList>

namespace GreTest {

// Driver, resources, fonts and message boxes, as the program sets them up; call in
// initTestCase().
void initApp();
// The nine permission bits of a file or folder, without Qt's user bits.
QFileDevice::Permissions modeOf(const QString& path);

// Handles posted events until a round of them lays out, moves, resizes, shows or hides no
// widget (each layout may post another, a timer may fire in between); false when the
// widgets are still at it after many rounds.
bool settle();

// Answers every message box with `reply` while it lives, recording "title|text" of each.
struct Boxes {
    explicit Boxes(QMessageBox::StandardButton reply = QMessageBox::Yes);
    ~Boxes();
    QStringList titles() const;
    QStringList shown;
};

} // namespace GreTest
