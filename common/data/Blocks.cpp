#include "common/data/Blocks.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace vh::data {

namespace {

constexpr size_t kHugePage = 2 * 1024 * 1024;

// A block of one huge page written ahead by keepBlockReady, for the next
// allocateBlock of that size or a little less.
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
    if (bytes < kHugePage / 2 || bytes > kHugePage)
        return nullptr;
    Ready& r = ready();
    std::lock_guard guard(r.lock);
    void* p = r.block;
    r.block = nullptr;
    return p;
}

void* allocateFresh(size_t bytes)
{
    void* p = nullptr;
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= kHugePage / 2) {
        const size_t whole = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        p = std::aligned_alloc(kHugePage, whole);
        if (p)
            madvise(p, whole, MADV_HUGEPAGE); // a hint: without huge pages the block is used as it is
    }
#endif
    if (!p)
        p = std::malloc(bytes == 0 ? 1 : bytes);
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
        p = allocateFresh(kHugePage);
    } catch (const std::bad_alloc&) {
        return; // the block is made when it is asked for, as before
    }
    std::memset(p, 0, kHugePage);
    r.block = p;
}

} // namespace vh::data
