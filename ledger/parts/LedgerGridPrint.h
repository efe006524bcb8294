#pragma once

namespace vh::data {
class Recordset;
}
namespace vh::print {
class Printer;
}

namespace vh::ledger {

// Prints ledger rows as a picture of a grid: bold Arial 10, one empty line,
// then a heading line of the column names and one line per row in the rows'
// order, each value in its plain form; a page that is full continues on the
// next one under the heading again. The font is kept whatever the page's
// width: what passes the page's right edge is cut off there, as a picture
// wider than the page is (print::printTextTable, CutAtEdge).
void printLedgerRows(print::Printer& p, data::Recordset& rows);

} // namespace vh::ledger
