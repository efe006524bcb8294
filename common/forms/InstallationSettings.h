#pragma once
#include <QString>

namespace vh {

// Settings fixed by the installation, read from "Installation.ini" in the
// program's folder; the program never writes them.
struct InstallationSettings {
    QString webSiteAddress;
    QString supportMailAddress;
    static InstallationSettings read();
};

} // namespace vh
