#include "payables/parts/CheckPrint.h"

#include <algorithm>

namespace vh::payables {

namespace {

constexpr int kSignatureLine = 200; // characters of signature and dashes

// The check's face: italic Arial of the given size.
void useFont(print::Printer& p, double size)
{
    p.setFontItalic(true);
    p.setFontName(QStringLiteral("arial"));
    p.setFontSize(size);
}

} // namespace

QString signatureLine(const QString& signature)
{
    return signature + QString(std::max<qsizetype>(0, kSignatureLine - signature.size()), QLatin1Char('-'));
}

void printCheckLines(const CheckTexts& c, print::Printer& p)
{
    using print::PrintItem;
    const auto spc = &PrintItem::spc;
    p.print({}); // in the printer's font as it stands
    useFont(p, 8);
    p.print({spc(150), c.date});
    p.print({spc(53), c.payerName});
    p.print({spc(53), c.payerAddress});
    p.print({spc(53), c.payerCity, spc(1), c.payerState, spc(1), c.payerZip});
    p.print({});
    useFont(p, 6);
    p.print({spc(207), c.aba});
    useFont(p, 8);
    p.print({spc(150), c.sign, spc(0), c.checkNumber});
    p.print({spc(53), c.payToCaption, spc(5), c.payee});
    // The words stand once, beside the amount they belong to; this line keeps
    // its place so that everything under it stays where the form expects it.
    p.print({spc(53)});
    p.print({spc(53), c.words, spc(73), c.amount});
    p.print({PrintItem::tab(6)});
    p.print({});
    p.print({});
    p.print({spc(120), signatureLine(c.signature)});
}

void PrintCheck(print::PrintDialog& dialog, const CheckTexts& check, print::Printer& p)
{
    if (print::PromptPrinter(dialog, false, false, p))
        printCheckLines(check, p);
    p.endDoc();
}

} // namespace vh::payables
