#include "employees/rules/ScheduleHours.h"

#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/data/RowReader.h"
#include "common/data/StoredValue.h"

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

// A stored clock time: empty, or a time of day. false for anything else (a
// value with a day part, text that is no time).
bool readTime(const QVariant& v, std::optional<QTime>* out)
{
    if (v.isNull() || !v.isValid()) {
        out->reset();
        return true;
    }
    if (v.typeId() != QMetaType::QTime || !v.toTime().isValid())
        return false;
    *out = v.toTime();
    return true;
}

bool readDate(const QVariant& v, QDate* out)
{
    if (v.isNull() || !v.isValid()) {
        *out = QDate();
        return true;
    }
    if (v.typeId() != QMetaType::QDate || !v.toDate().isValid())
        return false;
    *out = v.toDate();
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

// The schedule of one row's cells; false when a stored value is not what its
// column should hold.
bool readSchedule(const data::StoredCell* row, const ScheduleCells& at, SchedulePeriod* s)
{
    if (!readDate(data::cellToValue(row[at.begin], data::ColumnKind::Date), &s->begin) ||
        !readDate(data::cellToValue(row[at.end], data::ColumnKind::Date), &s->end))
        return false;
    for (size_t day = 0; day < kWeekColumns.size(); ++day) {
        if (!readTime(data::cellToValue(row[at.times[2 * day]], data::ColumnKind::Time), &s->week[day].in) ||
            !readTime(data::cellToValue(row[at.times[2 * day + 1]], data::ColumnKind::Time), &s->week[day].out))
            return false;
    }
    return true;
}

// Hundredths of an hour, rounded half away from zero.
qint64 hundredthsOfHour(qint64 minutes)
{
    const qint64 scaled = minutes * 100;
    return scaled >= 0 ? (scaled + 30) / 60 : -((-scaled + 30) / 60);
}

// The stored total already holds hours (a number, as the pass stores it).
bool holdsHours(const data::StoredCell& stored, double hours)
{
    const QVariant v = data::cellToValue(stored, data::ColumnKind::Double);
    return !v.isNull() && v.typeId() == QMetaType::Double && v.toDouble() == hours;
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
        SchedulePeriod schedule;
        std::optional<qint64> minutes;
        if (readSchedule(cells, at, &schedule))
            minutes = periodMinutes(schedule);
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
    const int in = minuteOfDay(*shift.in);
    const int out = minuteOfDay(*shift.out);
    return out >= in ? out - in : out + kMinutesPerDay - in;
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
    if (!periodProblem(schedule.begin, schedule.end).isEmpty())
        return std::nullopt;
    // Whole weeks count each weekday once; the days left over from the begin
    // day's weekday on count once more.
    const qint64 days = schedule.begin.daysTo(schedule.end) + 1;
    qint64 week = 0;
    for (const Shift& s : schedule.week)
        week += shiftMinutes(s);
    qint64 total = (days / 7) * week;
    const int first = schedule.begin.dayOfWeek() % 7; // Sunday 0 ... Saturday 6
    for (qint64 i = 0; i < days % 7; ++i)
        total += shiftMinutes(schedule.week[size_t((first + i) % 7)]);
    return total;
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
