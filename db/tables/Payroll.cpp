#include "db/Table.h"

namespace vh::db {

// One row per employee and pay period: who was paid for which days, the hours
// and rate, the allowances and filing status copied from the employee when the
// row was started, and every amount of the pay down to the net pay. Deleting the
// employee deletes the employee's payroll rows.
const Table& Payroll()
{
    static const Table t = [] {
        Table t;
        t.name = QStringLiteral("Payroll");
        t.note = QStringLiteral("payroll: one pay of one employee");
        t.columns = {
            autoNumber("PayrollID"), text("PayrollID1"), longNumber("EmployeeID").required(), text("LastName"),
            text("FirstName"),
            // The pay period and what was worked.
            date("DatePaid"), date("PayPeriodEnd"), number("HoursWorked"), number("OverTime"), money("PayRate"),
            text("TypeRate"), number("Dependents"), text("Single"), text("Married"),
            // The pay as computed.
            money("Totals"), money("Medicare"), money("FICA"), money("FedTax"), money("SubjecttoWithholding"),
            money("FederalIncomeTax"),
            // Deductions the user types.
            money("StateTax"), money("CityTax"), money("Medical"), money("MiscDed"), money("XtraWitholding"),
            money("DeductionTotals"), money("TaxableThisPeriod"),
            // Kept with the row, used by nothing.
            number("StateTaxRate"), number("CityTaxRate")};
        t.key = QStringLiteral("PayrollID");
        t.keyTwin = KeyTwin{QStringLiteral("PayrollID1")};
        t.relations = {{"EmployeeID", "Employees", "EmployeeID", OnDelete::Cascade}};
        t.indexes = QStringList{"DatePaid"};
        // One week's pay under the example settings (Weekly, $59.62 per allowance,
        // Medicare 1.45 %, Social Security 6.2 %), and the next week for one of them.
        t.exampleColumns = QStringList{
            "PayrollID", "PayrollID1", "EmployeeID", "LastName", "FirstName", "DatePaid", "PayPeriodEnd",
            "HoursWorked", "OverTime", "PayRate", "TypeRate", "Dependents", "Single", "Married", "Totals",
            "Medicare", "FICA", "FedTax", "SubjecttoWithholding", "FederalIncomeTax", "StateTax", "CityTax",
            "Medical", "MiscDed", "XtraWitholding", "DeductionTotals", "TaxableThisPeriod"};
        t.exampleRows = {
            {1, "1", 1, "Miller", "Karen", "11/30/2026", "12/4/2026", 40, 3, "$21.50", "Hourly", 2, "", "Married",
             "$956.75", "$13.87", "$59.32", "$119.24", "$837.51", "$95.48", "$0.00", "$0.00", "$0.00", "$0.00",
             "$0.00", "$73.19", "$788.08"},
            {2, "2", 2, "Santos", "Luis", "11/30/2026", "12/4/2026", 38.5, 0, "$17.25", "Hourly", 1, "Single", "",
             "$664.13", "$9.63", "$41.18", "$59.62", "$604.51", "$81.52", "$12.00", "$0.00", "$0.00", "$0.00",
             "$0.00", "$62.81", "$519.80"},
            {3, "3", 3, "O'Neil", "Bridget", "11/30/2026", "12/4/2026", 1, 0, "$1,850.00", "Flat", 3, "", "Married",
             "$1,850.00", "$26.83", "$114.70", "$178.86", "$1,671.14", "$302.14", "$0.00", "$0.00", "$45.00",
             "$0.00", "$0.00", "$186.53", "$1,361.33"},
            {4, "4", 1, "Miller", "Karen", "12/7/2026", "12/11/2026", 40, 0, "$21.50", "Hourly", 2, "", "Married",
             "$860.00", "$12.47", "$53.32", "$119.24", "$740.76", "$80.96", "$0.00", "$0.00", "$0.00", "$0.00",
             "$0.00", "$65.79", "$713.25"},
        };
        return t;
    }();
    return t;
}
VH_REGISTER_TABLE(Payroll);

} // namespace vh::db
