// Work schedules: the total hours of a period, the pass that stores them, the
// schedule window with its employee chooser, the schedule list with its date
// search, and the schedule report with its prompt.
#include "common/bind/FlexGrid.h"
#include "common/data/Recordset.h"
#include "common/report/ReportData.h"
#include "common/report/ReportLayout.h"
#include "employees/DataReport5.h"
#include "employees/EmpSched.h"
#include "employees/Form3.h"
#include "employees/Form7.h"
#include "employees/frmEmpSchedule.h"
#include "employees/frmEmployee.h"
#include "employees/rules/ScheduleHours.h"
#include "support/Previews.h"
#include "support/ReportText.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QMdiArea>
#include <QtTest>

using namespace vh;
using employees::EmpSched;
using employees::Form3;
using employees::Form7;
using employees::frmEmpSchedule;
using employees::Shift;

// QTest data tables hold their cells as QVariant, so the "schedule" column of hoursOfAPeriod_data
// needs SchedulePeriod known to the meta type system. The macro specialises a Qt template and so
// has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(vh::employees::SchedulePeriod)

namespace {

// The pass over every schedule as the schedule window reads them: each total
// worked out as its row is read, those that differ stored afterwards.
employees::HoursPass passOverTheRowsRead(test::TestDb& db)
{
    data::Recordset rows;
    employees::HoursTally tally;
    // The watch goes on before open and comes off straight after it, so the tally sees the rows as
    // this open reads them. Set after open, it would have missed them.
    rows.setReadWatch(tally.watch(rows));
    const bool opened = rows.open(db.connection(), QStringLiteral("SELECT * FROM EmpSchedule"));
    // tally is declared after rows and therefore destroyed before it; taking the watch off here
    // means rows no longer holds it by then.
    rows.setReadWatch({});
    if (!opened) {
        // A failed open comes back in the same form as a failed pass, with ok false and the
        // recordset's own words in error, so the callers' QVERIFY2 can print the reason. Nothing
        // is stored in that case.
        employees::HoursPass failed;
        failed.ok = false;
        failed.error = rows.lastError();
        return failed;
    }
    return tally.store(db.connection());
}

const QStringList kWeekIn = {"SundayTime",   "MondayTime", "TuesdayTime", "WednesdayTime",
                             "ThursdayTime", "FridayTime", "SaturdayTime"};

// Times are written on the 24-hour clock, "9:00" or "22:00". An empty text means that no time was
// entered and gives nullopt. A text that does not match the pattern gives an optional holding an
// invalid QTime, which is not the same thing, so the tables here keep to well-formed times.
std::optional<QTime> at(const char* text)
{
    if (!*text)
        return std::nullopt;
    return QTime::fromString(QLatin1String(text), QStringLiteral("H:mm"));
}

// A period with the same shift on the weekdays given (Sunday = 0).
employees::SchedulePeriod period(QDate begin, QDate end, std::initializer_list<int> days, const char* in,
                                 const char* out)
{
    // The week starts with no shifts at all, and the days not listed stay that way. Each listed
    // day is used directly as the index into week, so it has to lie between 0 (Sunday) and 6
    // (Saturday). An empty in or out text leaves that half of the shift without a time.
    employees::SchedulePeriod s{begin, end, {}};
    for (int d : days)
        s.week[size_t(d)] = Shift{at(in), at(out)};
    return s;
}

// The values in addSchedule are matched to these names by position: seven names, seven values in
// the same order. A column added here needs its value added there at the same place.
const QStringList kScheduleColumns = {"EmployeeID", "LastName", "DateScheduledBegin", "DateScheduledEnd",
                                      "MondayTime", "MondayTimeE", "AllTotalHours"};

// Returns the new row's number, which addSchedule takes as its employee. Employees added to a
// fresh database are numbered from 1 in the order they are added, and many tests below count on
// that.
qint64 addEmployee(test::TestDb& db, const QString& last)
{
    return db.insert(QStringLiteral("Employees"), {"LastName", "FirstName"}, {last, QStringLiteral("Pat")});
}

// A schedule with Monday's shift only.
qint64 addSchedule(test::TestDb& db, qint64 employee, const QString& begin, const QString& end, const QString& in,
                   const QString& out, const QVariant& total = {})
{
    // The last name is "Adams" whichever employee is given, so a test that looks at names must not
    // expect the real one. Left out, total is an invalid QVariant, so the schedule starts without
    // a total. Dates and times are given here as a person types them, while the raw statements in
    // the tests write the stored form, such as '15:00:00'.
    return db.insert(QStringLiteral("EmpSchedule"), kScheduleColumns,
                     {employee, QStringLiteral("Adams"), begin, end, in, out, total});
}

QVariant totalOf(test::TestDb& db, qint64 id)
{
    return db.scalar(QStringLiteral("SELECT AllTotalHours FROM EmpSchedule WHERE EmpSchedID = ?"), {id});
}

// The space at the front belongs to the message; the tests compare the whole text exactly.
const QString kNoEmployee = QStringLiteral(" You must now click cancel, since you did not choose to enter an employee.");

// Shows the window on its own, outside any frame area, and lets pending events run, so the totals
// are stored and the first row is shown when it returns. Making it the active window lets its
// boxes take the keyboard focus. Data added to the tables must be there before this call to be in
// the window's rows.
EmpSched& openSchedules()
{
    EmpSched& w = Forms::show<EmpSched>();
    QApplication::setActiveWindow(&w);
    test::settle();
    return w;
}

// Add, then the chooser: the employee picked from its list, Enter.
void startSchedule(EmpSched& w, const QString& lastName)
{
    w.Command1->click();
    // A failing check in this helper is recorded as a failure but returns from the helper alone;
    // the calling test goes on from its next line. The messages that follow such a failure are
    // usually its consequence, so read the first one.
    QVERIFY(Forms::isLoaded<Form3>());
    QVERIFY(w.isChoosing());
    // The reference is good until Enter: the click on the chooser's Command1 further down unloads
    // the form, and nothing may use chooser after that.
    Form3& chooser = Forms::get<Form3>();
    // The picked name in white on navy, as in the payroll chooser.
    QCOMPARE(chooser.pick->Text1->palette().color(QPalette::Base), QColor(0x4A, 0x50, 0x93));
    QCOMPARE(chooser.pick->Text1->palette().color(QPalette::Text), QColor(Qt::white));
    // This at is the entry's row in the list and hides the function at for the rest of the helper.
    const int at = chooser.pick->DataCombo1->findText(lastName);
    QVERIFY2(at >= 0, qPrintable(lastName));
    chooser.pick->DataCombo1->setCurrentIndex(at);
    // QComboBox emits activated when a person picks an entry, not when setCurrentIndex is called
    // from code. The chooser fills its boxes on that signal, so the helper has to send it by hand,
    // with the index the person would have picked.
    emit chooser.pick->DataCombo1->activated(at);
    QCOMPARE(chooser.txtFields[Form3::bLastName]->text(), lastName);
    chooser.Command1->click();
    test::settle();
    QVERIFY(!Forms::isLoaded<Form3>());
    QVERIFY(w.IsAdding);
}

// Replaces the whole text of the box at once, without focus or key strokes. Nothing is stored by
// it: the text waits in the box until Save, a move or another way of leaving the row. Tests that
// depend on keys use QTest::keyClicks instead.
void type(EmpSched& w, int box, const QString& text) { w.txtFields[box]->setText(text); }

// Picks an entry of a time box's half-hour list.
void pickTime(EmpSched& w, int box, const QString& entry)
{
    QComboBox* picker = w.pickerOf[size_t(box)];
    // MatchFixedString alone ignores case. The lists are not spelt alike, "12:30 Pm" in one box
    // and "12:30 PM" in another, so the search asks for the exact spelling and fails when a test
    // names an entry the list does not have.
    const int at = picker->findText(entry, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    QVERIFY2(at >= 0, qPrintable(entry));
    // As in startSchedule, the signal of a person's choice is sent by hand. The picker's current
    // entry is not set first, so the box has to be filled from the index that the signal carries.
    emit picker->activated(at);
}

// A column name cannot be a bound parameter in SQL, so it is put into the statement as text; pass
// fixed names from the tests and nothing typed. The id is bound. Times come back in the stored
// form, for example "09:00:00" for a typed "9A".
QVariant stored(test::TestDb& db, const QString& column, qint64 id)
{
    return db.scalar(QStringLiteral("SELECT %1 FROM EmpSchedule WHERE EmpSchedID = ?").arg(column), {id});
}

// Three employees: Adams 1, Baker 2, Cole 3.
void threeEmployees(test::TestDb& db)
{
    // The numbers 1 to 3 follow from the order of this list in an empty table. The windows show an
    // employee's number as E followed by 1220 plus that number, so Adams is E1221, Baker E1222 and
    // Cole E1223.
    for (const char* name : {"Adams", "Baker", "Cole"})
        addEmployee(db, QString::fromLatin1(name));
}

// The EmpSchedID column of the list, top to bottom.
QStringList listed(frmEmpSchedule& w)
{
    QStringList out;
    const bind::FlexGrid& g = *w.MSHFlexGrid1;
    // Row 0 holds the headings and rows() counts it, so a list without schedules gives an empty
    // QStringList here. Column 0 is EmpSchedID as long as the columns stand in their own order;
    // after a column drag it can be another one.
    for (int r = 1; r < g.rows(); ++r)
        out << g.textMatrix(r, 0);
    return out;
}

// Reads the headings as they stand now from left to right, so a dragged column shows at its new
// place. Compared with kHeadings it tells whether the columns are in their own order.
QStringList headings(frmEmpSchedule& w)
{
    QStringList out;
    for (int c = 0; c < w.MSHFlexGrid1->cols(); ++c)
        out << w.MSHFlexGrid1->textMatrix(0, c);
    return out;
}

// The twenty columns in the list's own order. Tests also use the positions as numbers: 0 is the
// schedule number, 3 the total that listedTotal reads, 4 the begin date that the drag test takes
// hold of. Moving a column means changing those numbers as well.
const QStringList kHeadings = {"EmpSchedID",   "EmployeeID",   "LastName",   "Total Hours",   "Begin Schedule",
                               "End Schedule", "Sunday",       "Sunday End", "Monday",        "Monday End",
                               "Tuesday",      "Tuesday End",  "Wednesday",  "Wednesday End", "Thursday",
                               "Thursday End", "Friday",       "Friday End", "Saturday",      "Saturday End"};

// Schedules around the week of 5/5/02: numbered 1 to 5.
void mayWeek(test::TestDb& db)
{
    // 5/5/2002 is a Sunday and 5/11/2002 the Saturday after it. Schedules 2 and 3 overlap that
    // week but stick out of it by one day, so a search that took overlapping periods instead of
    // whole ones would list them and fail. The numbers 1 to 5 hold in an empty EmpSchedule table
    // only, so call this before other schedules are added.
    const qint64 e = addEmployee(db, QStringLiteral("Adams"));
    addSchedule(db, e, "5/5/2002", "5/11/2002", "9:00 AM", "5:00 PM");  // 1: the week
    addSchedule(db, e, "5/4/2002", "5/10/2002", "9:00 AM", "5:00 PM");  // 2: a day early
    addSchedule(db, e, "5/6/2002", "5/12/2002", "9:00 AM", "5:00 PM");  // 3: a day late
    addSchedule(db, e, "5/5/2002", "5/5/2002", "9:00 AM", "5:00 PM");   // 4: one day
    addSchedule(db, e, "5/11/2002", "5/11/2002", "9:00 AM", "5:00 PM"); // 5: the week's last day
}

// A week of 9 to 5 from Monday to Friday: 40 hours.
qint64 addWorkWeek(test::TestDb& db, qint64 employee)
{
    // The stored total is right from the start, five days of eight hours, so opening the schedule
    // window has nothing to correct. A test that then changes one time can tell the new total from
    // the old 40. 1/5/2003 is a Sunday and 1/11/2003 a Saturday, so every weekday occurs once.
    return db.insert(QStringLiteral("EmpSchedule"),
                     {"EmployeeID", "LastName", "DateScheduledBegin", "DateScheduledEnd", "MondayTime", "MondayTimeE",
                      "TuesdayTime", "TuesdayTimeE", "WednesdayTime", "WednesdayTimeE", "ThursdayTime",
                      "ThursdayTimeE", "FridayTime", "FridayTimeE", "AllTotalHours"},
                     {employee, "Adams", "1/5/2003", "1/11/2003", "9:00 AM", "5:00 PM", "9:00 AM", "5:00 PM",
                      "9:00 AM", "5:00 PM", "9:00 AM", "5:00 PM", "9:00 AM", "5:00 PM", 40});
}

// The total the full schedules list shows for a schedule.
QString listedTotal(qint64 id)
{
    // The list is opened anew for the reading and unloaded again, so the total comes from the
    // table as it is now and not from rows read earlier. The text is copied out of the grid before
    // the window goes. A schedule that is not listed gives an empty string. The call brings
    // another window to the front, so make it after the checks on the schedule window.
    frmEmpSchedule& list = Forms::show<frmEmpSchedule>();
    const bind::FlexGrid& g = *list.MSHFlexGrid1;
    QString total;
    for (int r = 1; r < g.rows(); ++r)
        if (g.textMatrix(r, 0) == QString::number(id))
            total = g.textMatrix(r, 3);
    Forms::unload<frmEmpSchedule>();
    return total;
}

// The total the schedule window holds for a schedule, as it shows it on
// coming to it.
QVariant heldTotal(EmpSched& w, qint64 id)
{
    // This looks at the rows the window keeps in memory, neither at its boxes nor at the table, so
    // a total stored in the table but not brought into the window shows up here. Rows are read by
    // number, which leaves the window on the schedule it shows. A schedule that is not held gives
    // an invalid QVariant.
    data::Recordset* rs = w.adoPrimaryRS.get();
    const int key = rs->columnIndex(QStringLiteral("EmpSchedID"));
    for (int i = 0; i < rs->recordCount(); ++i)
        if (rs->valueAt(i, key).toLongLong() == id)
            return rs->valueAt(i, rs->columnIndex(QStringLiteral("AllTotalHours")));
    return {};
}

} // namespace

// The schedules shown maximised in a frame area, as the side bar opens them.
EmpSched& showInArea(QMdiArea& area)
{
    // The area has to be known to Forms before the window is shown, otherwise the window would not
    // open inside it. Since the area is a local of the calling test, the test ends by unloading
    // all windows and then setting the area back to null, in that order.
    area.resize(1200, 900);
    area.show();
    Forms::setMdiArea(&area);
    QApplication::setActiveWindow(&area);
    EmpSched& w = Forms::show<EmpSched>();
    test::settle();
    return w;
}

// The tests that need tables or windows make a TestEnv and then a TestDb on it, so the numbers
// given to employees and schedules start from 1 in each of them. A slot whose name ends in _data
// fills the table for the slot of the same name, which then runs once for every row; the names
// have to stay paired.
class TestSchedules : public QObject {
    Q_OBJECT

private slots:
    // ------------------------------------------------------------ total hours

