/*
 * Lets QCalendarWidget draw the day cell as usual, then rings it in red when it is today's.
 */
#include "common/patterns/TodayCircledCalendar.h"

#include <QPainter>

namespace vh::patterns {

void TodayCircledCalendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const
{
    QCalendarWidget::paintCell(painter, rect, date);
    if (date != QDate::currentDate())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(Qt::red), 2));
    painter->setBrush(Qt::NoBrush);
    // Inset by 1.5, so the pen, 2 wide, stays inside the cell.
    painter->drawEllipse(QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5));
    painter->restore();
}

} // namespace vh::patterns
