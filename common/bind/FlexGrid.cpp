#include "common/bind/FlexGrid.h"
#include "common/bind/FlexGridCells.h"
#include "common/forms/Form.h"

#include <QScrollBar>

#include <algorithm>
#include <numeric>

// The grid's cells: its shape, their texts (its own or a source's), the
// columns, the current cell and the selection, and the cells' formats.
namespace vh::bind {

bool flexgrid::readsAsNumber(const QString& text, double* value)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    int i = 0;
    const int n = int(t.size());
    if (t[i] == u'+' || t[i] == u'-')
        ++i;
    int digits = 0;
    while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && t[i] == u'.') {
        ++i;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            ++i;
        int exp = 0;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
            ++i;
            ++exp;
        }
        if (exp == 0)
            return false;
    }
    if (i != n)
        return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (ok && value)
        *value = v;
    return ok;
}

FlexGrid::FlexGrid(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(tw(kDefaultColWidth) / 4);
    setRows(2);
    setCols(2);
}

// ---- shape -----------------------------------------------------------------

void FlexGrid::setRows(int rows)
{
    rows = std::max(rows, m_fixedRows);
    for (Column& c : m_cols)
        materialize(c);
    if (rows < m_rowCount) {
        // Keep the first rows as shown; store them again in display order.
        for (Column& c : m_cols) {
            std::vector<QString> cells(static_cast<size_t>(rows));
            QHash<int, Format> formats;
            for (int r = 0; r < rows; ++r) {
                cells[size_t(r)] = c.cells[size_t(stored(r))];
                auto it = c.cell.constFind(stored(r));
                if (it != c.cell.constEnd())
                    formats.insert(r, *it);
            }
            c.cells = std::move(cells);
            c.cell = std::move(formats);
        }
        m_order.resize(size_t(rows));
        std::iota(m_order.begin(), m_order.end(), 0);
    } else {
        for (Column& c : m_cols)
            c.cells.resize(size_t(rows));
        for (int r = m_rowCount; r < rows; ++r)
            m_order.push_back(r);
    }
    m_rowCount = rows;
    m_row = std::min(m_row, rows - 1);
    m_rowSel = std::min(m_rowSel, rows - 1);
    updateScrollBars();
    changed();
}

void FlexGrid::setCols(int cols)
{
    cols = std::max(cols, 0);
    const size_t old = m_cols.size();
    m_cols.resize(size_t(cols));
    for (size_t c = old; c < m_cols.size(); ++c)
        m_cols[c].cells.resize(size_t(m_rowCount));
    m_col = std::clamp(m_col, 0, std::max(cols - 1, 0));
    m_colSel = std::clamp(m_colSel, 0, std::max(cols - 1, 0));
    updateScrollBars();
    changed();
}

void FlexGrid::setContent(const QStringList& header, std::vector<std::vector<QString>> columns)
{
    const int dataRows = columns.empty() ? 0 : int(columns.front().size());
    const int total = m_fixedRows + dataRows;
    m_source = nullptr;
    m_cols.clear();
    m_cols.resize(size_t(header.size()));
    for (size_t c = 0; c < m_cols.size(); ++c) {
        Column& col = m_cols[c];
        if (c < columns.size() && int(columns[c].size()) == dataRows) {
            col.cells = std::move(columns[c]);
            col.cells.insert(col.cells.begin(), size_t(m_fixedRows), QString());
        } else {
            col.cells.assign(size_t(total), QString());
        }
        if (m_fixedRows > 0)
            col.cells[0] = header[int(c)];
    }
    resetShape(total);
}

void FlexGrid::setSource(const QStringList& header, int dataRows, CellSource text)
{
    m_source = std::move(text);
    m_cols.clear();
    m_cols.resize(size_t(header.size()));
    for (size_t c = 0; c < m_cols.size(); ++c) {
        Column& col = m_cols[c];
        col.source = int(c);
        col.cells.assign(size_t(m_fixedRows), QString());
        if (m_fixedRows > 0)
            col.cells[0] = header[int(c)];
    }
    resetShape(m_fixedRows + std::max(dataRows, 0));
}

void FlexGrid::resetShape(int total)
{
    m_rowCount = total;
    m_order.resize(size_t(total));
    std::iota(m_order.begin(), m_order.end(), 0);
    m_row = m_rowSel = std::min(m_fixedRows, total - 1);
    m_col = m_colSel = 0;
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    headingsChanged();
    changed();
}

QString FlexGrid::cellText(const Column& c, int storedRow) const
{
    if (c.source < 0 || storedRow < m_fixedRows)
        return c.cells[size_t(storedRow)];
    return m_source ? m_source(storedRow - m_fixedRows, c.source) : QString();
}

void FlexGrid::materialize(Column& c)
{
    if (c.source < 0)
        return;
    std::vector<QString> cells(static_cast<size_t>(m_rowCount));
    for (int r = 0; r < m_rowCount; ++r)
        cells[size_t(r)] = cellText(c, r);
    c.cells = std::move(cells);
    c.source = -1;
}

