#include "common/bind/TotalGrid.h"

#include "common/text/Text.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace vh::bind {

TotalGrid::TotalGrid(QWidget* parent) : QFrame(parent)
{
    // Framed as a grid's scroll area is framed.
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::NoFocus);
}

void TotalGrid::setColumn(const ColumnSpec& column)
{
    m_column = column;
    update();
}

void TotalGrid::setDataSource(data::Recordset* rs)
{
    disconnect(m_rowsConn);
    m_rs = rs;
    if (rs)
        m_rowsConn = connect(rs, &data::Recordset::rowsChanged, this, qOverload<>(&QWidget::update));
    update();
}

int TotalGrid::shownColumn() const
{
    if (!m_rs || m_rs->columnCount() == 0)
        return -1;
    return m_column.name.isEmpty() ? 0 : m_rs->columnIndex(m_column.name);
}

int TotalGrid::rows() const { return m_rs && m_rs->isOpen() ? std::max(0, m_rs->recordCount()) : 0; }

QString TotalGrid::caption() const
{
    if (!m_column.caption.isEmpty())
        return m_column.caption;
    const int c = shownColumn();
    return c >= 0 ? m_rs->columnName(c) : m_column.name;
}

QString TotalGrid::text() const
{
    const int c = shownColumn();
    return c >= 0 && rows() > 0 ? text::format(m_rs->valueAt(0, c), m_column.format) : QString();
}

int TotalGrid::headingHeight() const
{
    // As a grid's header measures a heading: in the bold of a selected one.
    QStyleOptionHeader opt;
    opt.initFrom(this);
    opt.orientation = Qt::Horizontal;
    opt.text = caption();
    QFont bold = font();
    bold.setBold(true);
    opt.fontMetrics = QFontMetrics(bold);
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), this).height();
}

int TotalGrid::rowHeight() const { return gridRowHeight(fontMetrics().height()); }

void TotalGrid::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    QPainter p(this);
    const QRect inside = contentsRect();
    p.fillRect(inside, palette().brush(QPalette::Base));

    // The heading of the column, as a grid heads the column of its current
    // cell (the first row's, when there is one).
    QStyleOptionHeader head;
    head.initFrom(this);
    head.state |= QStyle::State_Raised | QStyle::State_Horizontal;
    if (rows() > 0)
        head.state |= QStyle::State_On | QStyle::State_Sunken;
    head.orientation = Qt::Horizontal;
    head.position = QStyleOptionHeader::OnlyOneSection;
    head.section = 0;
    head.textAlignment = Qt::AlignCenter;
    head.iconAlignment = Qt::AlignVCenter;
    head.rect = QRect(inside.left(), inside.top(), inside.width(), std::min(headingHeight(), inside.height()));
    head.text = caption();
    style()->drawControl(QStyle::CE_Header, &head, &p, this);

    // The one cell below it, as read (never shown picked), and the grid's
    // lines: under the row, and at the column's right down to the row's end.
    if (rows() == 0)
        return;
    const int top = head.rect.bottom() + 1;
    const int bottom = top + rowHeight() - 1;
    QStyleOptionViewItem cell;
    cell.initFrom(this);
    cell.state &= ~QStyle::State_HasFocus;
    cell.rect = QRect(inside.left(), top, inside.width() - 1, rowHeight() - 1);
    cell.text = text();
    cell.features = cell.text.isEmpty() ? QStyleOptionViewItem::None : QStyleOptionViewItem::HasDisplay;
    cell.font = font();
    cell.fontMetrics = fontMetrics();
    const int c = shownColumn();
    cell.displayAlignment = cellAlignment(c >= 0 ? m_rs->columnKind(c) : data::ColumnKind::Unknown);
    cell.textElideMode = Qt::ElideRight;
    cell.showDecorationSelected = true;
    cell.widget = this;
    p.save();
    p.setClipRect(inside);
    style()->drawControl(QStyle::CE_ItemViewItem, &cell, &p, this);
    p.setPen(QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &cell, this))));
    p.drawLine(inside.left(), bottom, inside.right(), bottom);
    p.drawLine(inside.right(), top, inside.right(), bottom);
    p.restore();
}

} // namespace vh::bind
