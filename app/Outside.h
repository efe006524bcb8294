#pragma once
#include "common/forms/InstallationSettings.h"

#include <QString>

#include <functional>

namespace vh::app {

// The toolbar's "Back Up Database to folder": asks for a file to open (not
// used), warns, asks for the backup's name and copies the working database
// there with SQLite's online backup. Returns true when a copy was written.
bool BackupDatabase();

// The three launches; each hands a URL to the desktop, never a command line.
void OpenWebSite();   // the installation's web site
void NewMail();       // a new mail message with no recipient
void SupportMail();   // a mail message to the installation's support address

// Told the pages copied so far and the pages in all while a copy runs (also while
// it waits for a busy source).
using CopyProgress = std::function<void(int done, int total)>;

// Copies the SQLite database at source to target through a new temporary file
// beside the target, renamed over it. A source busy for longer than a save would
// wait copies nothing. On failure returns false and sets *reason; the target is
// left as it was.
bool copyDatabase(const QString& source, const QString& target, QString* reason,
                  const CopyProgress& progress = {});

} // namespace vh::app
