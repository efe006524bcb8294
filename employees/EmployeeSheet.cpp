/*
 * Prints one employee's sheet once the print dialog is accepted, with the picture at the top left
 * and a line for each caption and value under it.
 */
#include "employees/EmployeeSheet.h"

namespace vh::employees {

namespace {
constexpr int kPictureSide = 2500; // twips
constexpr int kLinesUnderPicture = 14;
} // namespace

void PrintEmployeeSheet(print::PrintDialog& dialog, const QImage& picture, const QList<SheetLine>& lines,
                        print::Printer& p)
{
    using print::PrintItem;
    if (print::PromptPrinter(dialog, true, false, p)) {
        p.setFontBold(true);
        p.setFontName(QStringLiteral("Arial"));
        p.setFontSize(10);
        p.print({});
        if (!picture.isNull())
            p.paintPicture(picture, 0, 0, kPictureSide, kPictureSide);
        // The blank lines are printed with or without a picture, so the text starts at the same
        // height either way.
        for (int i = 0; i < kLinesUnderPicture; ++i)
            p.print({});
        for (const SheetLine& line : lines)
            p.print({PrintItem::tab(1), PrintItem::tab(), line.caption, PrintItem::tab(), line.value});
    }
    p.endDoc();
}

} // namespace vh::employees
