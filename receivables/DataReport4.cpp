/*
 * Lays out an invoice per order and adds up the balances at the end. The page header carries the
 * page numbers and the title, the detail band holds one order's invoice, and the report footer
 * prints a single total after the last one. Columns are bound by name, and the control names do
 * not always match them: txtDatePaid prints OrderDate and txtCustomerName prints ShipName.
 */
#include "receivables/DataReport4.h"

#include "common/report/ReportLayout.h"
#include "receivables/parts/SalesReportStyle.h"

namespace vh::receivables {

using namespace vh::report;
using namespace vh::receivables::salesreport;

ReportDesign DataReport4()
{
    // These two fonts serve several bands, so a size change here reaches the controls that name
    // them. Controls without withFont(), such as the 30, 60 and 90 headings, are left to
    // boldByDefault().
    const FontSpec bold = arial(9.75);
    const FontSpec boldItalic = arial(9.75, true, true);

    ReportDesign d;
    d.name = QStringLiteral("DataReport4");
    d.title = QStringLiteral("Customer Invoice");
    // The thank-you line is the widest control, reaching 7632 from the left edge, and needs this
    // width.
    d.reportWidth = 7710;

    // Report header: default height, empty.

    d.pageHeader.height = 672;
    // The first four labels form one line, fixed texts alternating with values: the page number
    // after "Page #", the page count after "Total Pages".
    d.pageHeader.controls = {
        label("Label19", 0, 0, 1440, 240, "Page #").colored(kDarkGreen),
        label("Label3", 1584, 0, 1440, 240, "%p").colored(kDarkGreen),
        label("Label20", 3024, 0, 1440, 240, "Total Pages").colored(kDarkGreen),
        label("Label4", 4608, 0, 1440, 285, "%P").colored(kDarkGreen),
        label("Label21", 2304, 288, 2010, 240, "Invoice On Account").withFont(boldItalic),
    };

    // The Memo box starts at 4176 and is 1716 high, ending at 5892, so an added line or a taller
    // box needs a larger value here.
    d.detail.height = 5895;
    // Without the break, the next order could follow on the same page.
    d.detail.pageBreakAfter = true;
    // In the payment grid the second number picks the row: 1584 headings, 1872 amounts, 2160
    // dates. The vertical lines run 870 down from 1584 to 2454, just past the top of the late
    // charges row at 2448. Paid1 and Date1 stand under 30, Paid2 and Date2 under 60, Paid3 and
    // Date3 under 90.
    d.detail.controls = {
        shape("Shape2", 0, 0, 6765, 240).filled(kPeach).bordered(kPeach),
        label("Label18", 0, 0, 1584, 240, "CustomerID:").withFont(bold),
        shape("Shape1", 0, 0, 6768, 576),
        textBox("txtCustomerID", 1728, 0, 2304, 240, "CustomerID").withFont(bold),
        label("Label28", 4176, 0, 1152, 240, "Order ID:").withFont(bold),
        textBox("Text2", 5328, 0, 1440, 240, "OrderID").withFont(bold),
        shape("Shape3", 0, 288, 6765, 240).filled(kPeach).bordered(kPeach),
        label("Label10", 0, 288, 1584, 240, "CustomerName:").withFont(bold),
        textBox("txtCustomerName", 1728, 288, 5040, 240, "ShipName").withFont(bold),
        label("Label1", 0, 720, 7632, 300,
              "Thank you for your prompt attention to this bill. Please remit your payment now.")
            .withFont(boldItalic)
            .colored(kDarkGreen),
        shape("Shape4", 0, 1008, 6765, 240).filled(kPeach).bordered(kPeach),
        label("Label12", 0, 1008, 2010, 240, "Date Invoiced:").withFont(bold),
        textBox("txtDatePaid", 2160, 1008, 3315, 240, "OrderDate", "M/dd/yy").withFont(bold),
        // The payments on account: a small grid of the 30, 60 and 90 day columns.
        label("Label6", 0, 1584, 2010, 240, "Billing Cycle:").withFont(bold).bordered(kGrey),
        line("Line6", 2016, 1584, 0, 870),
        label("Label26", 2160, 1584, 435, 240, "30"),
        line("Line4", 3168, 1584, 0, 870),
        label("Label25", 3312, 1584, 435, 240, "60"),
        line("Line5", 4464, 1584, 0, 870),
        label("Label27", 4608, 1584, 435, 240, "90"),
        label("Label2", 0, 1872, 2010, 240, "Amount Paid:").withFont(bold).bordered(kGrey),
        line("Line2", 0, 1872, 5760, 0),
        textBox("Text5", 2160, 1872, 1005, 240, "Paid1", kMoney),
        textBox("Text7", 3312, 1872, 1005, 240, "Paid2", kMoney),
        textBox("Text6", 4608, 1872, 1155, 240, "Paid3", kMoney),
        label("Label13", 0, 2160, 2010, 240, "Dates Paid:").withFont(bold).bordered(kGrey),
        line("Line3", 0, 2160, 5760, 0),
        textBox("Text8", 2160, 2160, 1005, 240, "Date1", "MM/dd/yy"),
        textBox("Text9", 3312, 2160, 1005, 240, "Date2", "M/dd/yy"),
        textBox("Text10", 4608, 2160, 1155, 240, "Date3", "M/dd/yy"),
        label("Label15", 0, 2448, 2010, 240, "Late /Other Charges:").withFont(bold).bordered(kGrey),
        textBox("txtLateCharges", 2160, 2448, 3315, 240, "LateCharges", kMoney).withFont(bold).bordered(kGrey),
        label("Label23", 0, 3024, 2010, 240, "Order Totals:").withFont(bold).bordered(kGrey),
        textBox("txtTotals", 2160, 3024, 3315, 240, "AllTotal", kMoney).withFont(bold).bordered(kGrey),
        label("Label17", 0, 3312, 2010, 285, "DownPayment:").withFont(boldItalic).bordered(kGrey),
        textBox("txtPaidOnAccount", 2160, 3312, 4608, 285, "PaidOnAccount", kMoney)
            .withFont(boldItalic)
            .bordered(kGrey),
        shape("Shape5", 0, 3744, 6768, 288).filled(kPeach).bordered(kPeach),
        label("Label16", 0, 3744, 2010, 285, "BalanceOwed:").withFont(boldItalic).colored(kRed),
        line("Line1", 0, 3744, 6768, 0),
        textBox("txtBalanceOwed", 2160, 3744, 4608, 285, "BalanceOwed", kMoney).withFont(boldItalic).colored(kRed),
        textBox("Text11", 0, 4176, 6045, 1716, "Memo").withFont(boldItalic),
    };

    d.pageFooter.height = 15;

    d.reportFooter.height = 390;
    // The sum runs over the rows the report is fed: balances of 100.00, 0.00 and 50.50 give
    // 150.50. The query therefore decides whose balance this is.
    d.reportFooter.controls = {
        shape("Shape6", 0, 0, 6912, 240).filled(kPeach).bordered(kPeach),
        label("Label5", 0, 0, 3312, 285, "Customer Balance on all orders").withFont(bold),
        sumFunction("Function1", 3312, 0, 3600, 288, "BalanceOwed", kMoney).withFont(bold).colored(kRed),
    };
    boldByDefault(d);
    return d;
}

} // namespace vh::receivables
