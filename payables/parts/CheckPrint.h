#pragma once
#include "common/print/Printer.h"
#include "common/print/PromptPrinter.h"

#include <QString>

namespace vh::payables {

// What a printed check carries: the texts of the check register's boxes as
// they stand when Print is pressed.
struct CheckTexts {
    QString date;
    QString payerName;
    QString payerAddress;
    QString payerCity;
    QString payerState;
    QString payerZip;
    QString aba;
    QString sign = QStringLiteral("#");
    QString checkNumber;
    QString payToCaption = QStringLiteral("Pay To");
    QString payee;
    QString words;     // the amount in words stored with the check
    QString amount;    // the amount as its box shows it
    QString signature; // printed at the head of the signature line
};

// The signature line's text after its blanks: the signature, then dashes up
// to 200 characters, no more than dashesThatFit of them; a longer signature
// stands alone.
QString signatureLine(const QString& signature, int dashesThatFit = 200);

// Prints the check's fifteen lines from the printer's current position, in
// italic Arial placed by runs of blanks. The words are printed once, on the
// line of the amount.
void printCheckLines(const CheckTexts& check, print::Printer& p);

// The register's Print: the print dialog, then the check unless the person
// cancelled; the job is ended in every case. The printer's own print quality
// and orientation apply.
void PrintCheck(print::PrintDialog& dialog, const CheckTexts& check, print::Printer& p = print::printer());

} // namespace vh::payables
