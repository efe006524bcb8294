/*
 * Copies the receivable window's captions and box texts into lines by a fixed table, then prints
 * those lines. Nothing is computed here, so the balance must be recomputed before invoiceOf reads
 * the boxes; printInvoice works from the copied lines alone.
 */
#include "receivables/parts/Invoice.h"

#include "receivables/frmreceive1.h"

#include <QLabel>

#include <initializer_list>

namespace vh::receivables {

namespace {

// The invoice's lines in printing order: the label whose caption it prints,
// the blanks before the values (-1: none) and the boxes whose texts follow.
struct InvoiceRow {
    const char* label;
    int gap;
    // The list does not own its numbers; brace-initialising the table directly keeps them alive as
    // long as the table.
    std::initializer_list<int> boxes;
};
using Box = frmreceive1::Box;
const InvoiceRow kRows[] = {
    {"lblLabels(0)", -1, {Box::CustomerID, Box::OrderID}},
    {"lblLabels(14)", -1, {Box::TodaysDate}},
    {"lblLabels(12)", -1, {Box::ShipName}},
    {"lblLabels(1)", 10, {Box::AllTotal}},
    {"lblLabels(3)", 10, {Box::TermsText}},
    {"lblLabels(13)", 10, {Box::OrderDate}},
    {"lblLabels(15)", 10, {Box::LateCharges}},
    {"lblLabels(5)", 1, {Box::PaidOnAccount}},
    {"lblLabels(7)", 10, {Box::Days30, Box::Days60, Box::Days90}},
    {"Label4", 10, {Box::Date1, Box::Date2, Box::Date3}},
    {"Label2", 10, {Box::Paid1, Box::Paid2, Box::Paid3}},
    {"lblLabels(6)", 10, {Box::BalanceOwed}},
};
constexpr int kEmptyLines = 3;

} // namespace

QList<print::CaptionLine> invoiceOf(const frmreceive1& w)
{
    QList<print::CaptionLine> lines;
    for (const InvoiceRow& row : kRows) {
        print::CaptionLine line;
        // Found by object name; without a match the caption stays empty, but the line keeps its
        // values.
        const auto* label = w.findChild<QLabel*>(QLatin1String(row.label));
        line.caption = label ? label->text() : QString();
        line.gap = row.gap;
        // The numbers index txtfields directly: the lblLabels(7) row reads boxes 7, 14 and 18, in
        // that order.
        for (int box : row.boxes)
            line.values << w.txtfields[box]->text();
        lines << line;
    }
    return lines;
}

void printInvoice(print::Printer& out, const QList<print::CaptionLine>& lines)
{
    for (int i = 0; i < kEmptyLines; ++i)
        out.print({});
    print::printCaptionLines(out, lines);
    for (int i = 0; i < kEmptyLines; ++i)
        out.print({});
}

} // namespace vh::receivables
