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

// A file's path with every link resolved, its folder's too: two names of one
// file give the same text, also for a file that does not exist (yet), whose
// folder is resolved. Files are compared by it.
QString resolvedPath(const QString& path);

inline const char* const kAppName = "Varnholt";

} // namespace vh
