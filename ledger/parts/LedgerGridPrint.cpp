/*
 * Copies the column names and the rows' values as text into one table, then hands the whole table
 * to printTextTable, which does the layout and the page breaks.
 */
#include "ledger/parts/LedgerGridPrint.h"

#include "common/data/Recordset.h"
#include "common/print/Printer.h"
#include "common/print/TextTable.h"
#include "common/text/Text.h"

namespace vh::ledger {

void printLedgerRows(print::Printer& p, data::Recordset& rows)
{
    p.setPlainFont(QStringLiteral("Arial"), 10, true);
    p.print({});
    print::TextTable table;
    table.overflow = print::TextTable::Overflow::CutAtEdge;
    for (int c = 0; c < rows.columnCount(); ++c)
        table.heading << rows.columnName(c);
    const int count = rows.recordCount();
    for (int r = 0; r < count; ++r) {
        QStringList cells;
        for (int c = 0; c < rows.columnCount(); ++c)
            cells << text::format(rows.valueAt(r, c), QString());
        table.rows << cells;
    }
    // Nothing but the empty line is printed before this call; the loops only collect text.
    print::printTextTable(p, table);
}

} // namespace vh::ledger
