#include "common/data/Blocks.h"

#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace vh::data {

void* allocateBlock(size_t bytes)
{
    constexpr size_t kHugePage = 2 * 1024 * 1024;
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

void freeBlock(void* p) { std::free(p); }

} // namespace vh::data
