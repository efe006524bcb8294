#pragma once
// What Connection::openWorkingDatabase runs on every opening, once the file is known
// to be the program's own working database: the database layer brings a file made by
// an earlier build up to the schema there. The layer installs its step itself (from a
// static initialiser), so the core needs nothing above it.
namespace vh::data {

class Connection;

// False refuses the opening, with the step's description in the connection's
// lastError(); the connection is closed then.
using WorkingDatabaseStep = bool (*)(Connection&);
// Installs the step (one at a time; nullptr removes it). Returns true, for static
// initialisers.
bool setWorkingDatabaseStep(WorkingDatabaseStep step);

} // namespace vh::data
