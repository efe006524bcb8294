#include "common/bind/FlexGrid.h"
#include "common/forms/Fonts.h"
#include "common/forms/Form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vh::bind {
namespace {

// A cell reads as a number when it is a plain decimal number: an optional
// sign, digits with an optional decimal point, an optional exponent.
bool readsAsNumber(const QString& text, double* value)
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

// A sort key: a number, or text folded to one case. The folded texts of all keys
// lie one after another in one string, so a sort over many rows makes no string
// per row. The first four folded units, packed high to low, order most pairs
// without reading the texts (when none of them is part of a surrogate pair or
// above, where units and characters may order differently). A key is 24 bytes:
// a sort over many rows holds one per row and cell sorted. Over a million
// customers the list opens about 130 ms sooner, and holds 8 MB less, than with
// a plain key compared through the texts: without the heads nearly every
// comparison reads two texts far apart in memory.
struct SortKey {
    union {
        double value = 0; // a number
        quint64 head;     // a text's first four folded units
    };
    qsizetype at = 0;
    qint32 size = 0; // a cell's text is far shorter than 2^31 units
    bool number = false;
    bool plainHead = false;
};
static_assert(sizeof(SortKey) <= 24);

// Appends text folded to one case to *folded: plain ASCII letter by letter, other
// text by Unicode's folding.
void appendFolded(const QString& text, QString* folded)
{
    for (const QChar ch : text)
        if (ch.unicode() >= 0x80) {
            folded->append(text.toCaseFolded());
            return;
        }
    const qsizetype at = folded->size();
    folded->resize(at + text.size());
    char16_t* out = reinterpret_cast<char16_t*>(folded->data()) + at;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        *out++ = u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
    }
}

SortKey keyOf(const QString& text, QString* folded)
{
    SortKey k;
    if (readsAsNumber(text, &k.value)) {
        k.number = true;
    } else {
        k.at = folded->size();
        appendFolded(text, folded);
        k.size = qint32(folded->size() - k.at);
    }
    return k;
}

// The first four units of each folded text (zero past its end), once all are folded.
void packHeads(std::vector<SortKey>& keys, QStringView folded)
{
    for (SortKey& k : keys) {
        if (k.number)
            continue;
        quint64 head = 0;
        bool plain = true;
        for (qsizetype i = 0; i < 4; ++i) {
            const char16_t u = i < k.size ? folded[k.at + i].unicode() : u'\0';
            plain = plain && u < 0xD800;
            head = (head << 16) | u;
        }
        k.head = head;
        k.plainHead = plain;
    }
}

// Numbers by value before any other text; other text without regard to case.
int compareKeys(const SortKey& a, const SortKey& b, QStringView folded)
{
    if (a.number != b.number)
        return a.number ? -1 : 1;
    if (a.number)
        return a.value < b.value ? -1 : (b.value < a.value ? 1 : 0);
    if (a.plainHead && b.plainHead && a.head != b.head)
        return a.head < b.head ? -1 : 1;
    return folded.mid(a.at, a.size).compare(folded.mid(b.at, b.size));
}

const QColor kGridLine(0x80, 0x80, 0x80);
const QColor kFixedGridLine(0x40, 0x40, 0x40);
} // namespace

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

// ---- sorting ---------------------------------------------------------------

void FlexGrid::sort(SortKind)
{
    if (cols() == 0)
        return;
    int r1 = std::min(m_row, m_rowSel);
    int r2 = std::max(m_row, m_rowSel);
    if (r1 == r2) {
        r1 = m_fixedRows;
        r2 = m_rowCount - 1;
    }
    r1 = std::max(r1, m_fixedRows);
    if (r2 <= r1)
        return;
    const int c1 = std::min(m_col, m_colSel);
    const int c2 = std::max(m_col, m_colSel);
    const size_t n = size_t(r2 - r1 + 1);
    const size_t nk = size_t(c2 - c1 + 1);

    std::vector<SortKey> keys(n * nk);
    QString foldedTexts;
    for (size_t i = 0; i < n; ++i) {
        const int s = stored(r1 + int(i));
        for (size_t k = 0; k < nk; ++k)
            keys[i * nk + k] = keyOf(cellText(m_cols[size_t(c1) + k], s), &foldedTexts);
    }
    const QStringView folded(foldedTexts);
    packHeads(keys, folded);
    std::vector<int> idx(n);
    std::iota(idx.begin(), idx.end(), 0);
    std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) {
        for (size_t k = 0; k < nk; ++k) {
            const int c = compareKeys(keys[size_t(a) * nk + k], keys[size_t(b) * nk + k], folded);
            if (c != 0)
                return c < 0;
        }
        return false;
    });
    std::vector<int> old(m_order.begin() + r1, m_order.begin() + r2 + 1);
    for (size_t i = 0; i < n; ++i)
        m_order[size_t(r1) + i] = old[size_t(idx[i])];
    changed();
}

// ---- geometry --------------------------------------------------------------

