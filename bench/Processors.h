#pragma once
#include <sched.h>

namespace vh::bench {

// Keeps the benchmark, and every process it starts, on the processor it is
// running on now. A benchmark compares runs with each other: where the
// machine's processors run at different speeds from one moment to the next
// (a shared virtual machine), a run moved to another processor, or a child
// process started on another, measures the processors rather than the code.
// Both sides of every comparison now meet the same one. Left as it is when the
// processor cannot be told or kept.
inline void stayOnOneCpu()
{
    const int cpu = sched_getcpu();
    if (cpu < 0)
        return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    sched_setaffinity(0, sizeof one, &one);
}

} // namespace vh::bench