    void hoursOfAPeriod_data()
    {
        QTest::addColumn<employees::SchedulePeriod>("schedule");
        QTest::addColumn<QString>("hours");
        // A Sunday, the Monday after it and the Saturday that ends the same week. The weekday
        // matters more than the date in this table, since a shift counts once for every time its
        // weekday falls within the period.
        const QDate sun(2003, 1, 5), mon(2003, 1, 6), sat(2003, 1, 11);
        QTest::newRow("week, Monday to Friday 9 to 5")
            << period(sun, sat, {1, 2, 3, 4, 5}, "9:00", "17:00") << QStringLiteral("40.00");
        // Sunday, Monday and Tuesday have shifts, but the period is a single Monday, so 8 hours
        // count and not 24.
        QTest::newRow("one day counts its own weekday only")
            << period(mon, mon, {0, 1, 2}, "9:00", "17:00") << QStringLiteral("8.00");
        QTest::newRow("half hours") << period(mon, mon, {1}, "9:00", "16:30") << QStringLiteral("7.50");
        QTest::newRow("no times") << period(sun, sat, {}, "", "") << QStringLiteral("0.00");
        // An Out time earlier than the In time is taken as the next morning: two hours up to
        // midnight and six after it make 8. Equal times, further down, count as no hours, not as a
        // full day.
        QTest::newRow("past midnight") << period(mon, mon, {1}, "22:00", "6:00") << QStringLiteral("8.00");
        QTest::newRow("In time alone") << period(sun, sat, {1}, "9:00", "") << QStringLiteral("0.00");
        QTest::newRow("Out time alone") << period(sun, sat, {1}, "", "17:00") << QStringLiteral("0.00");
        QTest::newRow("equal times") << period(mon, mon, {1}, "9:00", "9:00") << QStringLiteral("0.00");
        QTest::newRow("a third of an hour") << period(mon, mon, {1}, "9:00", "9:20") << QStringLiteral("0.33");
        // The 21 days from 1/8 to 1/28 hold three Mondays (13, 20, 27) and three Wednesdays (8,
        // 15, 22). Six shifts of four hours make 24.
        QTest::newRow("three weeks from a Wednesday")
            << period(QDate(2003, 1, 8), QDate(2003, 1, 28), {1, 3}, "8:00", "12:00") << QStringLiteral("24.00");
        // 12/31/2002 is a Tuesday and 1/1/2003 a Wednesday. Each has 8 hours 15 minutes, 16.50
        // together; the weekdays have to run on across the change of year.
        QTest::newRow("two days across the year's end")
            << period(QDate(2002, 12, 31), QDate(2003, 1, 1), {2, 3}, "8:00", "16:15") << QStringLiteral("16.50");
        // 2004 has 366 days, 52 weeks and two days over. It begins on a Thursday, so the two extra
        // days are a Thursday and a Friday and the Sundays stay at 52.
        QTest::newRow("a whole year") << period(QDate(2004, 1, 1), QDate(2004, 12, 31), {0}, "10:00", "11:00")
                                      << QStringLiteral("52.00");
        QTest::newRow("a year and a day") << period(QDate(2003, 1, 1), QDate(2004, 1, 1), {0}, "10:00", "11:00")
                                          << QStringLiteral("52.00");
        // From Sunday 1/1/1950 to Saturday 1/1/2050 there are 36526 days, both ends counted, which
        // is exactly 5218 weeks and so 5218 Sundays of one hour. A count that left out either the
        // first or the last day would no longer have whole weeks.
        QTest::newRow("a hundred years") << period(QDate(1950, 1, 1), QDate(2050, 1, 1), {0}, "10:00", "11:00")
                                         << QStringLiteral("5218.00");
    }

    void hoursOfAPeriod()
    {
        QFETCH(employees::SchedulePeriod, schedule);
        QFETCH(QString, hours);
        const auto minutes = employees::periodMinutes(schedule);
        // periodMinutes gives nothing for a period it cannot count, and reading an empty optional
        // is undefined, so this check has to come before the line that takes the value.
        QVERIFY(minutes);
        QCOMPARE(employees::formatHours(*minutes), hours);
    }

    // Periods the pass does not count, each with a message naming the boxes.
    void periodsNotCounted_data()
    {
        QTest::addColumn<QDate>("begin");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QString>("named");
        QTest::newRow("end before begin") << QDate(2003, 1, 11) << QDate(2003, 1, 5)
                                          << QStringLiteral("Date Schedule End lies before");
        // A default QDate is the invalid date and stands here for a box left empty.
        QTest::newRow("no begin") << QDate() << QDate(2003, 1, 5) << QStringLiteral("Date Schedule Begin is empty");
        QTest::newRow("no end") << QDate(2003, 1, 5) << QDate() << QStringLiteral("Date Schedule End is empty");
    }

    void periodsNotCounted()
    {
        QFETCH(QDate, begin);
        QFETCH(QDate, end);
        QFETCH(QString, named);
        QVERIFY(employees::periodProblem(begin, end).contains(named));
        // All seven days have a full shift, so the missing result can come from the dates alone
        // and not from a week without hours. The message and the count are separate functions and
        // have to agree on which periods are refused.
        QVERIFY(!employees::periodMinutes(period(begin, end, {0, 1, 2, 3, 4, 5, 6}, "9:00", "17:00")));
    }

    void hoursText()
    {
        QCOMPARE(employees::formatHours(0), QStringLiteral("0.00"));
        // One minute is 0.0167 of an hour and rounds up to 0.02. The negative values below guard
        // the sign: -30 minutes has no whole hour, so a text built from whole hours and a rest
        // would easily lose the minus.
        QCOMPARE(employees::formatHours(1), QStringLiteral("0.02"));
        QCOMPARE(employees::formatHours(-30), QStringLiteral("-0.50"));
        QCOMPARE(employees::formatHours(366 * 24 * 60), QStringLiteral("8784.00"));
        QCOMPARE(employees::formatHours(-90), QStringLiteral("-1.50"));
    }

