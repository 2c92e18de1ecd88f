/*
 * Keeps the settings from gre.ini in one table in memory, filled at the first access. Reads and
 * setValue() go through store(), so the file is loaded before a value is replaced and cannot
 * overwrite it later. reset() drops the table, replaced values included, and the next access reads
 * the file again.
 */
#include "AppConfig.h"

#include <QCoreApplication>
#include <QHash>
#include <QSettings>

namespace {

struct Store {
    bool loaded = false;
    QHash<QString, QString> values;
};

Store& store() {
    static Store s;
    if (!s.loaded) {
        s.loaded = true;
        QSettings ini(AppConfig::configPath(), QSettings::IniFormat);
        ini.setIniCodec("UTF-8");
        for (const QString& key : ini.allKeys()) {
            // Keys are unique across groups; the group only orders the file.
            const QString name = key.section('/', -1);
            s.values.insert(name, ini.value(key).toString());
        }
    }
    return s;
}

} // namespace

namespace AppConfig {

QString configPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/gre.ini");
}

QString value(const QString& key, const QString& fallback) {
    return store().values.value(key, fallback);
}

// Case and outer blanks are ignored, so " Yes " is true; a missing key or any other text is false.
bool flag(const QString& key) {
    const QString v = value(key).trimmed().toLower();
    return v == QLatin1String("true") || v == QLatin1String("1") || v == QLatin1String("yes");
}

void setValue(const QString& key, const QString& v) {
    store().values.insert(key, v);
}

void reset() {
    store() = Store();
}

} // namespace AppConfig
