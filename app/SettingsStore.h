#pragma once
#include <QString>

namespace vh::app {

// The per-user settings store: text values addressed by application name,
// section and key, kept from one run to the next (QSettings, per user, under
// the application name as both organisation and application).
//
// Keys of this program, all under the application name "Varnholt":
//   "Settings"/"MainLeft", "MainTop", "MainWidth", "MainHeight" (twips; defaults 1000, 1000, 6500, 6500)
//   "Options"/"Show Tips at Startup" ("1" or "0"; default "1")
QString GetSetting(const QString& appName, const QString& section, const QString& key, const QString& defaultValue);
// Replaces any earlier value. A value that cannot be written is ignored.
void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value);

} // namespace vh::app
