#pragma once
#include <QString>

namespace vh::data {

// How long a statement waits for a lock another connection holds before it
// gives up: kBusyTimeoutMs (Connection.h) unless changed. Connections opened
// from then on use the new wait; tests that hold a lock on purpose shorten it.
int busyTimeoutMs();
void setBusyTimeoutMs(int ms);

// How many times, in the whole program, a statement has waited the whole
// busy wait for a lock another connection held and given up.
int lockWaitsGivenUp();

// While one lives on a thread (the opening of a window), another program's
// lock is waited for once: after the first statement that waited the whole
// busy wait and gave up, the thread's connections give up at once, so a window
// whose rows cannot be read opens after one wait, not one for each of its
// reads. When the last one goes, every statement waits again.
class OneBusyWait {
public:
    OneBusyWait();
    ~OneBusyWait();
    OneBusyWait(const OneBusyWait&) = delete;
    OneBusyWait& operator=(const OneBusyWait&) = delete;

    // Whether a window whose rows could not be read says why (description):
    // false once a statement of this opening has given up waiting and the busy
    // database has been said, or once the same description has been said in
    // this opening (a window that another opens while it loads, such as the
    // hidden one whose boxes it reads, does not say it again); true otherwise,
    // and the first time.
    static bool sayWhyRowsFailed(const QString& description = QString());
};

} // namespace vh::data
