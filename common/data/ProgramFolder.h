#pragma once
#include <QString>

namespace vh {

// The program's folder: where the executable lives and where the working
// database, the tip files and the help page are read from. Tests point it at
// a temporary folder.
QString programFolder();
void setProgramFolder(const QString& folder);
// A file name inside the program's folder.
QString programFile(const QString& name);

inline const char* const kAppName = "Varnholt";

} // namespace vh
