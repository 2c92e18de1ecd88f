#pragma once

#include <QString>

// SoftwareInfo on the default connection: the bank's version and the one the student skipped.
namespace SoftwareInfoStore {

struct Versions {
    QString current;
    QString skipped;
};

// Empty texts when there is no row.
Versions versions();
bool skip(const QString& version);

} // namespace SoftwareInfoStore