    // The pass over the table: rows it can count are stored, a bad row keeps
    // its total and does not stop the rows after it; from a middle row on, the
    // rows before it are left alone.
    void passOverTheTable()
    {
        test::TestEnv env;
        test::TestDb db(env);
        const qint64 e = addEmployee(db, QStringLiteral("Adams"));
        const qint64 a = addSchedule(db, e, "1/6/2003", "1/6/2003", "9:00 AM", "5:00 PM");
        const qint64 backwards = addSchedule(db, e, "1/11/2003", "1/5/2003", "9:00 AM", "5:00 PM", 5);
        const qint64 badTime = addSchedule(db, e, "1/5/2003", "1/11/2003", "9:00 AM", "5:00 PM", 6);
        // The raw statement puts a full date and time where a time of day belongs. The pass cannot
        // read that as a shift and has to leave the row with its total of 6.
        db.exec(QStringLiteral("UPDATE EmpSchedule SET MondayTimeE = '2003-01-06 17:00:00' WHERE EmpSchedID = ?"),
                {badTime});
        const qint64 noDate = addSchedule(db, e, "", "1/5/2003", "9:00 AM", "5:00 PM");
        // Two weeks from a Sunday to a Saturday hold two Mondays, 1/6 and 1/13, of 7.5 hours each,
        // so the stored 1 has to become 15. Being the last row, it also shows that the three bad
        // rows before it did not end the pass.
        const qint64 last = addSchedule(db, e, "1/5/2003", "1/18/2003", "9:00 AM", "4:30 PM", 1);

        employees::HoursPass pass = employees::computeTotalHours(db.connection());
        QVERIFY2(pass.ok, qPrintable(pass.error));
        // Written are the first and the last schedule. Skipped are the one running backwards, the
        // one with the unreadable time and the one without a begin date; the last of these keeps
        // its missing total and does not get a 0.
        QCOMPARE(pass.written, 2);
        QCOMPARE(pass.skipped, 3);
        QCOMPARE(totalOf(db, a).toDouble(), 8.0);
        QCOMPARE(totalOf(db, backwards).toDouble(), 5.0);
        QCOMPARE(totalOf(db, badTime).toDouble(), 6.0);
        QVERIFY(totalOf(db, noDate).isNull());
        QCOMPARE(totalOf(db, last).toDouble(), 15.0);

        // No schedule here works out to 99, so a row that still has it afterwards was not written.
        db.exec(QStringLiteral("UPDATE EmpSchedule SET AllTotalHours = 99"));
        // With its end moved to 1/13 the period runs from Saturday 1/11 to Monday 1/13. It holds
        // one Monday, so it can now be counted and gives 8 hours.
        db.exec(QStringLiteral("UPDATE EmpSchedule SET DateScheduledEnd = '2003-01-13' WHERE EmpSchedID = ?"),
                {backwards});
        // The second argument is the schedule the pass starts from. The first schedule lies before
        // it and keeps 99; the one with the unreadable time lies after it but is skipped and keeps
        // 99 too.
        pass = employees::computeTotalHours(db.connection(), backwards);
        QVERIFY(pass.ok);
        QCOMPARE(totalOf(db, a).toDouble(), 99.0);
        QCOMPARE(totalOf(db, backwards).toDouble(), 8.0);
        QCOMPARE(totalOf(db, badTime).toDouble(), 99.0);
        QCOMPARE(totalOf(db, last).toDouble(), 15.0);

        // Over rows already read: the same totals; run again, nothing to store.
        db.exec(QStringLiteral("UPDATE EmpSchedule SET AllTotalHours = 99"));
        // The first round finds 99 everywhere and writes the three countable rows. The second
        // finds them right and writes none, so written and unchanged add up to 3 both times.
        // Skipped is 2 now, because the backwards period was mended above.
        for (const int written : {3, 0}) {
            pass = passOverTheRowsRead(db);
            QVERIFY2(pass.ok, qPrintable(pass.error));
            QCOMPARE(pass.written, written);
            QCOMPARE(pass.unchanged, 3 - written);
            QCOMPARE(pass.skipped, 2);
            QCOMPARE(totalOf(db, a).toDouble(), 8.0);
            QCOMPARE(totalOf(db, backwards).toDouble(), 8.0);
            QCOMPARE(totalOf(db, badTime).toDouble(), 99.0);
            QCOMPARE(totalOf(db, last).toDouble(), 15.0);
        }
    }

    // The pass reads the stored periods as the window's own rule counts them:
    // every day of fifteen months (a leap day and a century's turn among them)
    // as a begin, with ends around a week and a year on, the first and last
    // years a date can have, and stored days that are none. Each total it
    // stores is the one periodMinutes gives; every other row keeps its total.
    void passCountsStoredPeriodsAsTheRuleDoes()
    {
        test::TestEnv env;
        test::TestDb db(env);
        const qint64 e = addEmployee(db, QStringLiteral("Adams"));
        // The three shifts have different lengths, 30, 480 and 495 minutes, the last one across
        // midnight, so counting a wrong weekday changes the total. A full week gives 1005 minutes,
        // 16.75 hours. The same times stand as text in the INSERT below and have to be changed
        // together with these.
        employees::SchedulePeriod week{QDate(), QDate(), {}};
        week.week[0] = Shift{at("8:00"), at("8:30")};
        week.week[1] = Shift{at("9:00"), at("17:00")};
        week.week[6] = Shift{at("22:00"), at("6:15")};
        struct Row {
            QString begin, end;
            std::optional<qint64> minutes; // nothing: the pass leaves the row alone
        };
        std::vector<Row> rows;
        // The expected minutes come from periodMinutes, the function the hoursOfAPeriod table
        // checks against fixed figures. The dates go in as ISO text, the form the raw INSERT puts
        // into the table.
        const auto add = [&](const QDate& begin, const QDate& end) {
            employees::SchedulePeriod p = week;
            p.begin = begin;
            p.end = end;
            rows.push_back({begin.toString(Qt::ISODate), end.toString(Qt::ISODate), employees::periodMinutes(p)});
        };
        // 442 begin dates with 8 ends each make 3536 rows. The 442 whose end lies a day before the
        // begin count as none. 364, 365 and 366 days on step over whole weeks and over the leap
        // day of 2000.
        for (QDate begin(1999, 12, 20); begin <= QDate(2001, 3, 5); begin = begin.addDays(1))
            for (const int days : {-1, 0, 1, 6, 30, 364, 365, 366})
                add(begin, begin.addDays(days));
        // A year added to 2/29 lands on 2/28 of the next year. 12/31/9998 reaches 12/31/9999, the
        // last day a four-digit year can write, and 2100 and 1900 are century years without a leap
        // day.
        for (const QDate& begin : {QDate(2000, 2, 29), QDate(2004, 2, 29), QDate(2100, 2, 28), QDate(1, 1, 1),
                                   QDate(1, 12, 31), QDate(9998, 6, 1), QDate(9998, 12, 31), QDate(1900, 3, 1)}) {
            add(begin, begin.addYears(1).addDays(-1));
            add(begin, begin.addYears(1));
            add(begin, begin.addDays(1));
        }
        // Some of these have the length and dashes of a date but no such day, others have a wrong
        // separator or text after the day. Each goes in once as the begin and once as the end,
        // beside a good date, so both columns are read equally strictly.
        for (const char* none : {"2003-02-29", "2100-02-29", "2003-13-01", "2003-00-10", "2003-04-31", "0000-06-01",
                                 "2003-1-101", "abcd-ef-gh", "2003/01/06", "2003-01-06 00:00:00", "2003-01-0x"}) {
            rows.push_back({QString::fromLatin1(none), QStringLiteral("2003-01-06"), std::nullopt});
            rows.push_back({QStringLiteral("2003-01-06"), QString::fromLatin1(none), std::nullopt});
        }
        // One transaction around all the inserts: SQLite would otherwise commit each of more than
        // 3500 rows on its own, which is far slower.
        QVERIFY(db.connection().begin());
        std::vector<qint64> ids;
        int counted = 0;
        for (const Row& r : rows) {
            db.exec(QStringLiteral("INSERT INTO EmpSchedule (EmployeeID, DateScheduledBegin, DateScheduledEnd, "
                                   "SundayTime, SundayTimeE, MondayTime, MondayTimeE, SaturdayTime, SaturdayTimeE) "
                                   "VALUES (?, ?, ?, '08:00:00', '08:30:00', '09:00:00', '17:00:00', '22:00:00', "
                                   "'06:15:00')"),
                    {e, r.begin, r.end});
            // last_insert_rowid gives the row of the latest insert on this connection, so it has
            // to be asked before the next one. ids thus runs in step with rows, which the check
            // below relies on.
            ids.push_back(db.scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong());
            counted += r.minutes ? 1 : 0;
        }
        QVERIFY(db.connection().commit());
        // Guards the table itself: if the rule refused nearly everything, or nothing, the
        // comparison would prove little. The rows to be left alone are the 442 with an early end
        // and the 22 with a text that is no date, 464 in all.
        QVERIFY(counted > 1000 && counted < int(rows.size()) - 400);

        const auto check = [&](const employees::HoursPass& pass) {
            QVERIFY2(pass.ok, qPrintable(pass.error));
            QCOMPARE(pass.written, counted);
            QCOMPARE(pass.skipped, int(rows.size()) - counted);
            data::Recordset stored;
            QVERIFY(stored.open(db.connection(),
                                QStringLiteral("SELECT EmpSchedID, AllTotalHours FROM EmpSchedule ORDER BY EmpSchedID")));
            // The recordset and the index move together. Ordering by EmpSchedID gives the order of
            // insertion, and the comparison with ids stops the check at once if the two ever fall
            // out of step.
            for (size_t i = 0; i < rows.size(); ++i, stored.moveNext()) {
                QCOMPARE(stored.value(0).toLongLong(), ids[i]);
                // -1 is what both runs put in before the pass; no total of hours is negative, so a
                // row that still has it was left alone. The comparison is made on numbers, since
                // the stored value need not be spelt like "16.75".
                const QString expected = rows[i].minutes ? employees::formatHours(*rows[i].minutes) : QStringLiteral("-1");
                QVERIFY2(stored.value(1).toDouble() == expected.toDouble(),
                         qPrintable(rows[i].begin + QStringLiteral(" to ") + rows[i].end + QStringLiteral(": ") +
                                    stored.value(1).toString() + QStringLiteral(", not ") + expected));
            }
        };
        db.exec(QStringLiteral("UPDATE EmpSchedule SET AllTotalHours = -1"));
        check(passOverTheRowsRead(db));
        {
            // Read again, every total is the one the rule gives: nothing to store.
            const employees::HoursPass again = passOverTheRowsRead(db);
            QVERIFY2(again.ok, qPrintable(again.error));
            QCOMPARE(again.written, 0);
            QCOMPARE(again.unchanged, counted);
        }
        // Back to -1, so that the second way of doing the pass has to write every countable row
        // itself and cannot profit from the totals of the first.
        db.exec(QStringLiteral("UPDATE EmpSchedule SET AllTotalHours = -1"));
        check(employees::computeTotalHours(db.connection()));
    }

    // ------------------------------------------------------------ schedule window

