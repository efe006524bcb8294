#pragma once
#include <sched.h>

namespace vh::bench {

// Keeps the benchmark, and every process it starts, on two processors: the
// one it is running on now and the next one it may use. A benchmark compares
// runs with each other: where the machine's processors run at different
// speeds from one moment to the next (a shared virtual machine), a run moved
// to another processor, or a child process started on another, measures the
// processors rather than the code; both sides of every comparison now meet
// the same ones. Two, not one: the program does some of its work on a second
// thread while the person waits (the fonts' configuration while it starts),
// as every machine a person uses lets it; on one processor its threads would only take turns. A baseline
// that reads or starts on one thread is not helped by the second one. Left
// as it is when the processor cannot be told or kept.
inline void stayOnTwoProcessors()
{
    const int cpu = sched_getcpu();
    if (cpu < 0)
        return;
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return;
    cpu_set_t kept;
    CPU_ZERO(&kept);
    CPU_SET(cpu, &kept);
    for (int next = 1; next < CPU_SETSIZE && CPU_COUNT(&kept) < 2; ++next) {
        const int other = (cpu + next) % CPU_SETSIZE;
        if (CPU_ISSET(other, &allowed))
            CPU_SET(other, &kept);
    }
    sched_setaffinity(0, sizeof kept, &kept);
}

} // namespace vh::bench
