/*
 * Shows a window's print dialog, then applies print quality and orientation to the printer,
 * whether or not the dialog was accepted.
 */
#include "common/print/PromptPrinter.h"

#include "common/ui/Ui.h"

namespace vh::print {

bool PrintDialog::showPrinter(Printer& p) { return ui::printDialog(p.device(), title); }

bool PromptPrinter(PrintDialog& dialog, bool setQuality, bool portrait, Printer& p)
{
    dialog.title = QStringLiteral("Print");
    dialog.cancelError = true;
    // Plain assignment drops bits left from an earlier use; with Selection added, flags is 265.
    dialog.flags = PrintDialog::ReturnDc | PrintDialog::NoPageNums;
    dialog.flags |= PrintDialog::Selection;
    const bool accepted = dialog.showPrinter(p);
    // A setting the printer refuses is passed over.
    if (setQuality)
        p.setPrintQuality(-4);
    if (portrait)
        p.setOrientation(1);
    return accepted;
}

} // namespace vh::print
