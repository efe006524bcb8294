#pragma once

namespace vh::data {
class Recordset;
}
namespace vh::print {
class Printer;
}

namespace vh::ledger {

// Prints ledger rows as a grid: a heading line of the column names, then one
// line per row in the rows' order, each value in its plain form; a page that
// is full continues on the next one under the heading again. Bold Arial 8,
// after one empty line, made smaller where the widest row does not fit the
// page; every heading and value whole (print::printTextTable).
void printLedgerRows(print::Printer& p, data::Recordset& rows);

} // namespace vh::ledger
