#pragma once
// Memory for the blocks that grow with the rows a read brings in: the row
// store's chunks, a recordset's row list, SQLite's page cache.
#include <cstddef>

namespace vh::data {

// The size of a large block: a row store's chunk past its first small ones,
// and the block keepBlockReady writes ahead for it.
constexpr size_t kLargeBlock = 2 * 1024 * 1024;

// Memory for a block that may be large, from the heap. Give it back with
// freeBlock.
void* allocateBlock(size_t bytes);
void freeBlock(void* p);

// Makes one large block (kLargeBlock) and writes it through, and keeps it for
// the next allocateBlock of that size or a little less (the first large chunk
// of a window's rows): the system then does not fault in and clear its fresh
// pages while the window reads. Nothing when a block is kept already.
void keepBlockReady();

// An allocator over allocateBlock, for a container that grows with the rows read.
template <class T>
struct BlockAllocator {
    using value_type = T;
    BlockAllocator() = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(allocateBlock(n * sizeof(T))); }
    void deallocate(T* p, size_t) noexcept { freeBlock(p); }
    template <class U>
    bool operator==(const BlockAllocator<U>&) const noexcept { return true; }
};

} // namespace vh::data
