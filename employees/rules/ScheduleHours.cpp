#include "employees/rules/ScheduleHours.h"

#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/data/RowReader.h"
#include "common/data/StoreRules.h"
#include "common/data/StoredValue.h"
#include "common/text/Rounding.h"

#include <QStringList>

#include <array>

#include <cstdlib>
#include <utility>

namespace vh::employees {

namespace {

constexpr int kMinutesPerDay = 24 * 60;

// The In and Out columns of each weekday, Sunday first.
const std::array<std::pair<const char*, const char*>, 7> kWeekColumns = {{
    {"SundayTime", "SundayTimeE"},
    {"MondayTime", "MondayTimeE"},
    {"TuesdayTime", "TuesdayTimeE"},
    {"WednesdayTime", "WednesdayTimeE"},
    {"ThursdayTime", "ThursdayTimeE"},
    {"FridayTime", "FridayTimeE"},
    {"SaturdayTime", "SaturdayTimeE"},
}};

int minuteOfDay(const QTime& t) { return t.hour() * 60 + t.minute(); }

// A clock time left empty, as a minute of the day.
constexpr int kNoShift = -1;

// The minutes from in to out (minutes of the day), past midnight when out comes
// first; 0 when either is empty.
int shiftLength(int in, int out)
{
    if (in == kNoShift || out == kNoShift)
        return 0;
    return out >= in ? out - in : out + kMinutesPerDay - in;
}

// The minutes of a period whose weekdays' shifts last week[d] minutes (Sunday 0):
// whole weeks count each weekday once; the days left over from the begin day's
// weekday on count once more. Nothing for a period that is not counted.
std::optional<qint64> periodMinutes(const QDate& begin, const QDate& end, const std::array<int, 7>& week)
{
    if (!periodProblem(begin, end).isEmpty())
        return std::nullopt;
    const qint64 days = begin.daysTo(end) + 1;
    qint64 weekTotal = 0;
    for (int m : week)
        weekTotal += m;
    qint64 total = (days / 7) * weekTotal;
    const int first = begin.dayOfWeek() % 7; // Sunday 0 ... Saturday 6
    for (qint64 i = 0; i < days % 7; ++i)
        total += week[size_t((first + i) % 7)];
    return total;
}

constexpr int kTimeText = 8;  // "HH:mm:ss"
constexpr int kDateText = 10; // "yyyy-MM-dd"

// The date of a stored "yyyy-MM-dd"; an invalid one when it is not a date.
QDate storedDate(const char* bytes)
{
    bool ok = true; // isoDate only clears it
    const QDate d = data::isoDate(bytes, &ok);
    return ok ? d : QDate();
}

// A stored clock time, read as a Time column reads it, as its minute of the
// day: kNoShift when empty. false for anything else (a value with a day part,
// text that is no time).
bool storedMinute(const data::StoredCell& cell, int* minute)
{
    if (cell.type == data::StoredCell::Null) {
        *minute = kNoShift;
        return true;
    }
    if (cell.type != data::StoredCell::Text || cell.size != kTimeText)
        return false;
    *minute = data::isoMinuteOfDay(cell.bytes);
    return *minute >= 0;
}

// A stored day, read as a Date column reads it; not valid when empty or when
// the stored value is no day.
QDate storedDay(const data::StoredCell& cell)
{
    if (cell.type != data::StoredCell::Text || cell.size != kDateText)
        return QDate();
    return storedDate(cell.bytes);
}

// The pass reads a row's cells in two parts: first its key and period, then,
// only for a period it counts, the In and Out times of each weekday (Sunday
// In first) and the stored total.
QStringList periodColumns()
{
    return {QStringLiteral("EmpSchedID"), QStringLiteral("DateScheduledBegin"), QStringLiteral("DateScheduledEnd")};
}
QStringList restColumns()
{
    QStringList columns;
    for (const auto& [in, out] : kWeekColumns)
        columns << QLatin1String(in) << QLatin1String(out);
    return columns << QStringLiteral("AllTotalHours");
}
constexpr int kPeriodCells = 3;
constexpr int kRestCells = 15;

// Where each of the pass's cells lies among the cells read of its part, in the
// order of the part's columns: the key and the two days; the fourteen times,
// then the stored total.
constexpr int kIdCell = 0, kBeginCell = 1, kEndCell = 2;
constexpr int kTotalCell = 14;

// The places of columns among a recordset's (by name, ignoring case), in the
// order wanted; false when one is missing.
bool columnsAmong(const QStringList& names, const QStringList& wanted, std::vector<int>* columns)
{
    columns->assign(size_t(wanted.size()), -1);
    for (int k = 0; k < wanted.size(); ++k) {
        for (int i = 0; i < names.size() && (*columns)[size_t(k)] < 0; ++i)
            if (names[i].compare(wanted[k], Qt::CaseInsensitive) == 0)
                (*columns)[size_t(k)] = i;
        if ((*columns)[size_t(k)] < 0)
            return false;
    }
    return true;
}

// The places of the pass's columns among a row's, in the pass's order (the
// key and period, then the rest); false when one is missing.
bool passColumnsAmong(const QStringList& names, std::vector<int>* columns)
{
    std::vector<int> rest;
    if (!columnsAmong(names, periodColumns(), columns) || !columnsAmong(names, restColumns(), &rest))
        return false;
    columns->insert(columns->end(), rest.begin(), rest.end());
    return true;
}

// Hundredths of an hour, rounded half away from zero.
qint64 hundredthsOfHour(qint64 minutes) { return rounding::quotientHalfAwayFromZero<qint64>(minutes * 100, 60); }

// The stored total already holds hours (a number, as the pass stores it).
bool holdsHours(const data::StoredCell& stored, double hours)
{
    if (stored.type == data::StoredCell::Integer)
        return double(stored.integer) == hours;
    return stored.type == data::StoredCell::Real && stored.real == hours;
}

// The minutes of a counted period from its weekdays' times; nothing when a
// stored time is not what its column should hold.
std::optional<qint64> countedMinutes(const QDate& begin, const QDate& end, const data::StoredCell* rest)
{
    std::array<int, 7> week{};
    for (size_t day = 0; day < week.size(); ++day) {
        int in = kNoShift, out = kNoShift;
        if (!storedMinute(rest[2 * day], &in) || !storedMinute(rest[2 * day + 1], &out))
            return std::nullopt;
        week[day] = shiftLength(in, out);
    }
    return periodMinutes(begin, end, week);
}

// What the pass does with one row: leaves it as it is (no valid period, or a
// time that is no clock time), finds its stored total right, or has hours to
// store. period holds the row's key and period; readRest() gives the rest of
// its cells, read only when its period is counted.
enum class RowTotal { Skipped, Right, Differs };

template <class ReadRest>
RowTotal rowTotal(const data::StoredCell* period, ReadRest readRest, double* hours)
{
    const QDate begin = storedDay(period[kBeginCell]);
    const QDate end = storedDay(period[kEndCell]);
    const data::StoredCell* rest = periodProblem(begin, end).isEmpty() ? readRest() : nullptr;
    const std::optional<qint64> minutes = rest ? countedMinutes(begin, end, rest) : std::nullopt;
    if (!minutes)
        return RowTotal::Skipped;
    *hours = double(hundredthsOfHour(*minutes)) / 100.0;
    return holdsHours(rest[kTotalCell], *hours) ? RowTotal::Right : RowTotal::Differs;
}

// The schedule number of a row whose key and period are period.
qint64 rowKey(const data::StoredCell* period)
{
    return data::cellToValue(period[kIdCell], data::ColumnKind::Long).toLongLong();
}

// Stores the totals that changed, in one transaction that the caller began, with
// one prepared statement, and counts the rows into the pass.
class TotalsStore {
public:
    explicit TotalsStore(data::Connection& db)
        : m_update(db, QStringLiteral("UPDATE EmpSchedule SET AllTotalHours = ? WHERE EmpSchedID = ?"))
    {
    }
    bool ready() const { return m_update.isValid(); }

