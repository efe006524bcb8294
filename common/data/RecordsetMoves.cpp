/*
 * Keeps a current position over the rows already read and changes it by step, index, bookmark or
 * text search. The position is m_pos, from -1 (before the first row) to the row count (past the
 * last), read together with m_onDeleted, which says that the row stood on is gone and m_pos names
 * the one after it. A move first checks that it is allowed, then updates this state, and calls
 * emitCurrent last, so that child rows and listeners see the finished position.
 */
#include "common/data/Recordset.h"
#include "common/data/RecordsetRows.h"

#include <algorithm>

// Moves over the rows read: position, bookmarks and the find.
namespace vh::data {

// --- position --------------------------------------------------------------

bool Recordset::bof() const
{
    return m_rows.empty() || m_pos < 0;
}

bool Recordset::eof() const
{
    return m_rows.empty() || m_pos >= int(m_rows.size());
}

bool Recordset::hasCurrent() const
{
    return m_open && !m_onDeleted && m_pos >= 0 && m_pos < int(m_rows.size());
}

int Recordset::recordCount() const
{
    if (m_mode == CursorMode::ForwardOnly)
        return -1;
    return int(m_rows.size());
}

int Recordset::currentIndex() const { return hasCurrent() ? m_pos : -1; }

int Recordset::absolutePosition() const
{
    if (!hasCurrent())
        return 0;
    return m_pos + 1;
}

bool Recordset::setAbsolutePosition(int position) { return moveTo(position - 1); }

void Recordset::emitCurrent()
{
    // Children reload before the signal goes out, so a handler of currentChanged already finds the
    // child rows of the new row. They take their key from the current row, so m_pos and
    // m_onDeleted must be set before this call.
    refreshChildren();
    emit currentChanged();
}

bool Recordset::moveTo(int index)
{
    // Only a smaller index needs a scrollable list; a forward-only one may still jump ahead or
    // show its current index again.
    if (!requireOpen() || (index < m_pos && !requireScrollable()))
        return false;
    if (index < 0 || index >= int(m_rows.size()))
        return fail(QStringLiteral("There is no record at position %1; the list holds %2 records.")
                        .arg(index + 1)
                        .arg(m_rows.size()));
    m_pos = index;
    m_onDeleted = false;
    emitCurrent();
    return true;
}

bool Recordset::moveFirst()
{
    if (!requireOpen())
        return false;
    if (m_rows.empty())
        return fail(QStringLiteral("There is no current record: the list is empty."));
    // A forward-only list may start over from its first record.
    m_pos = 0;
    m_onDeleted = false;
    emitCurrent();
    return true;
}

bool Recordset::moveLast()
{
    if (!requireOpen() || !requireScrollable())
        return false;
    if (m_rows.empty())
        return fail(QStringLiteral("There is no current record: the list is empty."));
    return moveTo(int(m_rows.size()) - 1);
}

bool Recordset::moveNext()
{
    if (!requireOpen())
        return false;
    // m_pos already names the row after the deleted one, so clearing the flag is the whole step;
    // adding one would skip a row.
    if (m_onDeleted) {
        m_onDeleted = false;
        emitCurrent();
        return true;
    }
    if (eof())
        return fail(QStringLiteral("There is no current record: the list is past its last record."));
    // Stepping off the last row succeeds: with 3 rows, m_pos goes from 2 to 3 (EOF) and the result
    // is true; the call after that fails.
    ++m_pos;
    emitCurrent();
    return true;
}

bool Recordset::movePrevious()
{
    if (!requireOpen() || !requireScrollable())
        return false;
    if (m_onDeleted) {
        m_onDeleted = false;
        --m_pos;
        emitCurrent();
        return true;
    }
    if (bof())
        return fail(QStringLiteral("There is no current record: the list is before its first record."));
    --m_pos;
    emitCurrent();
    return true;
}

bool Recordset::move(int offset)
{
    if (!requireOpen())
        return false;
    if (offset == 0) {
        if (!hasCurrent())
            return fail(QStringLiteral("There is no current record."));
        emitCurrent();
        return true;
    }
    if (offset < 0 && !requireScrollable())
        return false;
    if (m_mode == CursorMode::ForwardOnly) {
        // Each row passed becomes current in turn, with its signal. An offset that is too large
        // fails here, but only after the list has reached EOF.
        for (int i = 0; i < offset; ++i)
            if (!moveNext())
                return false;
        return true;
    }
    if ((offset > 0 && eof()) || (offset < 0 && bof()))
        return fail(QStringLiteral("There is no current record to move from."));
    int base = m_pos;
    // The deleted row lies between m_pos - 1 and m_pos. With m_pos 2, move(1) starts from 1 and
    // lands on 2, while move(-1) starts from 2 and lands on 1.
    if (m_onDeleted)
        base = offset > 0 ? m_pos - 1 : m_pos;
    long target = long(base) + offset;
    // Overshooting stops at BOF or EOF and still succeeds: from index 1 of 3 rows, move(5) gives
    // 6, cut to 3.
    target = std::clamp(target, -1L, long(m_rows.size()));
    m_pos = int(target);
    m_onDeleted = false;
    emitCurrent();
    return true;
}

Bookmark Recordset::bookmark() const { return hasCurrent() ? m_rows[size_t(m_pos)].bookmark : kNoBookmark; }

Bookmark Recordset::bookmarkAt(int index) const
{
    return index >= 0 && index < int(m_rows.size()) ? m_rows[size_t(index)].bookmark : kNoBookmark;
}

int Recordset::indexOfBookmark(Bookmark b) const
{
    if (b == kNoBookmark || m_mode == CursorMode::ForwardOnly)
        return -1;
    // The search gives the first bookmark not below b, which for a deleted row is a later
    // neighbour, so equality is checked afterwards.
    auto it = std::lower_bound(m_rows.begin(), m_rows.end(), b,
                               [](const Row& r, Bookmark key) { return r.bookmark < key; });
    return it != m_rows.end() && it->bookmark == b ? int(it - m_rows.begin()) : -1;
}

bool Recordset::isValidBookmark(Bookmark b) const { return indexOfBookmark(b) >= 0; }

bool Recordset::moveToBookmark(Bookmark b)
{
    int i = indexOfBookmark(b);
    if (i < 0)
        return fail(QStringLiteral("The saved position is no longer valid: its record was deleted or the list was read again."));
    return moveTo(i);
}

bool Recordset::find(const QString& column, const QString& text, FindFrom from)
{
    if (!requireOpen())
        return false;
    int c = columnIndex(column);
    if (c < 0)
        return fail(QStringLiteral("The list has no field named '%1'.").arg(column));
    if (!requireScrollable())
        return false;
    int start = 0;
    // After a delete both Current and Next start at m_pos, since that row has not been looked at
    // yet. At BOF or EOF both start over from the first row.
    if (from == FindFrom::Current)
        start = hasCurrent() ? m_pos : (m_onDeleted ? m_pos : 0);
    else if (from == FindFrom::Next)
        start = m_onDeleted ? m_pos : (hasCurrent() ? m_pos + 1 : 0);
    for (int i = std::max(start, 0); i < int(m_rows.size()); ++i) {
        const QVariant v = cellValue(m_rows[size_t(i)], c);
        if (v.isNull())
            continue;
        if (findText(v).contains(text, Qt::CaseInsensitive))
            return moveTo(i);
    }
    return false;
}

} // namespace vh::data
