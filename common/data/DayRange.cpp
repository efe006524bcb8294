#include "common/data/DayRange.h"

namespace vh::data {

QString SQLDate(const QDate& day)
{
    return day.toString(Qt::ISODate);
}

QVariantList dayRange(const QDate& first, const QDate& last)
{
    // The day after the last one bounds the range.
    return {SQLDate(first), SQLDate(last.addDays(1))};
}

} // namespace vh::data
