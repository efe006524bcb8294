#pragma once
#include <QDate>

#include <optional>

namespace vh::receivables {

// The days from one calendar date to another (negative when the second is
// earlier); none when either date is empty (a null QDate).
std::optional<qint64> dayDifference(const QDate& from, const QDate& to);

// What the overdue and reminder flags of a receivable are computed from: the
// stored dates of the order (a null QDate for an empty one) and the ticks of
// its 30/60/90 terms.
struct FlagInputs {
    QDate datePaid;
    QDate date1;
    QDate date2;
    QDate date3;
    QDate todaysDate;
    bool thirty = false;
    bool sixty = false;
    bool ninety = false;
};

// Payments made 30, 60 or 90 days or more after the order's DatePaid
// (Date1 at least 31 days, Date2 at least 61, Date3 at least 91), and the
// terms the order is on once at least 31, 61 or 91 days lie between DatePaid
// and TodaysDate. Each flag is tested on its own; with DatePaid empty every
// flag is off.
struct ReceivableFlags {
    bool overdue30 = false;
    bool overdue60 = false;
    bool overdue90 = false;
    bool reminder30 = false;
    bool reminder60 = false;
    bool reminder90 = false;

    bool operator==(const ReceivableFlags&) const = default;
};

ReceivableFlags receivableFlags(const FlagInputs& in);

} // namespace vh::receivables
