#pragma once
#include <QStringList>

namespace vh {

// The 32 windows of "Close Program" and of the receivables windows' Close, in
// unload order. Unloading a name that is not loaded (or whose window is not
// built yet) does nothing.
const QStringList& closeReceivablesList();

// Unloads the 32-window list in order (the receivables windows' Close, after
// their own save and unload).
void CloseReceivables();

} // namespace vh
