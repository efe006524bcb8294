#pragma once
#include "common/print/Printer.h"

#include <QString>

namespace vh::print {

// A window's print dialog control: its settings persist between uses.
struct PrintDialog {
    // Flag bits: return a device context, no page-number range, preselect the selection.
    static constexpr int ReturnDc = 256;
    static constexpr int NoPageNums = 8;
    static constexpr int Selection = 1;
    // The error a cancelled dialog reports when cancel is made a failure.
    static constexpr int CancelErrorNumber = 32755;

    QString title;
    bool cancelError = false;
    int flags = 0;

    // Shows the print dialog (through the UI services) on the printer's
    // device. Returns false when the person cancelled.
    bool showPrinter(Printer& p = printer());
};

// The prologue of every window's print action: the print dialog titled
// "Print", then the print quality (high) and, for the help print, portrait.
// Returns whether to print. The caller prints its lines only when told to,
// and ends the job (endDoc) in either case; after a cancel that leaves no page.
bool PromptPrinter(PrintDialog& dialog, bool setQuality = true, bool portrait = false, Printer& p = printer());

} // namespace vh::print
