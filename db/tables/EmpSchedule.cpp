#include "db/Table.h"

namespace vh::db {

// Weekly work schedules: one row per schedule, naming one employee (with the
// last name as it stood when the schedule was started), a period of days and,
// for each weekday, the time the employee comes in and goes out; the total
// hours of the whole period and a memo. EmpSchedID1 is the text twin of the
// key for the find by schedule number, EmployeeID1 the twin of the employee's
// key. Deleting the employee deletes the employee's schedules.
const Table& EmpSchedule()
{
    static const Table t = [] {
        Table t;
        t.name = QStringLiteral("EmpSchedule");
        t.note = QStringLiteral("work schedules: one period of one employee");
        t.columns = {autoNumber("EmpSchedID"),
                     text("EmpSchedID1"),
                     longNumber("EmployeeID").required(),
                     text("EmployeeID1"),
                     text("LastName"),
                     date("DateScheduledBegin"),
                     date("DateScheduledEnd"),
                     clockTime("SundayTime"),
                     clockTime("SundayTimeE"),
                     clockTime("MondayTime"),
                     clockTime("MondayTimeE"),
                     clockTime("TuesdayTime"),
                     clockTime("TuesdayTimeE"),
                     clockTime("WednesdayTime"),
                     clockTime("WednesdayTimeE"),
                     clockTime("ThursdayTime"),
                     clockTime("ThursdayTimeE"),
                     clockTime("FridayTime"),
                     clockTime("FridayTimeE"),
                     clockTime("SaturdayTime"),
                     clockTime("SaturdayTimeE"),
                     number("AllTotalHours"),
                     memo("Memo")};
        t.key = QStringLiteral("EmpSchedID");
        t.keyTwin = KeyTwin{QStringLiteral("EmpSchedID1")};
        t.relations = {{"EmployeeID", "Employees", "EmployeeID", OnDelete::Cascade}};
        t.indexes = QStringList{"DateScheduledBegin", "DateScheduledEnd"};
        // Two weeks of the front office: Miller Monday to Friday 9 to 5, Santos
        // Tuesday to Saturday from 10 to half past six.
        t.exampleColumns = QStringList{
            "EmpSchedID",    "EmpSchedID1",   "EmployeeID",    "EmployeeID1",   "LastName",
            "DateScheduledBegin", "DateScheduledEnd", "MondayTime", "MondayTimeE", "TuesdayTime",
            "TuesdayTimeE",  "WednesdayTime", "WednesdayTimeE", "ThursdayTime", "ThursdayTimeE",
            "FridayTime",    "FridayTimeE",   "SaturdayTime",  "SaturdayTimeE", "AllTotalHours", "Memo"};
        t.exampleRows = {
            {1, "1", 1, "E1221", "Miller", "12/6/2026", "12/12/2026", "9:00 AM", "5:00 PM", "9:00 AM", "5:00 PM",
             "9:00 AM", "5:00 PM", "9:00 AM", "5:00 PM", "9:00 AM", "5:00 PM", "", "", 40, ""},
            {2, "2", 2, "E1222", "Santos", "12/6/2026", "12/12/2026", "", "", "10:00 AM", "6:30 PM", "10:00 AM",
             "6:30 PM", "10:00 AM", "6:30 PM", "10:00 AM", "6:30 PM", "10:00 AM", "6:30 PM", 42.5,
             "Opens the counter on Saturday."},
            {3, "3", 1, "E1221", "Miller", "12/13/2026", "12/19/2026", "9:00 AM", "5:00 PM", "9:00 AM", "5:00 PM",
             "9:00 AM", "5:00 PM", "9:00 AM", "5:00 PM", "9:00 AM", "1:00 PM", "", "", 36, "Half day Friday."},
        };
        return t;
    }();
    return t;
}
VH_REGISTER_TABLE(EmpSchedule);

} // namespace vh::db
