#pragma once
#include "common/data/Recordset.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>

#include <array>
#include <optional>
#include <vector>

namespace vh::data {
class Connection;
} // namespace vh::data

// The total hours of the work schedules: what one schedule's period and
// fourteen clock times come to, and the pass that works the totals out and
// stores them for the rows of the table.
namespace vh::employees {

// One weekday's times; an empty time is nullopt.
struct Shift {
    std::optional<QTime> in;
    std::optional<QTime> out;
};

// The minutes of one shift, counted in whole minutes. A shift needs both times:
// with one of them missing it counts nothing. An Out time earlier than the In
// time runs past midnight into the next day (10 PM to 6 AM is 8 hours); equal
// times count nothing.
int shiftMinutes(const Shift& shift);

// A schedule as the pass reads it: the period and the shifts by weekday,
// Sunday first.
struct SchedulePeriod {
    QDate begin;
    QDate end;
    std::array<Shift, 7> week; // [0] Sunday ... [6] Saturday
};

// Why a period is not one to count: empty when it is. A period needs both
// days and the end on or after the begin; it may be as long as the dates
// allow (whole weeks are counted at once). The message names the boxes of the
// schedule window ("Date Schedule Begin", "Date Schedule End").
QString periodProblem(const QDate& begin, const QDate& end);

// The minutes of a whole period: every day from begin to end, both included,
// adds the shift of its weekday. nullopt when the period is not valid
// (periodProblem).
std::optional<qint64> periodMinutes(const SchedulePeriod& schedule);

// Hours as the schedule shows and stores them: two decimals, at least one
// digit before the point ("7.50", "0.00", "40.00"); the minutes are rounded to
// hundredths of an hour, half away from zero.
QString formatHours(qint64 minutes);

// The outcome of a total-hours pass.
struct HoursPass {
    bool ok = true;   // false: the database refused; nothing of the pass was stored
    QString error;    // the database's description
    int written = 0;  // rows whose total was stored: it differed from the one stored before
    int unchanged = 0; // rows whose stored total was right already; nothing is written to them
    int skipped = 0;  // rows left as they were: no valid period, or a time that is no clock time
    std::vector<qint64> changed; // the schedule numbers of the rows written, in order
};

// Works out AllTotalHours of every schedule from the schedule fromScheduleId on
// to the last, in the order of their numbers (every schedule when
// fromScheduleId is 0), and stores those that differ from the stored total, in
// one transaction: when every total is right, nothing is written. A row whose
// period is not valid or whose stored times do not read as clock times keeps
// its total and the pass goes on with the next row.
HoursPass computeTotalHours(data::Connection& db, qint64 fromScheduleId = 0);

// The same pass over the rows a recordset reads (every schedule it reads; it
// must read the key, the total, the period and the times): each row's total is
// worked out as the row is read, through the recordset's read watch, and
// store() then stores those that differ from the ones read, in one transaction
// (none is begun when every total is right). The rows are left as read.
//
//     HoursTally tally;
//     rows.setReadWatch(tally.watch(rows));
//     rows.open(...);
//     rows.setReadWatch({});
//     const HoursPass pass = tally.store(db);
class HoursTally {
public:
    // What rows' read watch is to call with each row read; the tally must
    // outlive the reading.
    data::Recordset::ReadWatch watch(const data::Recordset& rows);
    // Stores the totals that differ; the pass.
    HoursPass store(data::Connection& db) const;

private:
    void expect(const QStringList& columnNames);
    void row(const data::StoredCell* cells);

    bool m_expected = false;    // the rows' columns taken in (at the first row)
    std::vector<int> m_columns; // the pass's cells among a row's
    HoursPass m_counted;
    std::vector<std::pair<qint64, double>> m_differing;
};

// The store rule of the schedules (data::addStoreRule): the total of the row
// just written, worked out as the pass works it out and stored when it
// differs, in the write's transaction. A row whose period is not counted keeps
// its total. Runs on every write that adds a schedule or changes its period,
// a time or the total, whichever window or step writes it.
bool storeScheduleTotal(data::Connection& db, qint64 rowid, QString* error);

} // namespace vh::employees
