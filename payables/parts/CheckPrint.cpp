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

QString signatureLine(const QString& signature, int dashesThatFit)
{
    const qsizetype dashes = std::min<qsizetype>(kSignatureLine - signature.size(), dashesThatFit);
    return signature + QString(std::max<qsizetype>(0, dashes), QLatin1Char('-'));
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
    // The dashes stop at the printable area's right edge, so the line is
    // printed whole on the page; the signature itself is never cut.
    constexpr int kSignatureBlanks = 120;
    const int room = p.scaleWidth() - p.currentX() - kSignatureBlanks * p.textWidth(QStringLiteral(" "));
    // Measured whole: a run of dashes is not as wide as its dashes one by one.
    const auto fits = [&](int dashes) { return p.textWidth(signatureLine(c.signature, dashes)) <= room; };
    int fit = std::max(0, room - p.textWidth(c.signature)) / std::max(1, p.textWidth(QStringLiteral("-")));
    while (fit > 0 && !fits(fit))
        --fit;
    while (fit < kSignatureLine && signatureLine(c.signature, fit + 1).size() > signatureLine(c.signature, fit).size() &&
           fits(fit + 1))
        ++fit;
    const QString line = signatureLine(c.signature, fit);
    p.print({spc(kSignatureBlanks), line});
}

void PrintCheck(print::PrintDialog& dialog, const CheckTexts& check, print::Printer& p)
{
    if (print::PromptPrinter(dialog, false, false, p))
        printCheckLines(check, p);
    p.endDoc();
}

} // namespace vh::payables
