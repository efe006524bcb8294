#include "common/patterns/MarkSundaysBold.h"

#include <QCalendarWidget>
#include <QTextCharFormat>

namespace vh::patterns {

void MarkSundaysBold(QCalendarWidget& calendar)
{
    calendar.setFirstDayOfWeek(Qt::Sunday);
    for (int d = Qt::Monday; d <= Qt::Sunday; ++d) {
        QTextCharFormat f;
        // The calendar's palette colours every day alike; only the weight differs.
        f.setForeground(calendar.palette().brush(QPalette::Text));
        if (d == Qt::Sunday)
            f.setFontWeight(QFont::Bold);
        calendar.setWeekdayTextFormat(Qt::DayOfWeek(d), f);
    }
}

void setUpMonthCalendar(QCalendarWidget& calendar, std::function<void(const QDate&)> onDay)
{
    calendar.setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar.setGridVisible(false);
    // One letter per day heading: the prompts' calendars are small.
    calendar.setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    MarkSundaysBold(calendar);
    // The calendars sit in small prompts: a calendar already placed in a box
    // narrower than its days need takes a smaller type rather than cutting
    // off the Saturday column.
    QFont font = calendar.font();
    while (calendar.width() < calendar.minimumSizeHint().width() && font.pointSizeF() > 6.5) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        calendar.setFont(font);
    }
    QObject::connect(&calendar, &QCalendarWidget::clicked, &calendar,
                     [onDay = std::move(onDay)](const QDate& day) { onDay(day); });
}

} // namespace vh::patterns
