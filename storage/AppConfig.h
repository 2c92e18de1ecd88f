#pragma once

#include <QString>

// Values supplied with the installation (gre.ini beside the program). Secrets read
// from here are never logged or shown.
namespace AppConfig {

QString value(const QString& key, const QString& fallback = QString());
bool flag(const QString& key);
// Tests and tools replace values in memory; nothing is written back.
void setValue(const QString& key, const QString& value);
void reset();
QString configPath();

} // namespace AppConfig