    // Opening works out every total before the first row shows.
    void openingStoresTheTotals()
    {
        test::TestEnv env;
        test::TestDb db(env);
        const qint64 e = addEmployee(db, QStringLiteral("Adams"));
        const qint64 id = db.insert(QStringLiteral("EmpSchedule"),
                                    {"EmployeeID", "LastName", "DateScheduledBegin", "DateScheduledEnd", "MondayTime",
                                     "MondayTimeE", "TuesdayTime", "TuesdayTimeE", "WednesdayTime", "WednesdayTimeE",
                                     "ThursdayTime", "ThursdayTimeE", "FridayTime", "FridayTimeE", "AllTotalHours"},
                                    {e, "Adams", "1/5/2003", "1/11/2003", "9:00 AM", "5:00 PM", "9:00 AM", "5:00 PM",
                                     "9:00 AM", "5:00 PM", "9:00 AM", "5:00 PM", "9:00 AM", "5:00 PM", 3});
        EmpSched& w = openSchedules();
        QCOMPARE(w.windowTitle(), QStringLiteral("EmpSchedule"));
        // The total shows as the number stored, with no format of its own.
        QCOMPARE(w.txtFields[EmpSched::bTotalHours]->text(), QStringLiteral("40"));
        // The box shows the employee's number in its display form, 1220 added and an E in front;
        // the table keeps the plain 1.
        QCOMPARE(w.txtFields[EmpSched::bEmployeeID]->text(), QStringLiteral("E1221"));
        QCOMPARE(w.txtFields[EmpSched::inBox(1)]->text(), QStringLiteral("9:00 AM"));
        QCOMPARE(w.txtFields[EmpSched::outBox(1)]->text(), QStringLiteral("5:00 PM"));
        QCOMPARE(totalOf(db, id).toDouble(), 40.0);
        // The rest of the caption depends on the day the test runs, so only its start is compared.
        QVERIFY(w.Label1->text().startsWith(QStringLiteral("Today's date....")));
    }

    // Add opens the chooser; its Enter starts the schedule of the employee
    // picked; a typed "4P" and the pickers' entries are clock times; Save
    // stores the employee's own number and shows the first row.
    void chooserStartsAScheduleForThePickedEmployee()
    {
        test::TestEnv env;
        test::TestDb db(env);
        threeEmployees(db);
        // Gives the table a row before the new one, so that the return to the first row after Save
        // can be told from staying on the schedule just saved.
        const qint64 first = addSchedule(db, 1, "1/6/2003", "1/6/2003", "8:00 AM", "9:00 AM");
        EmpSched& w = openSchedules();
        w.Command1->click();
        // While the employee is being chosen these five are off and Cancel stays as the way back.
        // A second Add or a Save at this point would have no schedule to work on.
        for (QPushButton* b : {w.Command1, w.Command2, w.cmdDelete, w.cmdClose, w.cmdUpdate})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        Form3& chooser = Forms::get<Form3>();
        QCOMPARE(chooser.windowTitle(), QStringLiteral("Employees"));
        // The mask keeps the window type and the minimise, maximise and close hints, and leaves
        // out whatever other flags the platform sets. The chooser has to be a dialog with neither
        // a minimise nor a maximise button.
        QCOMPARE(chooser.windowFlags() & (Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint | Qt::WindowType_Mask),
                 Qt::WindowCloseButtonHint | Qt::Dialog);
        QCOMPARE(chooser.pick->DataCombo1->count(), 3);
        chooser.close(); // a close box the window manager may still show
        test::settle();
        // Closing the chooser has no effect: it is still loaded. Cancel on the schedule window
        // then takes it away and turns Add on again, so the two windows end the choosing together.
        QVERIFY(Forms::isLoaded<Form3>());
        w.cmdCancel->click();
        QVERIFY(!Forms::isLoaded<Form3>());
        QVERIFY(w.Command1->isEnabled());

        startSchedule(w, QStringLiteral("Cole"));
        QCOMPARE(w.txtFields[EmpSched::bEmployeeID]->text(), QStringLiteral("E1223"));
        QCOMPARE(w.txtFields[EmpSched::bLastName]->text(), QStringLiteral("Cole"));
        QVERIFY(w.cmdUpdate->isEnabled());
        QVERIFY(!w.Command1->isEnabled());
        type(w, EmpSched::bBegin, QStringLiteral("1/5/2003"));
        type(w, EmpSched::bEnd, QStringLiteral("1/11/2003"));
        type(w, EmpSched::inBox(1), QStringLiteral("9A"));
        type(w, EmpSched::outBox(1), QStringLiteral("4P"));
        // 12:30 Pm is half past noon and has to be stored as 12:30:00, not as half past midnight.
        // The entries are spelt as the box's own list spells them, "Pm" here and "PM" for
        // Wednesday's Out time.
        pickTime(w, EmpSched::inBox(2), QStringLiteral("12:30 Pm"));
        pickTime(w, EmpSched::outBox(2), QStringLiteral("6:30 Pm"));
        pickTime(w, EmpSched::inBox(3), QStringLiteral("6 Am"));
        pickTime(w, EmpSched::outBox(3), QStringLiteral("12:30 PM"));
        QCOMPARE(w.txtFields[EmpSched::outBox(2)]->text(), QStringLiteral("6:30 Pm"));
        w.cmdUpdate->click();
        test::settle();

        QCOMPARE(env.ui.messages(), QStringList());
        QCOMPARE(db.count(QStringLiteral("EmpSchedule")), 2);
        const qint64 id = db.scalar(QStringLiteral("SELECT max(EmpSchedID) FROM EmpSchedule")).toLongLong();
        // The boxes showed E1223; what is stored is Cole's own number, 3.
        QCOMPARE(stored(db, "EmployeeID", id).toLongLong(), 3);
        QCOMPARE(stored(db, "LastName", id).toString(), QStringLiteral("Cole"));
        QCOMPARE(stored(db, "MondayTime", id).toString(), QStringLiteral("09:00:00"));
        QCOMPARE(stored(db, "MondayTimeE", id).toString(), QStringLiteral("16:00:00"));
        QCOMPARE(stored(db, "TuesdayTime", id).toString(), QStringLiteral("12:30:00"));
        QCOMPARE(stored(db, "WednesdayTimeE", id).toString(), QStringLiteral("12:30:00"));
        // Monday from 9 to 16 gives 7 hours, Tuesday from 12:30 to 18:30 gives 6, and Wednesday
        // from 6 to 12:30 gives 6.5. The period is one week, so each counts once, 19.5 in all.
        QCOMPARE(stored(db, "AllTotalHours", id).toDouble(), 7 + 6 + 6.5);
        // Saving also writes the schedule's number into EmpSchedID1. Rows put in by the helpers
        // above do not have it, which is why the tests that use Find fill the column with an
        // UPDATE first.
        QCOMPARE(stored(db, "EmpSchedID1", id).toString(), QString::number(id));
        // Back in browse mode on the first row.
        QVERIFY(!w.IsAdding);
        QVERIFY(!w.isChoosing());
        QCOMPARE(w.txtFields[EmpSched::bEmpSchedID]->text(), QString::number(first));
        for (QPushButton* b : {w.Command1, w.Command2, w.cmdDelete, w.cmdClose, w.cmdUpdate})
            QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
    }

    // Save's checks, in order; each stops Save with the schedule still being
    // added and what was typed kept.
    void saveChecks_data()
    {
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        // With both boxes empty the message is the one about the begin, which fixes the order:
        // begin present, end present, begin readable, end readable, and then the order of the two
        // dates.
        QTest::newRow("no begin") << "" << "" << "You must enter a Date for the Begin Schedule Period.";
        QTest::newRow("no end") << "1/5/2003" << "" << "You must enter a Date for the End Schedule Period";
        QTest::newRow("begin no date") << "1/5/03x" << "1/11/2003"
                                       << "The Date Schedule Begin \"1/5/03x\" is not a date. Type it as "
                                          "month/day/year, for example 1/5/2003.";
        // The boxes are read as month/day/year, so 31/1/2003 is refused as a date and not quietly
        // turned round into January 31.
        QTest::newRow("end no date") << "1/5/2003" << "31/1/2003"
                                     << "The Date Schedule End \"31/1/2003\" is not a date. Type it as "
                                        "month/day/year, for example 1/5/2003.";
        QTest::newRow("backwards") << "1/11/2003" << "1/5/2003"
                                   << "The Date Schedule End lies before the Date Schedule Begin.";
    }

    void saveChecks()
    {
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(QString, message);
        test::TestEnv env;
        test::TestDb db(env);
        threeEmployees(db);
        EmpSched& w = openSchedules();
        startSchedule(w, QStringLiteral("Baker"));
        type(w, EmpSched::bBegin, begin);
        type(w, EmpSched::bEnd, end);
        type(w, EmpSched::inBox(1), QStringLiteral("9:00 AM"));
        w.cmdUpdate->click();
        // One message and no more: the first check that fails ends the save, and the later ones
        // are not reached.
        QCOMPARE(env.ui.messages(), QStringList{message});
        QCOMPARE(db.count(QStringLiteral("EmpSchedule")), 0);
        QVERIFY(w.IsAdding);
        QCOMPARE(w.txtFields[EmpSched::bBegin]->text(), begin);
        QCOMPARE(w.txtFields[EmpSched::inBox(1)]->text(), QStringLiteral("9:00 AM"));
        QCOMPARE(w.txtFields[EmpSched::bEmployeeID]->text(), QStringLiteral("E1222"));
        // Mended, it saves.
        type(w, EmpSched::bBegin, QStringLiteral("1/5/2003"));
        type(w, EmpSched::bEnd, QStringLiteral("1/11/2003"));
        w.cmdUpdate->click();
        // The mended dates finish the add that was begun, with no second visit to the chooser.
        // Monday has an In time but no Out time, and this does not keep the schedule from being
        // saved.
        QCOMPARE(db.count(QStringLiteral("EmpSchedule"), QStringLiteral("EmployeeID = 2")), 1);
    }

    // A period of any length saves, with the hours of all its weeks.
    void longPeriodSaves()
    {
        test::TestEnv env;
        test::TestDb db(env);
        threeEmployees(db);
        EmpSched& w = openSchedules();
        startSchedule(w, QStringLiteral("Baker"));
        type(w, EmpSched::bBegin, QStringLiteral("1/1/2003"));
        // 1/1/2003 to 1/1/2005 are 732 days, both ends counted: 104 weeks and four days more. The
        // four fall on Wednesday to Saturday, so there are 104 Sundays of one hour each.
        type(w, EmpSched::bEnd, QStringLiteral("1/1/2005"));
        type(w, EmpSched::inBox(0), QStringLiteral("10:00 AM"));
        // The Out box of a day comes right after its In box, so this is Sunday's Out time.
        type(w, EmpSched::inBox(0) + 1, QStringLiteral("11:00 AM"));
        w.cmdUpdate->click();
        QVERIFY(env.ui.messages().isEmpty());
        QCOMPARE(db.scalar("select AllTotalHours from EmpSchedule where EmployeeID = 2").toDouble(), 104.0);
    }

    // Without an employee Save says to cancel and is disabled until Cancel.
    void saveWithoutAnEmployee()
    {
        test::TestEnv env;
        test::TestDb db(env);
        EmpSched& w = openSchedules();
        // There is no schedule and no employee here, and nothing is being added, so Save has no
        // employee to save for.
        w.cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList{kNoEmployee});
        QVERIFY(!w.cmdUpdate->isEnabled());
        w.cmdCancel->click();
        QVERIFY(w.cmdUpdate->isEnabled());
        // With no employees the chooser's Enter starts a schedule all the same,
        // without an employee; Save refuses it.
        w.Command1->click();
        Forms::get<Form3>().Command1->click();
        QVERIFY(w.IsAdding);
        // Starting an add turns Save on again. The second click therefore reaches the same check,
        // gives the message a second time and turns Save off once more, with nothing stored.
        QVERIFY(w.cmdUpdate->isEnabled());
        w.cmdUpdate->click();
        QCOMPARE(env.ui.messages(), (QStringList{kNoEmployee, kNoEmployee}));
        QVERIFY(!w.cmdUpdate->isEnabled());
        QCOMPARE(db.count(QStringLiteral("EmpSchedule")), 0);
    }

