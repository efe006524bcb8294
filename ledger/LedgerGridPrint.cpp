/*
 * Prints ledger rows as a ten-column table under a heading of the column names. printLedgerRows
 * turns the shares in kShares into left edges and prints the heading and each row through
 * printLine, which uses fitted to cut a cell to its column. The row loop makes its own page
 * breaks, so that a new page opens with the heading.
 */
#include "ledger/LedgerGridPrint.h"

#include "common/data/Recordset.h"
#include "common/print/Printer.h"
#include "common/text/Text.h"

#include <QFontMetrics>

#include <array>

namespace vh::ledger {
namespace {

// Shares of the printable width, column by column, by the lengths of the
// column names and the values under them.
constexpr std::array<int, 10> kShares{10, 8, 14, 10, 12, 13, 15, 11, 17, 10};
// The sum of kShares; change both together, or the columns no longer fill the printable width.
constexpr int kShareTotal = 120;
constexpr int kGap = 60; // twips between two columns

QString fitted(const print::Printer& p, const QString& text, int width)
{
    if (p.textWidth(text) <= width)
        return text;
    QString t = text;
    while (!t.isEmpty() && p.textWidth(t) > width)
        t.chop(1);
    return t;
}

// Cells past the tenth are dropped, as they have no left edge; the last column ends at right.
void printLine(print::Printer& p, const QStringList& cells, const std::array<int, 10>& lefts, int right)
{
    if (p.currentY() > 0 && p.currentY() + p.textHeight() > p.scaleHeight())
        p.newPage();
    for (int c = 0; c < cells.size() && c < int(lefts.size()); ++c) {
        const int end = c + 1 < int(lefts.size()) ? lefts[size_t(c) + 1] : right;
        const QString t = fitted(p, cells[c], end - lefts[size_t(c)] - kGap);
        if (t.isEmpty())
            continue;
        p.setCurrentX(lefts[size_t(c)]);
        p.print({t}, false);
    }
    p.setCurrentX(0);
    p.print({}, true);
}

} // namespace

void printLedgerRows(print::Printer& p, data::Recordset& rows)
{
    p.setPlainFont(QStringLiteral("Arial"), 8, true);
    p.print({});
    const int width = p.scaleWidth();
    std::array<int, 10> lefts{};
    int x = 0;
    for (size_t c = 0; c < kShares.size(); ++c) {
        lefts[c] = x;
        // Rounded down: at a width of 12000 the columns start at 0, 1000, 1800 and so on.
        x += width * kShares[c] / kShareTotal;
    }
    QStringList heading;
    for (int c = 0; c < rows.columnCount(); ++c)
        heading << rows.columnName(c);
    printLine(p, heading, lefts, width);
    int page = p.page();
    const int count = rows.recordCount();
    for (int r = 0; r < count; ++r) {
        QStringList cells;
        for (int c = 0; c < rows.columnCount(); ++c)
            cells << text::format(rows.valueAt(r, c), QString());
        // Broken here rather than in printLine, where the row would come out above the heading.
        if (p.currentY() + p.textHeight() > p.scaleHeight())
            p.newPage();
        if (p.page() != page) {
            page = p.page();
            printLine(p, heading, lefts, width);
        }
        printLine(p, cells, lefts, width);
    }
}

} // namespace vh::ledger
