/*
 * Looks up both addresses on each call and gives a built-in default for a key that is absent, so a
 * missing file yields the defaults, not an error.
 */
#include "common/forms/InstallationSettings.h"

#include "common/data/ProgramFolder.h"

#include <QSettings>

namespace vh {

InstallationSettings InstallationSettings::read()
{
    QSettings ini(programFile(QStringLiteral("Installation.ini")), QSettings::IniFormat);
    InstallationSettings s;
    s.webSiteAddress = ini.value(QStringLiteral("WebSiteAddress"), QStringLiteral("https://www.varnholt.example/")).toString();
    s.supportMailAddress =
        ini.value(QStringLiteral("SupportMailAddress"), QStringLiteral("support@varnholt.example")).toString();
    return s;
}

} // namespace vh
