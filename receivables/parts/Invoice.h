#pragma once
#include "common/print/PlainDocument.h"

namespace vh::receivables {

class frmreceive1;

// The printed invoice of the receivable the detail window shows: three empty
// lines, one line per part of the receivable (its caption and the texts of
// its boxes), three empty lines.
QList<print::CaptionLine> invoiceOf(const frmreceive1& window);

// Prints the invoice: three empty lines, its lines, three empty lines.
void printInvoice(print::Printer& out, const QList<print::CaptionLine>& lines);

} // namespace vh::receivables