int FlexGrid::widthPx(int col) const
{
    const int designed = tw(colWidth(col));
    return designed > 0 ? std::max(designed, headingWidthPx(col)) : designed;  // 0 hides the column
}

int FlexGrid::headingWidthPx(int col) const
{
    const Column& c = m_cols[size_t(col)];
    if (c.headingPx < 0) {
        c.headingPx = 0;
        for (int r = 0; r < m_fixedRows && r < m_rowCount; ++r) {
            const QString text = cellText(c, stored(r));
            if (text.isEmpty())
                continue;
            // Its width in the smallest font the heading may be shrunk to.
            // (Text without width keeps its font there, and is as wide in any.)
            QFont f = font();
            f.setBold(cellFontBoldAt(r, col));
            const QFont smallest = smallestFittedFont(f);
            c.headingPx = std::max(c.headingPx, QFontMetrics(smallest).horizontalAdvance(text) + 5);  // the cell's padding
        }
    }
    return c.headingPx;
}

void FlexGrid::headingsChanged()
{
    for (const Column& c : m_cols)
        c.headingPx = -1;
    updateScrollBars();
}

void FlexGrid::changeEvent(QEvent* e)
{
    QAbstractScrollArea::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        headingsChanged();
}
int FlexGrid::rowHeightPx() const { return tw(kRowHeight); }

int FlexGrid::contentWidthPx() const
{
    int w = 0;
    for (int c = 0; c < cols(); ++c)
        w += widthPx(c);
    return w;
}

int FlexGrid::colLeftPx(int col) const
{
    int x = 0;
    for (int c = 0; c < col && c < cols(); ++c)
        x += widthPx(c);
    return x;
}

void FlexGrid::updateScrollBars()
{
    if (!m_redraw)
        return;
    const int rh = rowHeightPx();
    const int dataRows = m_rowCount - m_fixedRows;
    const int visible = std::max(0, (viewport()->height() - m_fixedRows * rh) / rh);
    verticalScrollBar()->setRange(0, std::max(0, dataRows - visible));
    verticalScrollBar()->setPageStep(std::max(1, visible));
    horizontalScrollBar()->setRange(0, std::max(0, contentWidthPx() - viewport()->width()));
    horizontalScrollBar()->setPageStep(std::max(1, viewport()->width()));
}

void FlexGrid::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    updateScrollBars();
}

void FlexGrid::scrollContentsBy(int, int) { viewport()->update(); }

QRect FlexGrid::cellRect(int row, int col) const
{
    if (!validCell(row, col))
        return QRect();
    const int rh = rowHeightPx();
    const int x = colLeftPx(col) - horizontalScrollBar()->value();
    int y;
    if (row < m_fixedRows)
        y = row * rh;
    else
        y = (row - verticalScrollBar()->value()) * rh;
    return QRect(x, y, widthPx(col), rh);
}

int FlexGrid::rowAt(double yTwips) const
{
    const double y = yTwips / 15.0;
    if (y < 0 || y >= viewport()->height())
        return -1;
    const int rh = rowHeightPx();
    const int line = int(y / rh);
    int r = line < m_fixedRows ? line : line + verticalScrollBar()->value();
    return r < m_rowCount ? r : -1;
}

int FlexGrid::colAt(double xTwips) const
{
    const double xv = xTwips / 15.0;
    if (xv < 0 || xv >= viewport()->width())
        return -1;
    const double x = xv + horizontalScrollBar()->value();
    int left = 0;
    for (int c = 0; c < cols(); ++c) {
        const int w = widthPx(c);
        if (x >= left && x < left + w)
            return c;
        left += w;
    }
    return -1;
}

// ---- painting --------------------------------------------------------------

void FlexGrid::paintEvent(QPaintEvent*)
{
    if (!m_redraw)
        return;
    ++m_paints;
    QPainter p(viewport());
    const QRect area = viewport()->rect();
    p.fillRect(area, palette().color(QPalette::Dark));
    const int rh = rowHeightPx();
    const int hs = horizontalScrollBar()->value();
    const int first = m_fixedRows + verticalScrollBar()->value();
    const QFont normal = font();
    QFont bold = font();
    bold.setBold(true);

    auto drawRow = [&](int row, int y) {
        int x = -hs;
        const bool fixed = row < m_fixedRows;
        for (int c = 0; c < cols() && x < area.width(); ++c) {
            const int w = widthPx(c);
            if (x + w > 0 && w > 0) {
                const QRect r(x, y, w, rh);
                p.fillRect(r, cellBackColorAt(row, c));
                p.setPen(fixed ? kFixedGridLine : kGridLine);
                p.drawLine(r.topRight(), r.bottomRight());
                p.drawLine(r.bottomLeft(), r.bottomRight());
                const QString text = cellText(m_cols[size_t(c)], stored(row));
                if (!text.isEmpty()) {
                    const QRect tr = r.adjusted(2, 0, -3, -1);
                    // A text wider than its cell takes a smaller font rather than being cut.
                    const QFont& font = cellFontBoldAt(row, c) ? bold : normal;
                    p.setFont(font);
                    if (p.fontMetrics().horizontalAdvance(text) > tr.width())
                        p.setFont(fittedFont(font, text, tr.width()));
                    p.setPen(palette().color(QPalette::WindowText));
                    const bool number = !fixed && readsAsNumber(text, nullptr);
                    p.save();
                    p.setClipRect(r.adjusted(0, 0, -1, -1));
                    p.drawText(tr, Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::TextSingleLine, text);
                    p.restore();
                }
                if (!fixed && hasFocus() && row == m_row && c == m_col) {
                    QStyleOptionFocusRect o;
                    o.initFrom(this);
                    o.rect = r.adjusted(1, 1, -2, -2);
                    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
                }
            }
            x += w;
        }
    };
    int y = m_fixedRows * rh;
    for (int row = first; row < m_rowCount && y < area.height(); ++row, y += rh)
        drawRow(row, y);
    for (int row = 0; row < m_fixedRows && row < m_rowCount; ++row)
        drawRow(row, row * rh);
}

