#pragma once
#include "common/print/PromptPrinter.h"

#include <QImage>
#include <QList>
#include <QString>

namespace vh::employees {

// One printed line of the employee sheet: a caption and the value beside it.
struct SheetLine {
    QString caption;
    QString value;
};

// Prints the employee sheet after the print dialog: the picture as a
// 2500-twip square at the page's top left corner, then, from the sixteenth
// line down, one line per caption and value (Arial 10 bold, the caption in
// the second print zone and its value in the next zone after it). A cancelled
// dialog prints nothing; the job is ended either way.
void PrintEmployeeSheet(print::PrintDialog& dialog, const QImage& picture, const QList<SheetLine>& lines,
                        print::Printer& p = print::printer());

} // namespace vh::employees
