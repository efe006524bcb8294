#include "payables/PayablesDatabase.h"

#include "common/text/Formats.h"

namespace vh::payables {
namespace {

// The aliases that begin with a digit are quoted for the database; the grid's
// captions are the bare names.
const QString kQuery = QStringLiteral(
    "select BusinessID,Name,Address,City,State,Zip,Phone,SupplierID,AmountDue,Balance,Date,Date1 as \"30Days\","
    "Date2 as \"60Days\",Date3 as \"90Days\",Due,InvoiceNumber,Paid,Paid1 as Paid30Days,Paid2 as Paid60Days,"
    "Paid3 as Paid90Days from Supplier");
const char* const kMoney[] = {"AmountDue", "Balance", "Paid", "Paid30Days", "Paid60Days", "Paid90Days"};

} // namespace

PayablesDatabase::PayablesDatabase()
{
    setWindowTitle(QStringLiteral("Payables Database"));
    setQuery(kQuery);
    showGridOnly(QColor(209, 215, 243));
    setGridCaption(QStringLiteral("Payables Database"));
    bind::ColumnSpecs columns;
    for (const char* c : kMoney)
        columns.push_back({.name = QLatin1String(c), .format = text::formats::currency});
    grdDataGrid->setColumns(columns);
    setSizeTwips(12000, 5000);
}

VH_REGISTER_FORM(PayablesDatabase);

} // namespace vh::payables
