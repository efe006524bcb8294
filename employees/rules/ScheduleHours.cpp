#include "employees/rules/ScheduleHours.h"

#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/data/RowReader.h"
#include "common/data/StoredValue.h"
#include "common/text/Rounding.h"

#include <QStringList>

#include <algorithm>

#include <cstdlib>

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

// A stored clock time, read as a Time column reads it, as its minute of the
// day: -1 when empty. false for anything else (a value with a day part, text
// that is no time).
bool readMinute(const data::StoredCell& cell, int* minute)
{
    if (cell.type == data::StoredCell::Null) {
        *minute = kNoShift;
        return true;
    }
    if (cell.type != data::StoredCell::Text || cell.size != 8)
        return false;
    *minute = data::isoMinuteOfDay(cell.bytes);
    return *minute >= 0;
}

// A stored date, read as a Date column reads it: empty, or a day.
bool readDate(const data::StoredCell& cell, QDate* out)
{
    if (cell.type == data::StoredCell::Null) {
        *out = QDate();
        return true;
    }
    bool ok = cell.type == data::StoredCell::Text && cell.size == 10;
    const QDate d = ok ? data::isoDate(cell.bytes, &ok) : QDate();
    if (!ok || !d.isValid())
        return false;
    *out = d;
    return true;
}

// Where a schedule's cells lie in a row: its key, its stored total, its period
// and the In and Out times of each weekday, Sunday In first.
struct ScheduleCells {
    int id = -1;
    int total = -1;
    int begin = -1;
    int end = -1;
    std::array<int, 14> times{};
    bool complete() const
    {
        return id >= 0 && total >= 0 && begin >= 0 && end >= 0 &&
               std::all_of(times.begin(), times.end(), [](int t) { return t >= 0; });
    }
};

QStringList passColumns()
{
    QStringList columns{QStringLiteral("EmpSchedID"), QStringLiteral("AllTotalHours"),
                        QStringLiteral("DateScheduledBegin"), QStringLiteral("DateScheduledEnd")};
    for (const auto& [in, out] : kWeekColumns)
        columns << QLatin1String(in) << QLatin1String(out);
    return columns;
}

// The places of the pass's columns among names (by name, ignoring case).
ScheduleCells cellsAmong(const QStringList& names)
{
    const QStringList wanted = passColumns();
    std::array<int, 18> at{};
    for (int k = 0; k < wanted.size(); ++k) {
        at[size_t(k)] = -1;
        for (int i = 0; i < names.size() && at[size_t(k)] < 0; ++i)
            if (names[i].compare(wanted[k], Qt::CaseInsensitive) == 0)
                at[size_t(k)] = i;
    }
    ScheduleCells c{at[0], at[1], at[2], at[3], {}};
    std::copy(at.begin() + 4, at.end(), c.times.begin());
    return c;
}

// The period and the shifts' minutes of one row's cells; false when a stored
// value is not what its column should hold.
bool readSchedule(const data::StoredCell* row, const ScheduleCells& at, QDate* begin, QDate* end,
                  std::array<int, 14>* minutes)
{
    if (!readDate(row[at.begin], begin) || !readDate(row[at.end], end))
        return false;
    for (size_t i = 0; i < minutes->size(); ++i)
        if (!readMinute(row[at.times[i]], &(*minutes)[i]))
            return false;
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
    // database refused.
    bool row(const data::StoredCell* cells, const ScheduleCells& at, HoursPass* pass)
    {
        QDate begin, end;
        std::array<int, 14> clock{};
        std::optional<qint64> minutes;
        if (readSchedule(cells, at, &begin, &end, &clock)) {
            std::array<int, 7> week{};
            for (size_t day = 0; day < week.size(); ++day)
                week[day] = shiftLength(clock[2 * day], clock[2 * day + 1]);
            minutes = periodMinutes(begin, end, week);
        }
        if (!minutes) {
            ++pass->skipped;
            return true;
        }
        const double hours = double(hundredthsOfHour(*minutes)) / 100.0;
        if (holdsHours(cells[at.total], hours)) {
            ++pass->unchanged;
            return true;
        }
        const qint64 id = data::cellToValue(cells[at.id], data::ColumnKind::Long).toLongLong();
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
    if (end > begin.addYears(1).addDays(-1))
        return QStringLiteral("The period from Date Schedule Begin to Date Schedule End is longer than a year.");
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
        const QStringList columns = passColumns();
        data::RowReader rows(db,
                             QStringLiteral("SELECT %1 FROM EmpSchedule WHERE EmpSchedID >= ? ORDER BY EmpSchedID")
                                 .arg(columns.join(QLatin1Char(','))),
                             {fromScheduleId});
        const ScheduleCells at = cellsAmong(columns);
        std::array<data::StoredCell, 18> cells;
        while (rows.next()) {
            for (int i = 0; i < int(cells.size()); ++i)
                cells[size_t(i)] = rows.stored(i);
            if (!store.row(cells.data(), at, pass))
                return false;
        }
        *error = rows.lastError();
        return error->isEmpty();
    });
}

HoursPass storeTotalHours(data::Connection& db, const data::Recordset& rows)
{
    const ScheduleCells at = cellsAmong(rows.columnNames());
    if (!at.complete()) {
        HoursPass pass;
        pass.ok = false;
        pass.error = QStringLiteral("The schedules were read without the columns their total hours need.");
        return pass;
    }
    return inOneTransaction(db, [&](TotalsStore& store, HoursPass* pass, QString*) {
        std::vector<data::StoredCell> cells;
        for (int i = 0; i < rows.recordCount(); ++i) {
            rows.storedRowAt(i, &cells);
            if (cells[size_t(at.id)].type == data::StoredCell::Null)
                continue; // a new row, not stored yet
            if (!store.row(cells.data(), at, pass))
                return false;
        }
        return true;
    });
}

} // namespace vh::employees
