#pragma once
#include "common/forms/InstallationSettings.h"

#include <QString>

namespace vh::app {

// The toolbar's "Back Up Database to folder": asks for a file to open (not
// used), warns, asks for the backup's name and copies the working database
// there with SQLite's online backup. Returns true when a copy was written:
// false after any Cancel and after a failure, which it says.
bool BackupDatabase();

// The three launches; each hands a URL to the desktop, never a command line.
void OpenWebSite();   // the installation's web site
void NewMail();       // a new mail message with no recipient
void SupportMail();   // a mail message to the installation's support address

// Copies the SQLite database at source to target through a new temporary file
// beside the target, renamed over it, under one read transaction on the source:
// another program's write waits for the copy, which cannot be started over. A
// source busy for longer than a save would wait copies nothing. On failure
// returns false and sets *reason; the target is left as it was and neither the
// temporary file nor its journal remains.
bool copyDatabase(const QString& source, const QString& target, QString* reason);

} // namespace vh::app
