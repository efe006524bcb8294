#include "common/data/Blocks.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

namespace vh::data {

namespace {

// A block written ahead by keepBlockReady, for the next allocateBlock of that
// size or a little less.
struct Ready {
    std::mutex lock;
    void* block = nullptr;

    ~Ready() { std::free(block); }
};

Ready& ready()
{
    static Ready r;
    return r;
}

void* takeReady(size_t bytes)
{
    if (bytes < kLargeBlock / 2 || bytes > kLargeBlock)
        return nullptr;
    Ready& r = ready();
    std::lock_guard guard(r.lock);
    void* p = r.block;
    r.block = nullptr;
    return p;
}

// Ordinary pages, not huge ones: on a virtual machine that hands its free
// memory back to its host, a huge page came back from the host whole the first
// time it was written, and the first open of a window over a million rows took
// four to five times as long as over ordinary pages (a few hundred
// milliseconds against two seconds).
void* allocateFresh(size_t bytes)
{
    void* p = std::malloc(bytes == 0 ? 1 : bytes);
    if (!p)
        throw std::bad_alloc();
    return p;
}

} // namespace

void* allocateBlock(size_t bytes)
{
    if (void* p = takeReady(bytes))
        return p;
    return allocateFresh(bytes);
}

void freeBlock(void* p) { std::free(p); }

void keepBlockReady()
{
    Ready& r = ready();
    std::lock_guard guard(r.lock);
    if (r.block)
        return;
    void* p = nullptr;
    try {
        p = allocateFresh(kLargeBlock);
    } catch (const std::bad_alloc&) {
        return; // the block is made when it is asked for, as before
    }
    std::memset(p, 0, kLargeBlock);
    r.block = p;
}

} // namespace vh::data
