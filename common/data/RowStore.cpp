/*
 * Packs rows into chunks and reads them back by walking their tags. append measures a row with
 * cellBytes, reserves that many bytes in one piece and fills them with putCell, so those two must
 * agree to the byte, and getCell must read what putCell writes. A row's cell count is not stored:
 * the caller must not ask for more cells than it appended. Chunks do not move once made, so
 * references and text pointers hold until clear() or the end of the store.
 */
#include "common/data/RowStore.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace vh::data {

namespace {

// Tags: how a cell is written.
enum : quint8 {
    kNull = 0,
    kInt8 = 1,
    kInt16 = 2,
    kInt32 = 3,
    kInt64 = 4,
    kReal = 5,
    kLongText = 6, // length follows as a varint
    kBlob = 7,     // length follows as a varint
    kShortText = 16, // kShortText + length, for text of up to kShortMax bytes
};
// The longest text whose length fits in its tag: 255 - 16 = 239 bytes, written with tag 255.
constexpr int kShortMax = 255 - kShortText;

constexpr size_t kFirstChunk = 64 * 1024;
constexpr size_t kSecondChunk = 256 * 1024;
constexpr size_t kLargeChunk = 2 * 1024 * 1024; // little left unused at the end


// Seven bits to a byte, lowest first, with the high bit set while more follow: 300 becomes 0xAC
// 0x02.
char* putVarint(char* p, quint32 v)
{
    while (v >= 0x80) {
        *p++ = char(quint8(v) | 0x80);
        v >>= 7;
    }
    *p++ = char(v);
    return p;
}

// Each byte's low seven bits go seven places higher than the last one's: 0xAC 0x02 gives 44 + (2
// << 7) = 300. A byte without the high bit ends the number.
const char* getVarint(const char* p, quint32* v)
{
    quint32 out = 0;
    int shift = 0;
    for (;;) {
        const quint8 b = quint8(*p++);
        out |= quint32(b & 0x7f) << shift;
        if (!(b & 0x80))
            break;
        shift += 7;
    }
    *v = out;
    return p;
}

// Picks the narrowest signed width that holds the value: 127 takes one byte, 128 takes two.
quint8 intTag(qint64 v)
{
    if (v >= -128 && v <= 127)
        return kInt8;
    if (v >= -32768 && v <= 32767)
        return kInt16;
    if (v >= -2147483648LL && v <= 2147483647LL)
        return kInt32;
    return kInt64;
}

// Must count as putVarint writes: 127 needs one byte, 128 needs two.
size_t varintBytes(quint32 v)
{
    size_t n = 1;
    for (; v >= 0x80; v >>= 7)
        ++n;
    return n;
}

// The bytes a cell takes: its tag, then its value.
size_t cellBytes(const StoredCell& c)
{
    switch (c.type) {
    case StoredCell::Null: return 1;
    case StoredCell::Integer:
        switch (intTag(c.integer)) {
        case kInt8: return 2;
        case kInt16: return 3;
        case kInt32: return 5;
        default: return 9;
        }
    case StoredCell::Real: return 9;
    case StoredCell::Text:
    case StoredCell::Blob:
        // A text of 239 bytes takes 240 in all; one of 240 takes 243, since its length then needs
        // two bytes of its own. A blob spells out its length at any size, as the short tags mean
        // text.
        if (c.type == StoredCell::Text && c.size <= kShortMax)
            return 1 + size_t(c.size);
        return 1 + varintBytes(quint32(c.size)) + size_t(c.size);
    }
    return 1;
}

char* putCell(char* p, const StoredCell& c)
{
    switch (c.type) {
    case StoredCell::Null: *p++ = char(kNull); break;
    case StoredCell::Integer: {
        const quint8 tag = intTag(c.integer);
        *p++ = char(tag);
        if (tag == kInt8) {
            *p++ = char(qint8(c.integer));
        } else if (tag == kInt16) {
            const qint16 v = qint16(c.integer);
            // Cells follow one another without padding, so p may not be aligned for the number;
            // memcpy works at any address.
            std::memcpy(p, &v, 2);
            p += 2;
        } else if (tag == kInt32) {
            const qint32 v = qint32(c.integer);
            std::memcpy(p, &v, 4);
            p += 4;
        } else {
            std::memcpy(p, &c.integer, 8);
            p += 8;
        }
        break;
    }
    case StoredCell::Real:
        *p++ = char(kReal);
        std::memcpy(p, &c.real, 8);
        p += 8;
        break;
    case StoredCell::Text:
    case StoredCell::Blob:
        if (c.type == StoredCell::Text && c.size <= kShortMax) {
            *p++ = char(quint8(kShortText + c.size));
        } else {
            *p++ = char(c.type == StoredCell::Text ? kLongText : kBlob);
            p = putVarint(p, quint32(c.size));
        }
        // An empty cell may have a null pointer, which memcpy must not be given.
        if (c.size > 0)
            std::memcpy(p, c.bytes, size_t(c.size));
        p += c.size;
        break;
    }
    return p;
}

// Reads the cell at p into *out (when out is given) and returns where the next begins.
const char* getCell(const char* p, StoredCell* out)
{
    const quint8 tag = quint8(*p++);
    StoredCell c;
    // Tested first because each value from 16 up is a short text with its length in the tag; a new
    // kind of cell needs a tag below 16.
    if (tag >= kShortText) {
        c.type = StoredCell::Text;
        c.size = tag - kShortText;
        // Points into the chunk without copying. No zero byte ends the text, so readers must go by
        // size.
        c.bytes = p;
        p += c.size;
    } else {
        switch (tag) {
        case kNull: break;
        case kInt8:
            c.type = StoredCell::Integer;
            // The cast brings the sign back: a stored byte 0xFF reads as -1.
            c.integer = qint8(*p);
            p += 1;
            break;
        case kInt16: {
            qint16 v;
            std::memcpy(&v, p, 2);
            c.type = StoredCell::Integer;
            c.integer = v;
            p += 2;
            break;
        }
        case kInt32: {
            qint32 v;
            std::memcpy(&v, p, 4);
            c.type = StoredCell::Integer;
            c.integer = v;
            p += 4;
            break;
        }
        case kInt64:
            c.type = StoredCell::Integer;
            std::memcpy(&c.integer, p, 8);
            p += 8;
            break;
        case kReal:
            c.type = StoredCell::Real;
            std::memcpy(&c.real, p, 8);
            p += 8;
            break;
        // Long text and blobs share this layout, a varint length and then the bytes; only the tag
        // tells them apart.
        default: {
            quint32 n = 0;
            p = getVarint(p, &n);
            c.type = tag == kBlob ? StoredCell::Blob : StoredCell::Text;
            c.size = int(n);
            c.bytes = p;
            p += n;
            break;
        }
        }
    }
    if (out)
        *out = c;
    return p;
}

} // namespace

