#pragma once
#include <QDate>

#include <functional>

class QCalendarWidget;

namespace vh::patterns {

// The month calendar's day marks: weeks start on Sunday and every Sunday it
// shows (those of the neighbouring months' days at its start and end too) is
// bold; no other day is bold or coloured (Saturdays and Sundays are not red).
void MarkSundaysBold(QCalendarWidget& calendar);

// Sets up a report prompt's month calendar the one shared way: MarkSundaysBold,
// no week numbers, a smaller type when the box it was placed in is too narrow
// for its seven columns, and a click on a day hands that date to onDay.
void setUpMonthCalendar(QCalendarWidget& calendar, std::function<void(const QDate&)> onDay);

} // namespace vh::patterns
