#pragma once
#include <QByteArrayView>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace vh::data {

// A cell as the database stored it: its storage class and its raw value. Text
// and blobs point into the store (or into the statement) and stay valid while
// their source does.
struct StoredCell {
    enum Type : quint8 { Null, Integer, Real, Text, Blob };
    Type type = Null;
    qint64 integer = 0;
    double real = 0;
    const char* bytes = nullptr; // text (UTF-8) or blob
    int size = 0;

    QByteArrayView view() const { return QByteArrayView(bytes, size); }
};

// The rows of a recordset packed one after another in large chunks: a tag byte
// per cell, whole numbers in as few bytes as they need, text as its UTF-8 bytes.
// No cell is a heap object of its own; a row is found by the reference append()
// gave, and a cell by walking the row's cells before it. Past its first small
// chunks a store takes its memory in 2 MB chunks.
class RowStore {
public:
    using Ref = quint64;
    static constexpr Ref kNone = ~Ref(0);

    // Appends a row of n cells and returns where it lies.
    Ref append(const StoredCell* cells, int n);
    // Cell `column` of the row at ref (the row must have more than `column` cells).
    StoredCell cell(Ref row, int column) const;
    // Every cell of a row of n cells.
    void cells(Ref row, int n, StoredCell* out) const;
    // The cells of the n columns asked for (ascending), in one walk of the row.
    void cells(Ref row, const int* columns, int n, StoredCell* out) const;
    // Gives every chunk back.
    void clear();
    // Bytes held by the chunks.
    size_t capacity() const { return m_capacityTotal; }

private:
    struct FreeChunk {
        void operator()(char* p) const;
    };
    using Chunk = std::unique_ptr<char, FreeChunk>;
    static Chunk newChunk(size_t size);

    char* reserve(size_t bytes, Ref* ref);
    const char* rowStart(Ref row) const;

    std::vector<Chunk> m_chunks;
    size_t m_used = 0;     // in the last chunk
    size_t m_capacity = 0; // of the last chunk
    size_t m_capacityTotal = 0;
};

} // namespace vh::data
