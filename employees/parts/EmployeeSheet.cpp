/*
 * Prints one employee's picture with captions and values below it, by giving printPlainDocument a
 * callback that draws the page.
 */
#include "employees/parts/EmployeeSheet.h"

#include "common/print/PlainDocument.h"

namespace vh::employees {

namespace {
constexpr int kPictureSide = 2500; // twips
constexpr int kLinesUnderPicture = 14;
} // namespace

void PrintEmployeeSheet(print::PrintDialog& dialog, const QImage& picture, const QList<SheetLine>& lines,
                        print::Printer& p)
{
    using print::PrintItem;
    print::printPlainDocument(
        dialog,
        [&](print::Printer& out) {
            out.print({});
            if (!picture.isNull())
                out.paintPicture(picture, 0, 0, kPictureSide, kPictureSide);
            for (int i = 0; i < kLinesUnderPicture; ++i)
                out.print({});
            for (const SheetLine& line : lines)
                out.print({PrintItem::tab(1), PrintItem::tab(), line.caption, PrintItem::tab(), line.value});
        },
        p);
}

} // namespace vh::employees
