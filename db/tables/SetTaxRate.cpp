#include "db/Table.h"

namespace vh::db {

// The one row of payroll tax settings: the pay-period word that picks the
// federal withholding table, the amount of one withholding allowance for that
// pay period, and the Medicare and Social Security rates in percent (1.45
// means 1.45 %). The table keeps one row (oneRow); the row has no key of its
// own.
const Table& SetTaxRate()
{
    static const Table t = [] {
        Table t;
        t.name = QStringLiteral("SetTaxRate");
        t.note = QStringLiteral("the payroll tax settings");
        t.columns = {text("Weekly", 12), money("WitholdingAllowance"), number("MedicareTaxRate"),
                     number("SSTaxRate")};
        // The settings the example pays were computed with.
        t.exampleColumns = QStringList{"Weekly", "WitholdingAllowance", "MedicareTaxRate", "SSTaxRate"};
        t.exampleRows = {{"Weekly", "$59.62", "1.45", "6.20"}};
        // Payroll cannot compute a pay without them; the firm changes them in the settings window.
        t.exampleRowsAreReference = true;
        t.oneRow = true;
        return t;
    }();
    return t;
}
VH_REGISTER_TABLE(SetTaxRate);

} // namespace vh::db