    // A save the database refuses (the employee was deleted meanwhile) is
    // shown, and the window stays in Adding with what was typed.
    void refusedSaveIsShown()
    {
        test::TestEnv env;
        test::TestDb db(env);
        threeEmployees(db);
        EmpSched& w = openSchedules();
        startSchedule(w, QStringLiteral("Adams"));
        type(w, EmpSched::bBegin, QStringLiteral("1/5/2003"));
        type(w, EmpSched::bEnd, QStringLiteral("1/11/2003"));
        type(w, EmpSched::inBox(1), QStringLiteral("4P"));
        // The employee is removed after the chooser has used it, so the checks of the window
        // itself pass and the refusal comes when the row is written.
        db.exec(QStringLiteral("DELETE FROM Employees WHERE EmployeeID = 1"));
        w.cmdUpdate->click();
        QCOMPARE(env.ui.messages().size(), 1);
        // The wording comes from the database, so the test asks for a text and does not fix which
        // one.
        QVERIFY2(!env.ui.messages().first().isEmpty(), "the refusal's description");
        QCOMPARE(db.count(QStringLiteral("EmpSchedule")), 0);
        QVERIFY(w.IsAdding);
        QCOMPARE(w.txtFields[EmpSched::bEmployeeID]->text(), QStringLiteral("E1221"));
        // The box still has the typed "4P", not the time it stands for. Save stays enabled as
        // well, unlike after a save without an employee, so the user can try again.
        QCOMPARE(w.txtFields[EmpSched::inBox(1)]->text(), QStringLiteral("4P"));
        QVERIFY(w.cmdUpdate->isEnabled());
    }

