/*
 * Turns the dates and terms of an order into six flags: two helpers each work out one half, and
 * receivableFlags joins them. An empty date yields no day count, which atLeast turns into an unset
 * flag.
 */
#include "receivables/rules/Flags.h"

namespace vh::receivables {

namespace {
// Whether at least `days` days lie from one date to the other; false when a date is empty.
bool atLeast(const QDate& from, const QDate& to, qint64 days)
{
    const auto d = dayDifference(from, to);
    return d && *d >= days;
}
} // namespace

std::optional<qint64> dayDifference(const QDate& from, const QDate& to)
{
    if (!from.isValid() || !to.isValid())
        return std::nullopt;
    return from.daysTo(to);
}

namespace {

ReceivableFlags overdueFlags(const FlagInputs& in)
{
    ReceivableFlags f;
    // With DatePaid on 1 January, a Date1 of 31 January is 30 days away and leaves the flag off; 1
    // February is 31 days away and sets it.
    f.overdue30 = atLeast(in.datePaid, in.date1, 31);
    f.overdue60 = atLeast(in.datePaid, in.date2, 61);
    f.overdue90 = atLeast(in.datePaid, in.date3, 91);
    return f;
}

ReceivableFlags reminderFlags(const FlagInputs& in)
{
    ReceivableFlags f;
    f.reminder30 = in.thirty && atLeast(in.datePaid, in.todaysDate, 31);
    f.reminder60 = in.sixty && atLeast(in.datePaid, in.todaysDate, 61);
    f.reminder90 = in.ninety && atLeast(in.datePaid, in.todaysDate, 91);
    return f;
}

} // namespace

ReceivableFlags receivableFlags(const FlagInputs& in)
{
    // overdueFlags leaves the reminder half false, so only those three fields are copied over.
    ReceivableFlags f = overdueFlags(in);
    const ReceivableFlags r = reminderFlags(in);
    f.reminder30 = r.reminder30;
    f.reminder60 = r.reminder60;
    f.reminder90 = r.reminder90;
    return f;
}

} // namespace vh::receivables
