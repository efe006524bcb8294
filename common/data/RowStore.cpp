#include "common/data/RowStore.h"

#include <algorithm>
#include <array>
#include <cstring>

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
constexpr int kShortMax = 255 - kShortText;

constexpr size_t kFirstChunk = 64 * 1024;
constexpr size_t kSecondChunk = 256 * 1024;
constexpr size_t kLargeChunk = 2 * 1024 * 1024; // little left unused at the end

char* putVarint(char* p, quint32 v)
{
    while (v >= 0x80) {
        *p++ = char(quint8(v) | 0x80);
        v >>= 7;
    }
    *p++ = char(v);
    return p;
}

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

// The most bytes a cell can take: its tag, then a number's eight bytes or a
// text's length (a varint of at most five) and its bytes.
inline size_t mostBytes(const StoredCell& c)
{
    return 9 + (c.type == StoredCell::Text || c.type == StoredCell::Blob ? size_t(c.size) : 0);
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
    if (tag >= kShortText) {
        c.type = StoredCell::Text;
        c.size = tag - kShortText;
        c.bytes = p;
        p += c.size;
    } else {
        switch (tag) {
        case kNull: break;
        case kInt8:
            c.type = StoredCell::Integer;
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

// The bytes after a cell's tag, by tag, where the tag tells them (every tag
// but the two whose length follows as a varint, kVarint here).
constexpr quint8 kVarint = 0xff;
constexpr auto kSizeAfterTag = [] {
    std::array<quint8, 256> size{};
    constexpr quint8 fixed[] = {0, 1, 2, 4, 8, 8}; // kNull .. kReal
    for (int tag = 0; tag < 256; ++tag)
        size[size_t(tag)] = tag >= kShortText ? quint8(tag - kShortText) : tag <= kReal ? fixed[tag] : kVarint;
    return size;
}();

// Where the cell at p ends, its value left unread: most cells of a row are only
// passed on the way to the one asked for.
inline const char* skipCell(const char* p)
{
    const quint8 size = kSizeAfterTag[quint8(*p)];
    if (size != kVarint)
        return p + 1 + size;
    quint32 n = 0;
    p = getVarint(p + 1, &n);
    return p + n;
}

} // namespace

char* RowStore::reserve(size_t bytes, Ref* ref)
{
    if (m_chunks.empty() || m_capacity - m_used < bytes) {
        size_t size = m_chunks.empty() ? kFirstChunk : m_chunks.size() == 1 ? kSecondChunk : kLargeChunk;
        if (size < bytes)
            size = bytes;
        m_chunks.push_back(std::unique_ptr<char[]>(new char[size]));
        m_capacity = size;
        m_capacityTotal += size;
        m_used = 0;
    }
    *ref = (Ref(m_chunks.size() - 1) << 32) | Ref(m_used);
    char* p = m_chunks.back().get() + m_used;
    m_used += bytes;
    return p;
}

// A row begins with its signposts: a byte counting them, then for every
// eighth cell (the 8th, the 16th, ...) where it begins, as two bytes counted
// from the row's first cell. Reading a cell far along a wide row then starts
// at the signpost before it rather than stepping over every cell in turn, each
// step waiting for the one before. A signpost past 65,534 bytes (a row with
// large text or blobs) reads kFar: such a row is walked from its start.
namespace {

constexpr int kSignpostEvery = 8;
constexpr int kMostSignposts = 255;
constexpr quint16 kFar = 0xffff;

int signposts(int n) { return n <= kSignpostEvery ? 0 : std::min((n - 1) / kSignpostEvery, kMostSignposts); }

// Where to start walking the row at p towards cell `column`: the cell of the
// nearest signpost at or before it, or the row's first cell; *from gets the
// index of that cell.
inline const char* nearest(const char* p, int column, int* from)
{
    const int count = quint8(*p);
    const char* first = p + 1 + 2 * count;
    const int post = std::min(column / kSignpostEvery, count);
    *from = 0;
    if (post > 0) {
        quint16 offset;
        std::memcpy(&offset, p + 1 + 2 * (post - 1), 2);
        if (offset != kFar) {
            *from = post * kSignpostEvery;
            return first + offset;
        }
    }
    return first;
}

} // namespace

RowStore::Ref RowStore::append(const StoredCell* cells, int n)
{
    const int posts = signposts(n);
    const size_t head = 1 + 2 * size_t(posts);
    // Room for the row at the most its cells can take, so that it is written
    // in one pass over them; what it did not take is given back.
    size_t most = head;
    for (int i = 0; i < n; ++i)
        most += mostBytes(cells[i]);
    Ref ref = kNone;
    char* row = reserve(most, &ref);
    *row = char(quint8(posts));
    char* const first = row + head;
    char* p = first;
    for (int i = 0; i < n; ++i) {
        if (i > 0 && i % kSignpostEvery == 0 && i / kSignpostEvery <= posts) {
            const size_t at = size_t(p - first);
            const quint16 offset = at < kFar ? quint16(at) : kFar;
            std::memcpy(row + 1 + 2 * (i / kSignpostEvery - 1), &offset, 2);
        }
        p = putCell(p, cells[i]);
    }
    m_used -= most - size_t(p - row);
    return ref;
}

StoredCell RowStore::cell(Ref row, int column) const
{
    int at = 0;
    const char* p = nearest(m_chunks[size_t(row >> 32)].get() + (row & 0xffffffffu), column, &at);
    for (; at < column; ++at)
        p = skipCell(p);
    StoredCell c;
    getCell(p, &c);
    return c;
}

void RowStore::cells(Ref row, int n, StoredCell* out) const
{
    const char* r = m_chunks[size_t(row >> 32)].get() + (row & 0xffffffffu);
    const char* p = r + 1 + 2 * quint8(*r);
    for (int i = 0; i < n; ++i)
        p = getCell(p, &out[i]);
}

void RowStore::cells(Ref row, const int* columns, int n, StoredCell* out) const
{
    const char* r = m_chunks[size_t(row >> 32)].get() + (row & 0xffffffffu);
    const char* p = r + 1 + 2 * quint8(*r);
    int at = 0;
    for (int i = 0; i < n; ++i) {
        if (columns[i] - at >= kSignpostEvery) {
            int from = 0;
            const char* q = nearest(r, columns[i], &from);
            if (from > at) {
                p = q;
                at = from;
            }
        }
        for (; at < columns[i]; ++at)
            p = skipCell(p);
        getCell(p, &out[i]);
    }
}

void RowStore::clear()
{
    m_chunks.clear();
    m_chunks.shrink_to_fit();
    m_used = 0;
    m_capacity = 0;
    m_capacityTotal = 0;
}

} // namespace vh::data