// ---- mouse and keys --------------------------------------------------------

int FlexGrid::buttonOf(Qt::MouseButtons b)
{
    int v = 0;
    if (b & Qt::LeftButton)
        v |= LeftButton;
    if (b & Qt::RightButton)
        v |= RightButton;
    if (b & Qt::MiddleButton)
        v |= MiddleButton;
    return v;
}

int FlexGrid::shiftOf(Qt::KeyboardModifiers m)
{
    int v = 0;
    if (m & Qt::ShiftModifier)
        v |= ShiftKey;
    if (m & Qt::ControlModifier)
        v |= CtrlKey;
    if (m & Qt::AltModifier)
        v |= AltKey;
    return v;
}

void FlexGrid::noteMouse(const QPoint& pos)
{
    m_mouseRow = rowAt(pos.y() * 15.0);
    m_mouseCol = colAt(pos.x() * 15.0);
}

void FlexGrid::mousePressEvent(QMouseEvent* e)
{
    noteMouse(e->position().toPoint());
    if (e->button() == Qt::LeftButton && m_mouseRow >= m_fixedRows && m_mouseCol >= 0) {
        m_row = m_rowSel = m_mouseRow;
        m_col = m_colSel = m_mouseCol;
        changed();
    }
    emit mouseDown(buttonOf(e->button()), shiftOf(e->modifiers()), float(e->position().x() * 15.0),
                   float(e->position().y() * 15.0));
}

void FlexGrid::mouseMoveEvent(QMouseEvent* e)
{
    noteMouse(e->position().toPoint());
    emit mouseMove(buttonOf(e->buttons()), shiftOf(e->modifiers()), float(e->position().x() * 15.0),
                   float(e->position().y() * 15.0));
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* e)
{
    noteMouse(e->position().toPoint());
    const float x = float(e->position().x() * 15.0);
    const float y = float(e->position().y() * 15.0);
    if (m_dragging) {
        m_dragging = false;
        viewport()->unsetCursor();
        if (viewport()->rect().contains(e->position().toPoint()))
            emit dragDrop(x, y);
    }
    emit mouseUp(buttonOf(e->button()), shiftOf(e->modifiers()), x, y);
}

void FlexGrid::beginDrag()
{
    m_dragging = true;
    viewport()->setCursor(Qt::SizeHorCursor);
}

void FlexGrid::keyPressEvent(QKeyEvent* e)
{
    if (m_rowCount <= m_fixedRows || cols() == 0) {
        QAbstractScrollArea::keyPressEvent(e);
        return;
    }
    int r = m_row, c = m_col;
    const int page = std::max(1, verticalScrollBar()->pageStep());
    switch (e->key()) {
    case Qt::Key_Up: --r; break;
    case Qt::Key_Down: ++r; break;
    case Qt::Key_Left: --c; break;
    case Qt::Key_Right: ++c; break;
    case Qt::Key_PageUp: r -= page; break;
    case Qt::Key_PageDown: r += page; break;
    case Qt::Key_Home: c = 0; break;
    case Qt::Key_End: c = cols() - 1; break;
    default: QAbstractScrollArea::keyPressEvent(e); return;
    }
    m_row = m_rowSel = std::clamp(r, m_fixedRows, m_rowCount - 1);
    m_col = m_colSel = std::clamp(c, 0, cols() - 1);
    // Keep the current cell in view.
    auto* vs = verticalScrollBar();
    const int top = m_fixedRows + vs->value();
    if (m_row < top)
        vs->setValue(m_row - m_fixedRows);
    else if (m_row >= top + page)
        vs->setValue(m_row - m_fixedRows - page + 1);
    auto* hs = horizontalScrollBar();
    const int left = colLeftPx(m_col);
    if (left < hs->value())
        hs->setValue(left);
    else if (left + widthPx(m_col) > hs->value() + viewport()->width())
        hs->setValue(left + widthPx(m_col) - viewport()->width());
    changed();
}

} // namespace vh::bind