    // Works out one row's total and stores it when it differs; false when the
    // database refused. period holds the row's key and period; readRest()
    // gives the rest of its cells, read only when its period is counted.
    template <class ReadRest>
    bool row(const data::StoredCell* period, ReadRest readRest, HoursPass* pass)
    {
        double hours = 0;
        switch (rowTotal(period, readRest, &hours)) {
        case RowTotal::Skipped: ++pass->skipped; return true;
        case RowTotal::Right: ++pass->unchanged; return true;
        case RowTotal::Differs: break;
        }
        return write(rowKey(period), hours, pass);
    }

    // Stores one row's total; false when the database refused.
    bool write(qint64 id, double hours, HoursPass* pass)
    {
        if (!m_update.bind({hours, id}))
            return false;
        m_update.next();
        if (m_update.failed())
            return false;
        ++pass->written;
        pass->changed.push_back(id);
        return true;
    }

private:
    data::Statement m_update;
};

// Runs work(store) in one transaction; on any failure nothing of the pass is stored.
template <class Work>
HoursPass inOneTransaction(data::Connection& db, Work work)
{
    HoursPass pass;
    const auto refused = [&pass](const QString& error) {
        pass.ok = false;
        pass.error = error;
        pass.written = 0;
        pass.changed.clear();
        return pass;
    };
    if (!db.begin())
        return refused(db.lastError());
    QString error;
    {
        TotalsStore store(db);
        if (!store.ready() || !work(store, &pass, &error)) {
            if (error.isEmpty())
                error = db.lastError();
            db.rollback();
            return refused(error);
        }
    }
    if (!db.commit()) {
        const QString why = db.lastError();
        db.rollback();
        return refused(why);
    }
    return pass;
}

// The columns whose values a schedule's total is worked out from, and the
// total itself: a write that changes none of them leaves the total as it is.
QStringList totalColumns()
{
    QStringList columns = periodColumns() + restColumns();
    columns.removeFirst(); // the key
    return columns;
}

const bool registered = data::addStoreRule(QStringLiteral("EmpSchedule"), &storeScheduleTotal, totalColumns());

} // namespace

int shiftMinutes(const Shift& shift)
{
    if (!shift.in || !shift.out)
        return 0;
    return shiftLength(minuteOfDay(*shift.in), minuteOfDay(*shift.out));
}

QString periodProblem(const QDate& begin, const QDate& end)
{
    if (!begin.isValid())
        return QStringLiteral("The Date Schedule Begin is empty or is not a date.");
    if (!end.isValid())
        return QStringLiteral("The Date Schedule End is empty or is not a date.");
    if (end < begin)
        return QStringLiteral("The Date Schedule End lies before the Date Schedule Begin.");
    return {};
}

std::optional<qint64> periodMinutes(const SchedulePeriod& schedule)
{
    std::array<int, 7> week{};
    for (size_t day = 0; day < week.size(); ++day)
        week[day] = shiftMinutes(schedule.week[day]);
    return periodMinutes(schedule.begin, schedule.end, week);
}

QString formatHours(qint64 minutes)
{
    const qint64 hundredths = hundredthsOfHour(minutes);
    const qint64 whole = hundredths / 100;
    const qint64 part = std::abs(hundredths % 100);
    const QString sign = hundredths < 0 && whole == 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(whole) + QLatin1Char('.') + QStringLiteral("%1").arg(part, 2, 10, QLatin1Char('0'));
}

HoursPass computeTotalHours(data::Connection& db, qint64 fromScheduleId)
{
    // The rows are read and the changed totals stored in one transaction, so no
    // other writer comes between what was read and what is stored.
    return inOneTransaction(db, [&](TotalsStore& store, HoursPass* pass, QString* error) {
        data::RowReader rows(db,
                             QStringLiteral("SELECT %1 FROM EmpSchedule WHERE EmpSchedID >= ? ORDER BY EmpSchedID")
                                 .arg((periodColumns() + restColumns()).join(QLatin1Char(','))),
                             {fromScheduleId});
        std::array<data::StoredCell, kPeriodCells> period;
        std::array<data::StoredCell, kRestCells> rest;
        const auto readRest = [&] {
            for (int i = 0; i < kRestCells; ++i)
                rest[size_t(i)] = rows.stored(kPeriodCells + i);
            return rest.data();
        };
        while (rows.next()) {
            for (int i = 0; i < kPeriodCells; ++i)
                period[size_t(i)] = rows.stored(i);
            if (!store.row(period.data(), readRest, pass))
                return false;
        }
        *error = rows.lastError();
        return error->isEmpty();
    });
}

data::Recordset::ReadWatch HoursTally::watch(const data::Recordset& rows)
{
    return [this, &rows](const data::StoredCell* cells) {
        if (!std::exchange(m_expected, true))
            expect(rows.columnNames());
        row(cells);
    };
}

void HoursTally::expect(const QStringList& columnNames)
{
    if (passColumnsAmong(columnNames, &m_columns))
        return;
    m_columns.clear();
    m_counted.ok = false;
    m_counted.error = QStringLiteral("The schedules were read without the columns their total hours need.");
}

void HoursTally::row(const data::StoredCell* cells)
{
    if (m_columns.empty())
        return;
    std::array<data::StoredCell, kPeriodCells + kRestCells> pass;
    for (size_t i = 0; i < pass.size(); ++i)
        pass[i] = cells[m_columns[i]];
    const data::StoredCell* period = pass.data();
    double hours = 0;
    switch (rowTotal(period, [&] { return pass.data() + kPeriodCells; }, &hours)) {
    case RowTotal::Skipped: ++m_counted.skipped; break;
    case RowTotal::Right: ++m_counted.unchanged; break;
    case RowTotal::Differs: m_differing.emplace_back(rowKey(period), hours); break;
    }
}

HoursPass HoursTally::store(data::Connection& db) const
{
    if (!m_counted.ok || m_differing.empty())
        return m_counted;
    return inOneTransaction(db, [&](TotalsStore& store, HoursPass* pass, QString*) {
        pass->skipped = m_counted.skipped;
        pass->unchanged = m_counted.unchanged;
        for (const auto& [id, hours] : m_differing)
            if (!store.write(id, hours, pass))
                return false;
        return true;
    });
}

bool storeScheduleTotal(data::Connection& db, qint64 rowid, QString* error)
{
    const auto failed = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    double hours = 0;
    qint64 id = 0;
    {
        data::RowReader row(db,
                            QStringLiteral("SELECT %1 FROM EmpSchedule WHERE rowid = ?")
                                .arg((periodColumns() + restColumns()).join(QLatin1Char(','))),
                            {rowid});
        if (!row.next())
            return row.lastError().isEmpty() ? true : failed(row.lastError());
        std::array<data::StoredCell, kPeriodCells> period;
        std::array<data::StoredCell, kRestCells> rest;
        for (int i = 0; i < kPeriodCells; ++i)
            period[size_t(i)] = row.stored(i);
        const auto readRest = [&] {
            for (int i = 0; i < kRestCells; ++i)
                rest[size_t(i)] = row.stored(kPeriodCells + i);
            return rest.data();
        };
        if (rowTotal(period.data(), readRest, &hours) != RowTotal::Differs)
            return true;
        id = rowKey(period.data());
    }
    TotalsStore store(db);
    HoursPass pass;
    if (!store.ready() || !store.write(id, hours, &pass))
        return failed(db.lastError());
    return true;
}

} // namespace vh::employees
