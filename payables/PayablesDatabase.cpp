#include "payables/PayablesDatabase.h"

#include "common/text/Formats.h"
#include "common/text/Text.h"
#include "payables/rules/BillBalance.h"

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
    connect(grdDataGrid, &bind::DataGrid::afterColUpdate, this, [this] { rowAmountChanged(); });
    setSizeTwips(12000, 5000);
}

void PayablesDatabase::rowAmountChanged()
{
    data::Recordset* rs = adoPrimaryRS.get();
    if (!rs->hasCurrent())
        return;
    BillAmounts a;
    Currency* amounts[] = {&a.amountDue, &a.paid, &a.paid30, &a.paid60, &a.paid90};
    const char* columns[] = {"AmountDue", "Paid", "Paid30Days", "Paid60Days", "Paid90Days"};
    for (int i = 0; i < 5; ++i) {
        const QVariant v = rs->value(QLatin1String(columns[i]));
        const auto c = v.isNull() ? std::optional<Currency>(Currency()) : text::toCurrency(v);
        if (!c)
            return; // the row's own write reports the bad value
        *amounts[i] = *c;
    }
    const auto balance = billBalance(a);
    if (balance && text::toCurrency(rs->value(QStringLiteral("Balance"))) != balance)
        rs->setValue(QStringLiteral("Balance"), QVariant::fromValue(*balance));
}

VH_REGISTER_FORM(PayablesDatabase);

} // namespace vh::payables
