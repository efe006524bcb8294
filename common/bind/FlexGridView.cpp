#include "common/bind/FlexGrid.h"
#include "common/bind/FlexGridCells.h"
#include "common/forms/Fonts.h"
#include "common/forms/Form.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>

#include <algorithm>

// The grid on the screen: where its rows and columns lie, how its cells are
// drawn, and the mouse and keys over it.
namespace vh::bind {
namespace {

const QColor kGridLine(0x80, 0x80, 0x80);
const QColor kFixedGridLine(0x40, 0x40, 0x40);

} // namespace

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
                    const bool number = !fixed && flexgrid::readsAsNumber(text, nullptr);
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