    // Saving a schedule in the middle works out its total and those after it,
    // none before it.
    void savingAMiddleRowRewritesTheRowsAfterIt()
    {
        test::TestEnv env;
        test::TestDb db(env);
        const qint64 e = addEmployee(db, QStringLiteral("Adams"));
        const qint64 a = addSchedule(db, e, "1/6/2003", "1/6/2003", "9:00 AM", "5:00 PM");
        const qint64 b = addSchedule(db, e, "1/6/2003", "1/6/2003", "9:00 AM", "5:00 PM");
        const qint64 c = addSchedule(db, e, "1/6/2003", "1/6/2003", "9:00 AM", "5:00 PM");
        EmpSched& w = openSchedules();
        // Opening has just stored 8 for all three. The 99 is put in behind the window's back on
        // the rows either side of the middle one, and shows afterwards which of them the save
        // worked out again.
        db.exec(QStringLiteral("UPDATE EmpSchedule SET AllTotalHours = 99 WHERE EmpSchedID <> ?"), {b});
        w.cmdNext->click();
        QCOMPARE(w.txtFields[EmpSched::bEmpSchedID]->text(), QString::number(b));
        type(w, EmpSched::outBox(1), QStringLiteral("1:00 PM"));
        w.cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList());
        QCOMPARE(totalOf(db, a).toDouble(), 99.0);
        // 9 to 1 gives the middle row 4 hours. The row after it is counted again and goes from 99
        // back to 8, while the row before it keeps 99.
        QCOMPARE(totalOf(db, b).toDouble(), 4.0);
        QCOMPARE(totalOf(db, c).toDouble(), 8.0);
        QCOMPARE(w.txtFields[EmpSched::bEmpSchedID]->text(), QString::number(a));
    }

    // Totals that are right already are not written again: opening stores
    // nothing, and saving one schedule stores its own total alone while the
    // rows after it are still worked out (one of them, changed by another
    // program, gets its total anew).
    void savingOneScheduleStoresOnlyChangedTotals()
    {
        test::TestEnv env;
        test::TestDb db(env);
        const qint64 e = addEmployee(db, QStringLiteral("Adams"));
        const qint64 a = addSchedule(db, e, "1/6/2003", "1/6/2003", "9:00 AM", "5:00 PM", 8);
        const qint64 b = addSchedule(db, e, "1/6/2003", "1/6/2003", "9:00 AM", "5:00 PM", 8);
        const qint64 c = addSchedule(db, e, "1/6/2003", "1/6/2003", "9:00 AM", "5:00 PM", 8);
        const qint64 d = addSchedule(db, e, "1/6/2003", "1/6/2003", "9:00 AM", "5:00 PM", 8);
        db.exec(QStringLiteral("CREATE TABLE TotalsStored (EmpSchedID INTEGER)"));
        // SQLite fires an UPDATE OF trigger whenever the statement sets that column, even to the
        // value it already has. A needless write of an unchanged total therefore leaves a row in
        // TotalsStored too, which comparing the totals alone could not show.
        db.exec(QStringLiteral("CREATE TRIGGER TotalStored AFTER UPDATE OF AllTotalHours ON EmpSchedule "
                               "BEGIN INSERT INTO TotalsStored VALUES (new.EmpSchedID); END"));
        // Reads the notes in the order they were made and then empties the table, so every call
        // tells what was stored since the call before it.
        const auto storedRows = [&db] {
            QList<qint64> ids;
            data::Recordset rs;
            rs.open(db.connection(), QStringLiteral("SELECT EmpSchedID FROM TotalsStored ORDER BY rowid"));
            for (; !rs.eof(); rs.moveNext())
                ids << rs.value(0).toLongLong();
            db.exec(QStringLiteral("DELETE FROM TotalsStored"));
            return ids;
        };

        EmpSched& w = openSchedules();
        QCOMPARE(storedRows(), QList<qint64>());

        w.cmdNext->click();
        QCOMPARE(w.txtFields[EmpSched::bEmpSchedID]->text(), QString::number(b));
        type(w, EmpSched::outBox(1), QStringLiteral("1:00 PM"));
        w.cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList());
        QCOMPARE(storedRows(), QList<qint64>{b});
        QCOMPARE(totalOf(db, a).toDouble(), 8.0);
        QCOMPARE(totalOf(db, b).toDouble(), 4.0);
        QCOMPARE(totalOf(db, c).toDouble(), 8.0);
        QCOMPARE(w.txtFields[EmpSched::bEmpSchedID]->text(), QString::number(a));
        w.cmdNext->click();
        QCOMPARE(w.txtFields[EmpSched::bTotalHours]->text(), QStringLiteral("4"));

        // Done behind the window, which still holds 5:00 PM for this schedule. The save below has
        // to read the times after its row from the table again: 9 to 3 gives 6 hours. The schedule
        // between the two is worked out as well, comes to 8 as before and is not written.
        db.exec(QStringLiteral("UPDATE EmpSchedule SET MondayTimeE = '15:00:00' WHERE EmpSchedID = ?"), {d});
        type(w, EmpSched::outBox(1), QStringLiteral("2:00 PM"));
        w.cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList());
        QCOMPARE(storedRows(), (QList<qint64>{b, d}));
        QCOMPARE(totalOf(db, b).toDouble(), 5.0);
        QCOMPARE(totalOf(db, d).toDouble(), 6.0);
        w.cmdLast->click();
        QCOMPARE(w.txtFields[EmpSched::bTotalHours]->text(), QStringLiteral("6"));
    }

    // Switching to another child window and back re-reads the table in
    // browse mode and while an employee is being chosen, never while a
    // schedule is being added.
    void switchingChildWindowsKeepsAnAdd()
    {
        test::TestEnv env;
        test::TestDb db(env);
        threeEmployees(db);
        addSchedule(db, 1, "1/6/2003", "1/6/2003", "9:00 AM", "5:00 PM");
        addSchedule(db, 2, "1/6/2003", "1/6/2003", "9:00 AM", "5:00 PM");
        QMdiArea area;
        EmpSched& w = showInArea(area);
        QVERIFY(w.subWindow());
        QVERIFY(w.subWindow()->isMaximized());
        // Leaves the schedule window for another child window and comes back. The check in the
        // middle makes sure the activation really moved away; without it a switch that never
        // happened would look like a successful return.
        const auto switchAway = [&w] {
            Forms::show<employees::frmEmployee>();
            test::settle();
            QVERIFY(w.subWindow() != Forms::mdiArea()->activeSubWindow());
            Forms::showForm(&w);
            test::settle();
            QCOMPARE(Forms::mdiArea()->activeSubWindow(), w.subWindow());
        };
        w.cmdNext->click();
        // The row belongs to Baker, but addSchedule writes "Adams" into every row, so the name
        // does not tell the two schedules apart and the number does.
        QCOMPARE(w.txtFields[EmpSched::bLastName]->text(), QStringLiteral("Adams"));
        QCOMPARE(w.txtFields[EmpSched::bEmpSchedID]->text(), QStringLiteral("2"));
        switchAway();
        // Coming back on schedule 1 although the window was left on 2 is the sign that the table
        // was read again, since reading starts at the first row. The later steps move to 2 first
        // for the same reason.
        QCOMPARE(w.txtFields[EmpSched::bEmpSchedID]->text(), QStringLiteral("1"));
        // What was stored meanwhile elsewhere shows on coming back.
        db.exec("update EmpSchedule set LastName = 'Baker', Memo = 'moved' where EmpSchedID = 1");
        w.cmdNext->click();
        switchAway();
        QCOMPARE(w.txtFields[EmpSched::bEmpSchedID]->text(), QStringLiteral("1"));
        QCOMPARE(w.txtFields[EmpSched::bLastName]->text(), QStringLiteral("Baker"));
        QCOMPARE(w.memoFields[EmpSched::bMemo]->text(), QStringLiteral("moved"));

        // While an employee is being chosen nothing is typed yet: coming back
        // reads the table again all the same, and the choosing goes on.
        w.cmdNext->click();
        db.exec("update EmpSchedule set Memo = 'chosen' where EmpSchedID = 1");
        w.Command1->click();
        QVERIFY(w.isChoosing());
        switchAway();
        QCOMPARE(w.txtFields[EmpSched::bEmpSchedID]->text(), QStringLiteral("1"));
        QCOMPARE(w.memoFields[EmpSched::bMemo]->text(), QStringLiteral("chosen"));
        QVERIFY(w.isChoosing());
        // The fresh rows must not bring browse mode back: Add and Save stay off because the
        // chooser is still waiting for an answer.
        QVERIFY(!w.Command1->isEnabled() && !w.cmdUpdate->isEnabled());
        w.cmdCancel->click();

        startSchedule(w, QStringLiteral("Cole"));
        type(w, EmpSched::bBegin, QStringLiteral("1/5/2003"));
        type(w, EmpSched::bEnd, QStringLiteral("1/11/2003"));
        // Friday from 10 in the evening to 6 in the morning runs past midnight and gives the 8
        // hours checked after Save.
        type(w, EmpSched::inBox(5), QStringLiteral("10P"));
        type(w, EmpSched::outBox(5), QStringLiteral("6A"));
        switchAway();
        QVERIFY(w.IsAdding);
        QCOMPARE(w.txtFields[EmpSched::bLastName]->text(), QStringLiteral("Cole"));
        QCOMPARE(w.txtFields[EmpSched::inBox(5)]->text(), QStringLiteral("10P"));
        w.cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList());
        QCOMPARE(db.scalar(QStringLiteral("SELECT AllTotalHours FROM EmpSchedule WHERE EmployeeID = 3")).toDouble(),
                 8.0);
        // The windows live inside area, which ends with this test, so they are unloaded first.
        // Forms then forgets the area, so that the windows of later tests open on their own.
        test::TestEnv::unloadAll();
        Forms::setMdiArea(nullptr);
    }

    // A schedule that breaks its rules (a date emptied, a period typed
    // backwards) is not stored, whatever writes it: Save, leaving it without
    // Edit (a move, Edit, the window's activation) and any other writer of
    // schedules. Each says Save's words, the stored period and its total
    // stay, and the window keeps what was typed.
    void aScheduleBreakingItsRulesIsNotStored_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        const QString backwards = QStringLiteral("The Date Schedule End lies before the Date Schedule Begin.");
        const QString noBegin = QStringLiteral("You must enter a Date for the Begin Schedule Period.");
        const QString noEnd = QStringLiteral("You must enter a Date for the End Schedule Period");
        // Five ways of writing and three broken periods make fifteen rows. The ways share the same
        // messages, so a rule worded differently in one of them fails its rows.
        for (const char* way : {"Save", "Next", "Edit", "activation", "another writer"}) {
            QTest::addRow("%s, backwards", way) << way << "1/20/2003" << "1/6/2003" << backwards;
            QTest::addRow("%s, no begin", way) << way << "" << "1/6/2003" << noBegin;
            QTest::addRow("%s, no end", way) << way << "1/6/2003" << "" << noEnd;
        }
    }
    void aScheduleBreakingItsRulesIsNotStored()
    {
        QFETCH(QString, way);
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(QString, message);
        test::TestEnv env;
        test::TestDb db(env);
        threeEmployees(db);
        const qint64 first = addSchedule(db, 1, "1/6/2003", "1/6/2003", "9:00 AM", "5:00 PM");
        addSchedule(db, 2, "1/6/2003", "1/6/2003", "9:00 AM", "5:00 PM");
        QMdiArea area;
        EmpSched& w = showInArea(area);
        QCOMPARE(w.txtFields[EmpSched::bEmpSchedID]->text(), QString::number(first));
        // Opening has replaced the missing total with 8, which is the figure that has to survive
        // at the end.
        QCOMPARE(totalOf(db, first).toDouble(), 8.0);
        if (way == QLatin1String("another writer")) {
            data::Recordset rs;
            QVERIFY(rs.open(db.connection(), QStringLiteral("select * from EmpSchedule where EmpSchedID = ?"), {first}));
            QVERIFY(rs.setValue(QStringLiteral("DateScheduledBegin"), begin));
            QVERIFY(rs.setValue(QStringLiteral("DateScheduledEnd"), end));
            // A time that is good in itself is changed along with the bad dates. The row has to be
            // refused as a whole, so 17:00:00 must still be stored afterwards. The values are
            // accepted one by one and the refusal comes from update, with the words the window
            // would show.
            QVERIFY(rs.setValue(QStringLiteral("MondayTimeE"), QStringLiteral("6:00 PM")));
            QVERIFY(!rs.update());
            QCOMPARE(rs.lastError(), message);
        } else {
            type(w, EmpSched::bBegin, begin);
            type(w, EmpSched::bEnd, end);
            if (way == QLatin1String("Save")) {
                w.cmdUpdate->click();
            } else if (way == QLatin1String("Next")) {
                w.cmdNext->click();
            } else if (way == QLatin1String("Edit")) {
                w.Command2->click();
            } else {
                // Coming back to the window would normally read the table again and drop what was
                // typed. As the schedule cannot be stored, that reading must not happen, and the
                // window keeps its row and its texts.
                Forms::show<employees::frmEmployee>();
                test::settle();
                Forms::showForm(&w);
                test::settle();
                QCOMPARE(Forms::mdiArea()->activeSubWindow(), w.subWindow());
            }
            // One message for each attempt: switching away and back passes through several
            // activations, and they must not repeat it.
            QCOMPARE(env.ui.messages(), QStringList{message});
            QCOMPARE(w.txtFields[EmpSched::bEmpSchedID]->text(), QString::number(first));
            QCOMPARE(w.txtFields[EmpSched::bBegin]->text(), begin);
            QCOMPARE(w.txtFields[EmpSched::bEnd]->text(), end);
        }
        QCOMPARE(stored(db, QStringLiteral("DateScheduledBegin"), first).toDate(), QDate(2003, 1, 6));
        QCOMPARE(stored(db, QStringLiteral("DateScheduledEnd"), first).toDate(), QDate(2003, 1, 6));
        QCOMPARE(stored(db, QStringLiteral("MondayTimeE"), first).toString(), QStringLiteral("17:00:00"));
        QCOMPARE(totalOf(db, first).toDouble(), 8.0);
        test::TestEnv::unloadAll();
        Forms::setMdiArea(nullptr);
    }

    // A time typed in browse mode and stored by leaving the schedule, whatever
    // leaves it, stores the total its times give with it: the full list shows
    // it at once, and the window shows it on the schedule (Edit stays there).
    void aMoveStoresTheTotal_data()
    {
        QTest::addColumn<QString>("way");
        // Previous and Home need a schedule before the one typed into, or there would be nowhere
        // to move to, so they start from the second.
        QTest::addColumn<bool>("onSecond"); // typed into the second schedule, else the first
        QTest::newRow("Next") << "Next" << false;
        QTest::newRow("Previous") << "Previous" << true;
        QTest::newRow("Down") << "Down" << false;
        QTest::newRow("Edit") << "Edit" << false;
        QTest::newRow("Last") << "Last" << false;
        QTest::newRow("Home") << "Home" << true;
        QTest::newRow("another child window") << "activation" << false;
        QTest::newRow("Find") << "Find" << false;
    }
    void aMoveStoresTheTotal()
    {
        QFETCH(QString, way);
        QFETCH(bool, onSecond);
        test::TestEnv env;
        test::TestDb db(env);
        const qint64 e = addEmployee(db, QStringLiteral("Adams"));
        const qint64 first = addWorkWeek(db, e);
        const qint64 second = addWorkWeek(db, e);
        // The Find case looks a schedule up by this column, and the rows from addWorkWeek come
        // without it. It is filled before the window opens and reads its rows.
        db.exec(QStringLiteral("UPDATE EmpSchedule SET EmpSchedID1 = EmpSchedID"));
        const qint64 typed = onSecond ? second : first;
        QMdiArea area;
        EmpSched& w = showInArea(area);
        if (onSecond)
            w.cmdNext->click();
        QCOMPARE(w.txtFields[EmpSched::bEmpSchedID]->text(), QString::number(typed));
        QCOMPARE(w.txtFields[EmpSched::bTotalHours]->text(), QStringLiteral("40"));
        QLineEdit* monday = w.txtFields[EmpSched::inBox(1)];
        monday->setFocus();
        monday->selectAll();
        // Typed as real key strokes over the selected text, because the Down and Home cases go on
        // with keys sent to the same focused box.
        QTest::keyClicks(monday, QStringLiteral("8:00 AM"));
        if (way == "Next") {
            w.cmdNext->click();
        } else if (way == "Previous") {
            w.cmdPrevious->click();
        } else if (way == "Down") {
            QTest::keyClick(monday, Qt::Key_Down);
        } else if (way == "Edit") {
            w.Command2->click();
        } else if (way == "Last") {
            w.cmdLast->click();
        } else if (way == "Home") {
            QTest::keyClick(monday, Qt::Key_Home);
        } else if (way == "activation") {
            Forms::show<employees::frmEmployee>();
            test::settle();
            Forms::showForm(&w);
            test::settle();
            QCOMPARE(Forms::mdiArea()->activeSubWindow(), w.subWindow());
        } else {
            // The answer has to be waiting before the click, since the prompt for the number takes
            // it while the click is being handled.
            env.ui.answerText(QString::number(second));
            w.Command7->click();
        }
        test::settle();
        QCOMPARE(env.ui.messages(), QStringList());
        QCOMPARE(stored(db, QStringLiteral("MondayTime"), typed).toString(), QStringLiteral("08:00:00"));
        // Monday now runs from 8 to 5, nine hours, and with four days of eight the week comes to
        // 41. The other schedule keeps its 40.
        QCOMPARE(totalOf(db, typed).toDouble(), 41.0);
        QCOMPARE(totalOf(db, onSecond ? first : second).toDouble(), 40.0);
        QCOMPARE(heldTotal(w, typed).toDouble(), 41.0);
        // Edit leaves the window on the same schedule, so its box can be read. The other ways have
        // moved on or read the rows again; for them heldTotal looks the row up in memory.
        if (way == "Edit")
            QCOMPARE(w.txtFields[EmpSched::bTotalHours]->text(), QStringLiteral("41"));
        QCOMPARE(listedTotal(typed), QStringLiteral("41"));
        test::TestEnv::unloadAll();
        Forms::setMdiArea(nullptr);
    }

    // A new schedule stored by leaving it (the move buttons stay on while it
    // is added) gets its total, and the window browses again with its
    // buttons, as after Save.
    void aMoveStoresANewSchedule_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Next") << "Next";
        QTest::newRow("Previous") << "Previous";
        QTest::newRow("Last") << "Last";
    }
    void aMoveStoresANewSchedule()
    {
        QFETCH(QString, way);
        test::TestEnv env;
        test::TestDb db(env);
        threeEmployees(db);
        // Gives the table an existing schedule, number 1, so that Next, Previous and Last have
        // something to move among and Home below has a first row that is not the new one.
        addWorkWeek(db, 1);
        EmpSched& w = openSchedules();
        startSchedule(w, QStringLiteral("Baker"));
        type(w, EmpSched::bBegin, QStringLiteral("1/5/2003"));
        type(w, EmpSched::bEnd, QStringLiteral("1/11/2003"));
        for (int day : {1, 2}) {
            type(w, EmpSched::inBox(day), QStringLiteral("9A"));
            type(w, EmpSched::outBox(day), QStringLiteral("5P"));
        }
        if (way == "Next")
            w.cmdNext->click();
        else if (way == "Previous")
            w.cmdPrevious->click();
        else
            w.cmdLast->click();
        test::settle();
        QCOMPARE(env.ui.messages(), QStringList());
        QCOMPARE(db.count(QStringLiteral("EmpSchedule"), QStringLiteral("EmployeeID = 2")), 1);
        const qint64 id = db.scalar(QStringLiteral("SELECT EmpSchedID FROM EmpSchedule WHERE EmployeeID = 2")).toLongLong();
        // Monday and Tuesday from 9 to 5 in a single week give 16 hours. Nobody pressed Save here,
        // so the move itself has to store the schedule and work out its total.
        QCOMPARE(totalOf(db, id).toDouble(), 16.0);
        QCOMPARE(heldTotal(w, id).toDouble(), 16.0);
        QVERIFY(!w.IsAdding);
        QVERIFY(!w.isChoosing());
        for (QPushButton* b : {w.Command1, w.Command2, w.cmdDelete, w.cmdClose, w.cmdUpdate})
            QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
        // Browsing: the move keys move again, and Add starts the next one.
        w.txtFields[EmpSched::inBox(0)]->setFocus();
        QTest::keyClick(w.txtFields[EmpSched::inBox(0)], Qt::Key_Home);
        QCOMPARE(w.txtFields[EmpSched::bEmpSchedID]->text(), QStringLiteral("1"));
        startSchedule(w, QStringLiteral("Cole"));
        QVERIFY(w.IsAdding);
    }

    // The schedule number's find, the memo panel, the calendar's quarter text.
    // A time's picker drops its half-hour list down at least 1200 twips wide,
    // in the picker's own font, the first time and after; what is picked from
    // the list fills the box and the picker shows nothing again.
    void pickerDropsItsListDown()
    {
        test::TestEnv env;
        test::TestDb db(env);
        const qint64 e = addEmployee(db, QStringLiteral("Adams"));
        addSchedule(db, e, "1/6/2003", "1/6/2003", "9:00 AM", "5:00 PM");
        EmpSched& w = openSchedules();
        // Monday's In picker comes twice, so the second opening of the same list is covered too,
        // including picking the same entry a second time.
        for (const int box : {EmpSched::inBox(1), EmpSched::outBox(6), EmpSched::inBox(1)}) {
            QComboBox* picker = w.pickerOf[size_t(box)];
            picker->showPopup();
            QAbstractItemView* list = picker->view();
            QTRY_VERIFY(list->isVisible());
            QVERIFY(list->window()->width() >= tw(1200));
            // tw turns twips into pixels at 15 twips to the pixel, so 1200 twips are 80 pixels.
            QCOMPARE(list->minimumWidth(), tw(1200));
            QCOMPARE(list->font(), picker->font());
            QCOMPARE(list->model()->rowCount(), 29);
            // The list goes up in half hours from 6 Am at row 0, so row 3 is 7:30 Am.
            list->setCurrentIndex(list->model()->index(3, 0));
            QTest::keyClick(list, Qt::Key_Return);
            QTRY_VERIFY(!list->isVisible());
            QCOMPARE(w.txtFields[box]->text(), QStringLiteral("7:30 Am"));
            QCOMPARE(picker->currentIndex(), -1);
        }
        w.cmdCancel->click();
        test::settle();
        QCOMPARE(env.ui.messages(), QStringList());
    }

    void findMemoAndCalendar()
    {
        test::TestEnv env;
        test::TestDb db(env);
        const qint64 e = addEmployee(db, QStringLiteral("Adams"));
        for (int i = 0; i < 3; ++i)
            addSchedule(db, e, "1/6/2003", "1/6/2003", "9:00 AM", "5:00 PM");
        db.exec(QStringLiteral("UPDATE EmpSchedule SET EmpSchedID1 = EmpSchedID"));
        EmpSched& w = openSchedules();
        env.ui.answerText(QStringLiteral("3"));
        w.Command7->click();
        QCOMPARE(w.txtFields[EmpSched::bEmpSchedID]->text(), QStringLiteral("3"));
        // The quote mark is treated as part of the number looked for: the search finds nothing,
        // repeats the text exactly as typed and leaves the window on schedule 3.
        env.ui.answerText(QStringLiteral("7'"));
        w.Command7->click();
        QCOMPARE(env.ui.lastMessage().text, QStringLiteral("Could not find the Schedule by this  Number. 7'"));
        QCOMPARE(w.txtFields[EmpSched::bEmpSchedID]->text(), QStringLiteral("3"));
        QCOMPARE(env.ui.callsOf("input").first().text, QStringLiteral("Enter a Employee schedule ID # Number"));

        w.memoFields[EmpSched::bMemo]->setText(QStringLiteral("note"));
        w.Command3->click();
        // Command3 empties the memo and leaves its panel visible; Command5 is the one that hides
        // the panel, and it goes out of sight together with it.
        QCOMPARE(w.memoFields[EmpSched::bMemo]->text(), QString());
        QVERIFY(w.Picture2->isVisible());
        w.Command5->click();
        QVERIFY(!w.Picture2->isVisible());
        QVERIFY(!w.Command5->isVisible());
        // A click on the caption "Memo", or on the picture's own edge around it,
        // shows the panel again.
        QCOMPARE(w.Picture1->childAt(1, 1), nullptr);
        for (const auto& [target, at] : {std::pair<QWidget*, QPoint>{w.Label4, w.Label4->rect().center()},
                                         std::pair<QWidget*, QPoint>{w.Picture1, QPoint(1, 1)}}) {
            w.Command5->click();
            QVERIFY(!w.Picture2->isVisible());
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
            QVERIFY2(w.Picture2->isVisible(), qPrintable(target->objectName()));
            QVERIFY(w.Command5->isVisible());
        }

        w.Picture3->showHint();
        QCOMPARE(env.ui.lastMessage().text,
                 QStringLiteral(" Type in the hour in or out and use P or A for PM or AM Use drop down box as needed. "
                                "For example:Type in 4P in to 9P out"));

        // Weeks start on Sunday, and week 1 is the one holding January 1, however short. In 2005
        // January 1 is a Saturday, so the next day already begins week 2. The quarter goes by the
        // month alone, so 3/31 and 4/1 of 2003 share week 14 but not the quarter.
        const QList<std::pair<QDate, QString>> days = {
            {QDate(2003, 3, 31), "First Quarter of 2003  Week 14"},
            {QDate(2003, 4, 1), "Second Quarter of 2003  Week 14"},
            {QDate(2003, 9, 30), "Third Quarter of 2003  Week 40"},
            {QDate(2003, 10, 1), "Fourth Quarter of 2003  Week 40"},
            {QDate(2005, 1, 1), "First Quarter of 2005  Week 1"},
            {QDate(2005, 1, 2), "First Quarter of 2005  Week 2"},
        };
        for (const auto& [day, text] : days) {
            w.dayClicked(day);
            QCOMPARE(w.Label7->text(), text);
        }
    }

    // ------------------------------------------------------------ schedule list

    void listFindsWholePeriodsInTheRange_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("found");
        // A schedule is found when it begins on or after the first date and ends on or before the
        // last. For 5/5 to 5/11 schedule 2 begins a day too early and 3 ends a day too late, which
        // leaves 1, 4 and 5.
        QTest::newRow("the week") << "5/5/02" << "5/11/02" << QStringList{"1", "4", "5"};
        QTest::newRow("one day") << "5/5/02" << "5/5/02" << QStringList{"4"};
        QTest::newRow("the last day counts whole") << "5/11/2002" << "5/11/2002" << QStringList{"5"};
        QTest::newRow("from the second day") << "5/6/02" << "5/31/02" << QStringList{"3", "5"};
        QTest::newRow("to a day before the end") << "5/1/02" << "5/10/02" << QStringList{"2", "4"};
        // Two readable dates in the wrong order are not refused: no message comes, and the list is
        // simply empty.
        QTest::newRow("backwards") << "5/31/02" << "5/1/02" << QStringList{};
    }

    void listFindsWholePeriodsInTheRange()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, found);
        test::TestEnv env;
        test::TestDb db(env);
        mayWeek(db);
        // The week's last day stored with a time of day is still that day.
        db.exec(QStringLiteral("UPDATE EmpSchedule SET DateScheduledEnd = '2002-05-11 10:00:00' WHERE EmpSchedID = 5"));
        frmEmpSchedule& w = Forms::show<frmEmpSchedule>();
        QCOMPARE(listed(w), (QStringList{"1", "2", "3", "4", "5"}));
        QCOMPARE(headings(w), kHeadings);
        QCOMPARE(w.MSHFlexGrid1->colWidth(3), 1905);
        QVERIFY(w.Label3->text().startsWith(QStringLiteral("Today's date....")));
        // One row a key in the list.
        w.MSHFlexGrid1->setFocus();
        const int first = w.MSHFlexGrid1->row();
        QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Down);
        QCOMPARE(w.MSHFlexGrid1->row(), first + 1);
        QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Up);
        QCOMPARE(w.MSHFlexGrid1->row(), first);
        w.Txtfields48->setText(from);
        w.Txtfields49->setText(to);
        w.Command7->click();
        QCOMPARE(env.ui.messages(), QStringList());
        QCOMPARE(listed(w), found);
        // Filling the grid with the result must not disturb the headings, not even when no
        // schedule is found.
        QCOMPARE(headings(w), kHeadings);
    }

    // The list opens where its design puts it on the screen, not centred.
    void listOpensAtItsDesignedPlace()
    {
        test::TestEnv env;
        test::TestDb db(env);
        frmEmpSchedule& w = Forms::show<frmEmpSchedule>();
        QCOMPARE(w.pos(), QPoint(180, 124)); // 2700, 1860 twips
    }

    // The range search's instruction on the navy panel of the list and of the
    // report prompt stands in its designed box and is shown whole there.
    void searchInstructionFitsItsBox_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("list") << "frmEmpSchedule" << QRect(tw(3360), 0, tw(2295), tw(615))
                              << " Search for schedules by range of dates. Enter Dates Example: 5/5/02  -> 5/10/02";
        QTest::newRow("report") << "Form7" << QRect(tw(1200), tw(2400), tw(2295), tw(615))
                                << " Search for schedules by range of dates. Enter Dates Example: 5/5/02  -> 12/5/02";
    }
    void searchInstructionFitsItsBox()
    {
        QFETCH(QString, window);
        QFETCH(QRect, box);
        QFETCH(QString, text);
        test::TestEnv env;
        test::TestDb db(env);
        QWidget* w = Forms::show(window);
        QVERIFY(w);
        // The label is looked for by the start of its text, since the two windows are handled
        // alike here and no common member gives it. The two texts differ at the end, in the second
        // example date.
        QLabel* label = nullptr;
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->text().startsWith(QStringLiteral(" Search for schedules")))
                label = l;
        QVERIFY(label);
        QCOMPARE(label->geometry(), box);
        QCOMPARE(label->text(), text);
        QVERIFY(label->wordWrap());
        // The height the wrapped text needs at this width, in the font really used, must not
        // exceed the box. The size check after it keeps the text from being made to fit by a font
        // too small to read.
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
        QVERIFY(label->font().pointSizeF() >= 7);
    }

    // A time of day shows as a time, midnight too (never as the day it has not got).
    void listShowsTimesOfDay()
    {
        test::TestEnv env;
        test::TestDb db(env);
        const qint64 e = addEmployee(db, QStringLiteral("Adams"));
        addSchedule(db, e, "5/5/2002", "5/11/2002", "6:00 PM", "12:00 AM");
        frmEmpSchedule& w = Forms::show<frmEmpSchedule>();
        const bind::FlexGrid& g = *w.MSHFlexGrid1;
        // Monday's In time is column 8 and its Out time the column after it. Taking the place from
        // kHeadings keeps the test right if columns are added before Monday.
        const int in = int(kHeadings.indexOf(QStringLiteral("Monday")));
        QCOMPARE(g.textMatrix(1, in), QStringLiteral("6:00:00 PM"));
        QCOMPARE(g.textMatrix(1, in + 1), QStringLiteral("12:00:00 AM"));
    }

    // Find needs two dates: both empty gives the window's message, one that is
    // empty or no date is named; the list stays as it was.
    void listFindNeedsTwoDates_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        QTest::newRow("both empty") << "" << ""
                                    << " You must enter a range of dates,\ror if searching one date enter the same "
                                       "date into both textboxes.";
        QTest::newRow("to empty") << "5/5/02" << ""
                                  << "The last date is empty. Type a date as month/day/year, for example 3/31/2004.";
        // Text with a quote and SQL in it stops at the date check and is repeated word for word in
        // the message.
        QTest::newRow("statement text") << "5/5/02' OR 1=1 --" << "5/11/02"
                                        << "The first date \"5/5/02' OR 1=1 --\" is not a date. Type it as "
                                           "month/day/year, for example 3/31/2004.";
    }

    void listFindNeedsTwoDates()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        test::TestEnv env;
        test::TestDb db(env);
        mayWeek(db);
        frmEmpSchedule& w = Forms::show<frmEmpSchedule>();
        // A search that works comes first and narrows the list to schedule 4. After the refused
        // search the list still has that one row, which tells a list left alone from one emptied
        // or filled with all five again.
        w.Txtfields48->setText(QStringLiteral("5/5/02"));
        w.Txtfields49->setText(QStringLiteral("5/5/02"));
        w.Command7->click();
        QCOMPARE(listed(w), QStringList{"4"});
        w.Txtfields48->setText(from);
        w.Txtfields49->setText(to);
        w.Command7->click();
        QCOMPARE(env.ui.messages(), QStringList{message});
        QCOMPARE(listed(w), QStringList{"4"});
        // Command8 empties the two date boxes but does not touch the list.
        w.Command8->click();
        QCOMPARE(w.Txtfields48->text(), QString());
        QCOMPARE(w.Txtfields49->text(), QString());
        QCOMPARE(listed(w), QStringList{"4"});
    }

    // A column dragged to the front sorts the list on it; Reset lists every
    // schedule again with the columns in their own order.
    void listResetAfterAColumnDrag()
    {
        test::TestEnv env;
        test::TestDb db(env);
        mayWeek(db);
        frmEmpSchedule& w = Forms::show<frmEmpSchedule>();
        // The column positions used below come from the grid on the screen, so the window has to
        // be really shown before cellRect is asked.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.Txtfields48->setText(QStringLiteral("5/5/02"));
        w.Txtfields49->setText(QStringLiteral("5/11/02"));
        w.Command7->click();
        bind::FlexGrid& g = *w.MSHFlexGrid1;
        const QRect begin = g.cellRect(0, 4);
        // cellRect answers in pixels and the grid's mouse handlers take twips, hence the factor
        // 15. The press lands 150 twips, 10 pixels, inside the Begin Schedule column, and the move
        // goes as far again to the right, still in the same column.
        w.gridMouseDown(1, 0, float(begin.left() * 15 + 150), 30);
        w.gridMouseMove(1, 0, float(begin.left() * 15 + 300), 30);
        QCOMPARE(w.DragColumn, 4);
        w.gridDragDrop(30, 30);
        QCOMPARE(g.textMatrix(0, 0), QStringLiteral("Begin Schedule"));
        // The dragged column went in at the front and the others moved one place to the right.
        QCOMPARE(g.textMatrix(0, 1), QStringLiteral("EmpSchedID"));
        w.Command1->click();
        QCOMPARE(headings(w), kHeadings);
        QCOMPARE(listed(w), (QStringList{"1", "2", "3", "4", "5"}));
        // Reset brings back the rows and the columns but leaves the typed dates in their boxes,
        // unlike Command8.
        QCOMPARE(w.Txtfields48->text(), QStringLiteral("5/5/02"));
    }

    // ------------------------------------------------------------ schedule report

    // DataReport5 over seven schedules (three pages) against the checked-in layout.
    void reportLayout()
    {
        test::TestEnv env;
        test::TestDb db(env);
        threeEmployees(db);
        const QStringList cols{"EmployeeID", "LastName", "DateScheduledBegin", "DateScheduledEnd", "SundayTime",
                               "SundayTimeE", "MondayTime", "MondayTimeE", "SaturdayTime", "SaturdayTimeE",
                               "AllTotalHours"};
        // The employees go round 1, 2, 3, and both dates move on a day with each row. The first
        // schedule has no Saturday times, which shows how the report prints blanks. The totals,
        // 7.5 to 13.5, are simply given: no schedule window opens here, so nothing works them out
        // again.
        for (int i = 0; i < 7; ++i)
            db.insert(QStringLiteral("EmpSchedule"), cols,
                      {1 + i % 3, QStringList{"Adams", "Baker", "Cole"}[i % 3], QStringLiteral("5/%1/2002").arg(5 + i),
                       QStringLiteral("5/%1/2002").arg(11 + i), "6:30 PM", "11:00 PM", "9:00 AM", "5:30 PM",
                       i == 0 ? QString() : QStringLiteral("12:00 PM"), i == 0 ? QString() : QStringLiteral("4:00 PM"),
                       7.5 + i});
        data::Recordset rs;
        // The rows are ordered by number so that the layout is the same on every run, and read
        // forward only, so the report has to manage without going back to an earlier row.
        QVERIFY(rs.open(db.connection(), QStringLiteral("SELECT * FROM EmpSchedule ORDER BY EmpSchedID"), {},
                        data::CursorMode::ForwardOnly));
        report::RecordsetRows rows(rs);
        print::Document doc;
        QString error;
        // The run date is handed in as a fixed day; with today's date the stored layout could not
        // match from one day to the next.
        QVERIFY2(report::layoutReport(employees::DataReport5(), rows, doc, &error, QDate(2026, 12, 14)),
                 qPrintable(error));
        QCOMPARE(doc.pageCount(), 3);
        test::compareWithGolden(QStringLiteral("DataReport5"), test::layoutText(doc));
    }

    // The prompt: a range finds the schedules wholly inside it, a day the
    // schedules that begin on it (by employee number); both empty or an
    // unreadable date shows a message and no report; nothing found shows an
    // empty report.
    void reportPromptSearches()
    {
        test::TestEnv env;
        test::TestDb db(env);
        mayWeek(db);
        const qint64 baker = addEmployee(db, QStringLiteral("Baker"));
        const qint64 cole = addEmployee(db, QStringLiteral("Cole"));
        addSchedule(db, cole, "5/5/2002", "5/8/2002", "9:00 AM", "5:00 PM"); // 6
        // Schedule 1 is given to Baker so that order by employee (4, 1, 6) differs from order by
        // schedule number (1, 4, 6). Without this the day search below could not show which of the
        // two the report uses.
        db.exec(QStringLiteral("UPDATE EmpSchedule SET EmployeeID = ? WHERE EmpSchedID = 1"), {baker});
        test::ShownReports shown;
        test::watchPreviews(shown, db.path());
        Form7& f = Forms::show<Form7>();
        QCOMPARE(f.windowTitle(), QStringLiteral("Employee Schedule Report"));
        // cells gives a printed line as its texts joined by bars, so the part after the first bar
        // is the value beside the caption. The next helper reads the begin from part 1 and the end
        // from part 3 of its line in the same way.
        const auto employees = [&shown] {
            QStringList numbers;
            for (const auto& page : shown.doc.pages)
                for (const QString& line : test::cells(page))
                    if (line.startsWith(QStringLiteral("EmployeeID:|")))
                        numbers << line.section(QLatin1Char('|'), 1, 1);
            return numbers;
        };
        const auto beginDates = [&shown] {
            QStringList dates;
            for (const auto& page : shown.doc.pages)
                for (const QString& line : test::cells(page))
                    if (line.startsWith(QStringLiteral("Date Begin:|")))
                        dates << line.section(QLatin1Char('|'), 1, 1) + QLatin1Char('-') +
                                     line.section(QLatin1Char('|'), 3, 3);
            return dates;
        };

        f.Txtfields48->setText(QStringLiteral("5/5/02"));
        f.Txtfields49->setText(QStringLiteral("5/11/02"));
        f.Command7->click();
        QCOMPARE(shown.previews, 1);
        QCOMPARE(shown.title, QStringLiteral("Employee Schedule Report"));
        // In the database's own order.
        QStringList found = beginDates();
        found.sort();
        // These are schedules 4, 6, 1 and 5. Schedules 2 and 3 each reach a day outside the range
        // and are left out, as in the list window.
        QCOMPARE(found, (QStringList{"5/05/02-5/05/02", "5/05/02-5/08/02", "5/05/02-5/11/02", "5/11/02-5/11/02"}));

        // A click on a day asks for schedules that begin on it. Schedule 2, from 5/4 to 5/10,
        // covers the day but began before it and is not printed.
        f.dayClicked(QDate(2002, 5, 5));
        QCOMPARE(shown.previews, 2);
        // By employee number: schedule 4 (employee 1), 1 (employee 2), 6 (employee 3).
        QCOMPARE(beginDates(), (QStringList{"5/05/02-5/05/02", "5/05/02-5/11/02", "5/05/02-5/08/02"}));
        QCOMPARE(employees(), (QStringList{"1", "2", "3"}));
        f.dayClicked(QDate(2002, 5, 7));
        QCOMPARE(shown.previews, 3);
        // The third preview did open, with no schedule on its pages: finding nothing is not
        // treated as an error.
        QCOMPARE(beginDates(), QStringList());

        // Command8 empties both boxes, so the search right after it has no dates at all and gives
        // the message for that case.
        f.Command8->click();
        f.Command7->click();
        f.Txtfields48->setText(QStringLiteral("5/5/02'; DROP TABLE EmpSchedule"));
        f.Txtfields49->setText(QStringLiteral("5/11/02"));
        f.Command7->click();
        QCOMPARE(env.ui.messages(),
                 (QStringList{" You must enter a range of dates.",
                              "The first date \"5/5/02'; DROP TABLE EmpSchedule\" is not a date. Type it as "
                              "month/day/year, for example 3/31/2004."}));
        // The count is still 3, so neither of the two refused searches opened a report.
        QCOMPARE(shown.previews, 3);
        // The preview watch writes into shown, a local of this test, so the hook is taken away
        // before shown ceases to exist.
        Forms::setModalHook({});
    }
};

// Supplies main with a QApplication, which the windows need, and runs the private slots. The moc
// file has to be included after it because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestSchedules)
#include "tst_schedules.moc"
