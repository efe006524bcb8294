#pragma once
#include "common/forms/InstallationSettings.h"

#include <QString>

namespace vh::app {

// The toolbar's "Back Up Database to folder": asks for a file to open (not
// used), warns, asks for the backup's name and copies the working database
// there with SQLite's online backup. Returns true when a copy was written.
bool BackupDatabase();

// The three launches; each hands a URL to the desktop, never a command line.
void OpenWebSite();   // the installation's web site
void NewMail();       // a new mail message with no recipient
void SupportMail();   // a mail message to the installation's support address

// Copies the SQLite database at source to target through a temporary file
// beside the target, renamed into place. On failure returns false and sets
// *reason; the target is left as it was.
bool copyDatabase(const QString& source, const QString& target, QString* reason);

} // namespace vh::app