// A chunk of size bytes. A large chunk is one huge page where the system
// gives them on request: the rows written into it then cost one page fault
// instead of 512, which over a large table is most of the time the rows take
// to read in.
RowStore::Chunk RowStore::newChunk(size_t size)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (size == kLargeChunk) {
        if (void* p = std::aligned_alloc(kLargeChunk, kLargeChunk)) {
            // Only a hint: if the system declines it, the memory still works with ordinary pages.
            // FreeChunk can release this block and a malloc block alike, since free() takes both.
            madvise(p, kLargeChunk, MADV_HUGEPAGE);
            return Chunk(static_cast<char*>(p));
        }
    }
#endif
    char* p = static_cast<char*>(std::malloc(size));
    if (!p)
        throw std::bad_alloc();
    return Chunk(p);
}

void RowStore::FreeChunk::operator()(char* p) const { std::free(p); }

char* RowStore::reserve(size_t bytes, Ref* ref)
{
    // A row is never split, so one that does not fit in the rest of the last chunk starts a new
    // chunk and the rest stays unused.
    if (m_chunks.empty() || m_capacity - m_used < bytes) {
        // Sizes go 64 KB, 256 KB, then 2 MB, so a small recordset stays small. A row larger than
        // the size due gets a chunk of exactly its own length.
        size_t size = m_chunks.empty() ? kFirstChunk : m_chunks.size() == 1 ? kSecondChunk : kLargeChunk;
        if (size < bytes)
            size = bytes;
        // Allocated before the counters change: if this throws, they still describe the previous
        // chunk.
        m_chunks.push_back(newChunk(size));
        m_capacity = size;
        m_capacityTotal += size;
        m_used = 0;
    }
    *ref = (Ref(m_chunks.size() - 1) << 32) | Ref(m_used);
    char* p = m_chunks.back().get() + m_used;
    m_used += bytes;
    return p;
}

RowStore::Ref RowStore::append(const StoredCell* cells, int n)
{
    size_t bytes = 0;
    for (int i = 0; i < n; ++i)
        bytes += cellBytes(cells[i]);
    Ref ref = kNone;
    // A row of no cells still takes one byte, so that its reference differs from the next row's.
    char* p = reserve(std::max<size_t>(bytes, 1), &ref);
    for (int i = 0; i < n; ++i)
        p = putCell(p, cells[i]);
    return ref;
}

// The high half of a reference is the chunk's index and the low half the offset in it: 0x100000010
// is chunk 1, byte 16.
const char* RowStore::rowStart(Ref row) const { return m_chunks[size_t(row >> 32)].get() + (row & 0xffffffffu); }

StoredCell RowStore::cell(Ref row, int column) const
{
    const char* p = rowStart(row);
    for (int at = 0; at < column; ++at)
        p = getCell(p, nullptr);
    StoredCell c;
    getCell(p, &c);
    return c;
}

void RowStore::cells(Ref row, int n, StoredCell* out) const
{
    const char* p = rowStart(row);
    for (int i = 0; i < n; ++i)
        p = getCell(p, &out[i]);
}

void RowStore::cells(Ref row, const int* columns, int n, StoredCell* out) const
{
    const char* p = rowStart(row);
    // The walk only goes forward, hence the ascending columns. After a cell is read, p stays at
    // its start, so the same column may be asked for twice running.
    int at = 0;
    for (int i = 0; i < n; ++i) {
        for (; at < columns[i]; ++at)
            p = getCell(p, nullptr);
        getCell(p, &out[i]);
    }
}

// Ends the life of every reference and text pointer the store gave out. The next append begins
// again with the small first chunk.
void RowStore::clear()
{
    m_chunks.clear();
    m_chunks.shrink_to_fit();
    m_used = 0;
    m_capacity = 0;
    m_capacityTotal = 0;
}

} // namespace vh::data
