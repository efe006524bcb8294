/*
 * Builds the layout of the ledger report: a title, a page header and a detail block that is
 * repeated for the ledger rows. The text boxes name the columns they show, so the rows given to
 * the report must carry those columns. The four amounts also take the money format.
 */
#include "ledger/LedgerReport.h"

#include "common/text/Formats.h"

namespace vh::ledger {

using namespace vh::report;

ReportDesign LedgerReport()
{
    ReportDesign d;
    d.name = QStringLiteral("LedgerReport");
    d.title = QStringLiteral("Business Ledger Report");
    d.font = FontSpec{QStringLiteral("Arial"), 8.25, true};

    d.reportHeader.height = 528;
    d.reportHeader.controls = {
        label("Label21", 2304, 144, 2295, 330, "Business Ledger").withFont(12, true),
    };

    // The texts %p, %P and %D are placeholders for the page number, the page count and the date.
    d.pageHeader.height = 915;
    d.pageHeader.controls = {
        label("Label18", 144, 288, 720, 240, "PG"),
        label("Label15", 1008, 288, 1440, 240, "%p"),
        label("Label20", 2592, 288, 540, 240, "Date"),
        label("Label17", 3168, 288, 3600, 240, "%D"),
        label("Label19", 144, 576, 864, 240, "Total PGs"),
        label("Label16", 1008, 576, 1440, 240, "%P"),
    };

    const QString money = text::formats::money;
    // The closing line lies at 4752, which leaves 150 below it before the next entry.
    d.detail.height = 4902;
    // The numbers are left, top, width and height within the block. The top two rows hold two
    // pairs side by side: the ProductID box runs from 1728 to 3168, just where the PaymentID label
    // starts, so it cannot grow alone. Further down, the description box ends at 1296 + 720 =
    // 2016, above the next row at 2160.
    d.detail.controls = {
        label("Label1", 288, 0, 1400, 240, "AccountID:"),
        textBox("txtAccountID", 1728, 0, 1152, 240, "AccountID"),
        label("Label2", 3168, 0, 1560, 240, "TransactionID:"),
        textBox("txtTransactionID", 4752, 0, 1872, 240, "TransactionID"),
        label("Label3", 288, 288, 1400, 240, "ProductID:"),
        textBox("txtProductID", 1728, 288, 1440, 240, "ProductID"),
        label("Label4", 3168, 288, 1560, 240, "PaymentID:"),
        textBox("txtPaymentID", 4752, 288, 1875, 240, "PaymentID"),
        label("Label5", 288, 720, 2280, 240, "TransactionNumber:"),
        textBox("txtTransactionNumber", 2592, 720, 2160, 240, "TransactionNumber"),
        label("Label6", 288, 1008, 2280, 240, "TransactionDate:"),
        textBox("txtTransactionDate", 2592, 1008, 2160, 240, "TransactionDate"),
        label("Label7", 288, 1296, 2280, 240, "TransactionDescription:"),
        textBox("txtTransactionDescription", 2592, 1296, 4032, 720, "TransactionDescription"),
        label("Label8", 288, 2160, 2280, 240, "TransactionAmountNeg:"),
        textBox("txtTransactionAmountNeg", 2592, 2160, 3750, 240, "TransactionAmountNeg", money),
        label("Label9", 288, 2592, 2280, 240, "TransactionAmount:"),
        textBox("txtTransactionAmount", 2592, 2592, 3750, 240, "TransactionAmount", money),
        label("Label10", 288, 2880, 2280, 240, "WithdrawalAmount:"),
        textBox("txtWithdrawalAmount", 2592, 2880, 3750, 240, "WithdrawalAmount", money),
        label("Label11", 288, 3168, 2280, 240, "DepositAmount:"),
        textBox("txtDepositAmount", 2592, 3168, 3750, 240, "DepositAmount", money),
        label("Label12", 288, 3456, 2280, 240, "AccountType:"),
        textBox("txtAccountType", 2592, 3456, 3750, 240, "AccountType"),
        label("Label13", 288, 3744, 2280, 240, "Notes:"),
        textBox("txtNotes", 2592, 3744, 3750, 855, "Notes"),
        line("Line1", 144, 4752, 6480, 0),
    };
    // Page footer: empty.
    d.reportFooter.height = 360;
    return d;
}

} // namespace vh::ledger