QString FlexGrid::textMatrix(int row, int col) const
{
    if (!validCell(row, col))
        return QString();
    return cellText(m_cols[size_t(col)], stored(row));
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    if (!validCell(row, col))
        return;
    materialize(m_cols[size_t(col)]);
    m_cols[size_t(col)].cells[size_t(stored(row))] = text;
    if (row < m_fixedRows)
        headingsChanged();
    changed();
}

// ---- columns ---------------------------------------------------------------

int FlexGrid::colWidth(int col) const
{
    if (col < 0 || col >= cols())
        return 0;
    const int w = m_cols[size_t(col)].width;
    return w < 0 ? kDefaultColWidth : w;
}

void FlexGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= cols())
        return;
    m_cols[size_t(col)].width = twips < 0 ? -1 : twips;
    updateScrollBars();
    changed();
}

bool FlexGrid::mergeCol(int col) const { return col >= 0 && col < cols() && m_cols[size_t(col)].merge; }

void FlexGrid::setMergeCol(int col, bool merge)
{
    if (col >= 0 && col < cols())
        m_cols[size_t(col)].merge = merge;
}

void FlexGrid::setColPosition(int col, int position)
{
    if (col < 0 || col >= cols() || position < 0 || position >= cols() || col == position)
        return;
    Column moved = std::move(m_cols[size_t(col)]);
    m_cols.erase(m_cols.begin() + col);
    m_cols.insert(m_cols.begin() + position, std::move(moved));
    changed();
}

// ---- redraw, selection, formatting -----------------------------------------

void FlexGrid::setRedraw(bool on)
{
    if (m_redraw == on)
        return;
    m_redraw = on;
    if (on) {
        updateScrollBars();
        viewport()->update();
    }
}

void FlexGrid::changed()
{
    if (m_redraw)
        viewport()->update();
}

void FlexGrid::setRow(int row)
{
    if (row < 0 || row >= m_rowCount)
        return;
    m_row = m_rowSel = row;
    m_colSel = m_col;
    changed();
}

void FlexGrid::setCol(int col)
{
    if (col < 0 || col >= cols())
        return;
    m_col = m_colSel = col;
    m_rowSel = m_row;
    changed();
}

void FlexGrid::setRowSel(int row)
{
    if (row >= 0 && row < m_rowCount)
        m_rowSel = row;
}

void FlexGrid::setColSel(int col)
{
    if (col >= 0 && col < cols())
        m_colSel = col;
}

void FlexGrid::applyFormat(const std::function<void(Format&)>& set)
{
    if (cols() == 0 || m_rowCount == 0)
        return;
    int r1 = m_row, r2 = m_row, c1 = m_col, c2 = m_col;
    if (m_fill == FillStyle::Repeat) {
        r1 = std::min(m_row, m_rowSel);
        r2 = std::max(m_row, m_rowSel);
        c1 = std::min(m_col, m_colSel);
        c2 = std::max(m_col, m_colSel);
    }
    // A range over every non-fixed row becomes the column's own format, so
    // that formatting a whole column costs the same for any number of rows.
    const bool allData = r1 <= m_fixedRows && r2 == m_rowCount - 1 && m_rowCount > m_fixedRows;
    for (int c = c1; c <= c2; ++c) {
        Column& col = m_cols[size_t(c)];
        if (allData) {
            Format probe;
            set(probe);
            set(col.data);
            for (auto it = col.cell.begin(); it != col.cell.end(); ++it) {
                if (it.key() < m_fixedRows)
                    continue;
                if (probe.back)
                    it->back.reset();
                if (probe.bold)
                    it->bold.reset();
            }
            for (int r = r1; r < m_fixedRows; ++r)
                set(col.cell[stored(r)]);
        } else {
            for (int r = r1; r <= r2; ++r)
                set(col.cell[stored(r)]);
        }
    }
    if (r1 < m_fixedRows)
        headingsChanged();
    changed();
}

void FlexGrid::setCellBackColor(const QColor& color)
{
    applyFormat([&](Format& f) { f.back = color; });
}

void FlexGrid::setCellFontBold(bool bold)
{
    applyFormat([&](Format& f) { f.bold = bold; });
}

QColor FlexGrid::cellBackColorAt(int row, int col) const
{
    const bool fixed = row < m_fixedRows;
    if (validCell(row, col)) {
        const Column& c = m_cols[size_t(col)];
        auto it = c.cell.constFind(stored(row));
        if (it != c.cell.constEnd() && it->back)
            return *it->back;
        if (!fixed && c.data.back)
            return *c.data.back;
    }
    return fixed ? palette().color(QPalette::Button) : QColor(Qt::white);
}

bool FlexGrid::cellFontBoldAt(int row, int col) const
{
    if (!validCell(row, col))
        return false;
    const Column& c = m_cols[size_t(col)];
    auto it = c.cell.constFind(stored(row));
    if (it != c.cell.constEnd() && it->bold)
        return *it->bold;
    if (row >= m_fixedRows && c.data.bold)
        return *c.data.bold;
    return false;
}

} // namespace vh::bind
