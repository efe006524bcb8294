/*
 * Reads and writes text settings through a QSettings object made for each call; both functions
 * build the key with the same helper.
 */
#include "app/SettingsStore.h"

#include <QSettings>

namespace vh::app {

namespace {
QString path(const QString& section, const QString& key) { return section + QLatin1Char('/') + key; }
} // namespace

QString GetSetting(const QString& appName, const QString& section, const QString& key, const QString& defaultValue)
{
    QSettings s(appName, appName);
    return s.value(path(section, key), defaultValue).toString();
}

void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value)
{
    QSettings s(appName, appName);
    s.setValue(path(section, key), value);
    // Writes the value out now instead of waiting.
    s.sync();
}

} // namespace vh::app
