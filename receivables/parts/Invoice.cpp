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
    std::initializer_list<int> boxes;
};
const InvoiceRow kRows[] = {
    {"lblLabels(0)", -1, {0, 13}},       {"lblLabels(14)", -1, {9}},         {"lblLabels(12)", -1, {12}},
    {"lblLabels(1)", 10, {4}},           {"lblLabels(3)", 10, {2}},          {"lblLabels(13)", 10, {15}},
    {"lblLabels(15)", 10, {16}},         {"lblLabels(5)", 1, {5}},           {"lblLabels(7)", 10, {7, 14, 18}},
    {"Label4", 10, {25, 24, 23}},        {"Label2", 10, {19, 20, 22}},       {"lblLabels(6)", 10, {6}},
};
constexpr int kEmptyLines = 3;

} // namespace

QList<print::CaptionLine> invoiceOf(const frmreceive1& w)
{
    QList<print::CaptionLine> lines;
    for (const InvoiceRow& row : kRows) {
        print::CaptionLine line;
        const auto* label = w.findChild<QLabel*>(QLatin1String(row.label));
        line.caption = label ? label->text() : QString();
        line.gap = row.gap;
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
