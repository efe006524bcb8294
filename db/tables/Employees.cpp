#include "db/Table.h"

namespace vh::db {

// The employee file: name, identifier (Social Security number or another one unique
// to the employee), address and phones, dates, emergency contact, job, pay rate and
// its kind, withholding allowances and filing status, photo path and notes.
// EmployeeID1 is the text twin of the key for the find by identifier. Payroll rows and
// schedules refer to EmployeeID and go with the employee; an order keeps the last name
// it was given and refers to no employee row.
const Table& Employees()
{
    static const Table t = [] {
        Table t;
        t.name = QStringLiteral("Employees");
        t.note = QStringLiteral("the employee file");
        t.columns = {autoNumber("EmployeeID"),
                     text("LastName"),
                     text("FirstName"),
                     text("Gender"),
                     text("EmployeeSS"),
                     date("BirthDate"),
                     text("Address"),
                     text("City"),
                     text("Region"),
                     text("PostalCode"),
                     text("Country"),
                     text("EmgContact"),
                     text("EmgPhone"),
                     text("HomePhone"),
                     text("Extension"),
                     money("PayRate"),
                     text("TypeRate"),
                     number("Dependents"),
                     date("HireDate"),
                     date("TerminationDate"),
                     memo("ReasonForTermination"),
                     text("Title"),
                     text("ReportsTo"),
                     memo("Notes"),
                     text("Photo", 255),
                     text("EmployeeID1"),
                     text("Married"),
                     text("Single")};
        t.key = QStringLiteral("EmployeeID");
        // The twin holds the identifier as the windows show it (E1221 for employee 1).
        t.keyTwin = KeyTwin{QStringLiteral("EmployeeID1"), QStringLiteral("E122")};
        t.indexes = QStringList{"LastName", "EmployeeSS"};
        t.exampleColumns = QStringList{
            "EmployeeID", "LastName", "FirstName", "Gender", "EmployeeSS", "BirthDate", "Address", "City",
            "Region", "PostalCode", "Country", "EmgContact", "EmgPhone", "HomePhone", "Extension", "PayRate",
            "TypeRate", "Dependents", "HireDate", "TerminationDate", "ReasonForTermination", "Title", "ReportsTo",
            "Notes", "Photo", "EmployeeID1", "Married", "Single"};
        t.exampleRows = {
            {1, "Miller", "Karen", "Female", "123-45-6789", "4/12/1978", "18 Birch Ln", "Salem", "OR", "97302", "USA",
             "Dan Miller", "(503) 555-0121", "(503) 555-0120", "101", "$21.50", "Hourly", 2, "3/1/2015", "", "",
             "Sales Manager", "", "Keys to the front office.", "", "E1221", "Married", ""},
            {2, "Santos", "Luis", "Male", "987-65-4321", "9/30/1990", "402 Cherry St", "Salem", "OR", "97301", "USA",
             "Rosa Santos", "(503) 555-0146", "(503) 555-0145", "102", "$17.25", "Hourly", 1, "6/15/2019", "", "",
             "Sales Clerk", "Miller", "", "", "E1222", "", "Single"},
            {3, "O'Neil", "Bridget", "Female", "555-12-3456", "1/22/1985", "77 Oak Ct", "Keizer", "OR", "97303", "USA",
             "Sean O'Neil", "(503) 555-0163", "(503) 555-0162", "103", "$1,850.00", "Flat", 3, "8/2/2012", "", "",
             "Bookkeeper", "Miller", "Paid bi-weekly.", "", "E1223", "Married", ""},
            {4, "Brandt", "Eric", "Male", "444-98-7654", "7/4/1995", "9 Willow Way", "Salem", "OR", "97304", "USA",
             "Anna Brandt", "(503) 555-0178", "(503) 555-0177", "", "$15.00", "Hourly", 1, "5/10/2021", "10/31/2024",
             "Moved out of state.", "Stock Clerk", "Santos", "", "", "E1224", "", "Single"},
        };
        return t;
    }();
    return t;
}
VH_REGISTER_TABLE(Employees);

} // namespace vh::db
