#include "employees/rules/ScheduleHours.h"

#include "common/data/Connection.h"
#include "common/data/Recordset.h"

#include <QStringList>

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

// The schedule of the recordset's current row; false when a stored value
// is not what its column should hold.
bool readSchedule(const data::Recordset& rs, SchedulePeriod* s)
{
    if (!readDate(rs.value(QStringLiteral("DateScheduledBegin")), &s->begin) ||
        !readDate(rs.value(QStringLiteral("DateScheduledEnd")), &s->end))
        return false;
    for (size_t day = 0; day < kWeekColumns.size(); ++day) {
        if (!readTime(rs.value(QLatin1String(kWeekColumns[day].first)), &s->week[day].in) ||
            !readTime(rs.value(QLatin1String(kWeekColumns[day].second)), &s->week[day].out))
            return false;
    }
    return true;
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
    // Hundredths of an hour, rounded half away from zero.
    const qint64 scaled = minutes * 100;
    const qint64 hundredths = scaled >= 0 ? (scaled + 30) / 60 : -((-scaled + 30) / 60);
    const qint64 whole = hundredths / 100;
    const qint64 part = std::abs(hundredths % 100);
    const QString sign = hundredths < 0 && whole == 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(whole) + QLatin1Char('.') + QStringLiteral("%1").arg(part, 2, 10, QLatin1Char('0'));
}

HoursPass computeTotalHours(data::Connection& db, qint64 fromScheduleId)
{
    HoursPass pass;
    QStringList columns{QStringLiteral("EmpSchedID"), QStringLiteral("DateScheduledBegin"),
                        QStringLiteral("DateScheduledEnd")};
    for (const auto& [in, out] : kWeekColumns)
        columns << QLatin1String(in) << QLatin1String(out);
    data::Recordset rs;
    if (!rs.open(db,
                 QStringLiteral("SELECT %1 FROM EmpSchedule WHERE EmpSchedID >= ? ORDER BY EmpSchedID")
                     .arg(columns.join(QLatin1Char(','))),
                 {fromScheduleId}, data::CursorMode::ForwardOnly)) {
        pass.ok = false;
        pass.error = rs.lastError();
        return pass;
    }
    if (!db.begin()) {
        pass.ok = false;
        pass.error = db.lastError();
        return pass;
    }
    for (; !rs.eof(); rs.moveNext()) {
        SchedulePeriod schedule;
        std::optional<qint64> minutes;
        if (readSchedule(rs, &schedule))
            minutes = periodMinutes(schedule);
        if (!minutes) {
            ++pass.skipped;
            continue;
        }
        const double hours = formatHours(*minutes).toDouble();
        if (!db.exec(QStringLiteral("UPDATE EmpSchedule SET AllTotalHours = ? WHERE EmpSchedID = ?"),
                     {hours, rs.value(QStringLiteral("EmpSchedID"))}, data::Operation::Update)) {
            pass.ok = false;
            pass.error = db.lastError();
            db.rollback();
            pass.written = 0;
            return pass;
        }
        ++pass.written;
    }
    if (!db.commit()) {
        pass.ok = false;
        pass.error = db.lastError();
        db.rollback();
        pass.written = 0;
    }
    return pass;
}

} // namespace vh::employees
