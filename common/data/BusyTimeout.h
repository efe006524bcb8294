#pragma once

namespace vh::data {

// How long a statement waits for a lock another connection holds before it
// gives up: kBusyTimeoutMs (Connection.h) unless changed. Connections opened
// from then on use the new wait; tests that hold a lock on purpose shorten it.
int busyTimeoutMs();
void setBusyTimeoutMs(int ms);

} // namespace vh::data
