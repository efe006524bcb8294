/*
 * Keeps the calculated columns of an Orders row in step with the columns they come from. Two store
 * rules do it: storeTaxTotal adds the three taxes into TaxTotal, and storeOrderTotal derives
 * AllTotal and Change. Both read the row, calculate at whole cents and pass only differing figures
 * to write, which updates the row and applies the store rules for the columns it changed. A new
 * tax thus reaches TaxTotal first and the order's total through it.
 */
#include "orders/rules/StoredTotals.h"

#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/data/StoreRules.h"
#include "common/text/Text.h"
#include "orders/rules/CheckoutTotals.h"

namespace vh::orders {
namespace {

// Has to stand above registered, whose initializer uses it: constants like these are set up in the
// order they are written in the file.
const QString kOrders = QStringLiteral("Orders");

// A stored amount at the whole cents it shows; none for none, out of range
// for what does not read as money.
std::optional<Currency> centsOf(const QVariant& stored)
{
    if (stored.isNull() || !stored.isValid())
        return std::nullopt;
    // An unreadable amount becomes out of range and not 0, so that it leads to a refusal and is
    // not silently left out of a sum.
    return text::toCurrency(stored).value_or(Currency::outOfRange()).roundedToCents();
}

// The stored amount without rounding, for comparing with a new figure. A stored 8.254 shows as
// 8.25 but differs from it, so it is rewritten as 8.25.
std::optional<Currency> exactOf(const QVariant& stored)
{
    if (stored.isNull() || !stored.isValid())
        return std::nullopt;
    return text::toCurrency(stored).value_or(Currency::outOfRange());
}

bool failed(QString* error, const QString& why)
{
    // error may be null. The constant false lets callers report and return in one expression.
    if (error)
        *error = why;
    return false;
}

// Opens read over the order's stored figures; false, with the database's
// description, when it cannot.
bool readOrder(data::Recordset& read, data::Connection& db, qint64 rowid, const QStringList& columns, QString* error)
{
    return data::openStoredRow(read, db, kOrders, columns, rowid) || failed(error, read.lastError());
}

QString notStored(const QString& figure)
{
    return text::outOfRangeMessage(QStringLiteral("The order's ") + figure, QStringLiteral("the order was not stored"));
}

// Writes the figures that differ from the stored ones, then runs the rules of
// what they are inputs to (the total, the balance owed) on the row.
bool write(data::Connection& db, qint64 rowid, const QList<std::pair<QString, QVariant>>& figures, QString* error)
{
    // This ends the chain of rules: when nothing differs, there is no update and no further rule
    // is run.
    if (figures.isEmpty())
        return true;
    QStringList set;
    QStringList columns;
    QVariantList values;
    for (const auto& [column, value] : figures) {
        set << column + QStringLiteral(" = ?");
        columns << column;
        values << value;
    }
    // The rowid goes last to match the WHERE. A single TaxTotal figure gives "UPDATE Orders SET
    // TaxTotal = ? WHERE rowid = ?" with two values.
    values << rowid;
    if (!db.exec(QStringLiteral("UPDATE Orders SET %1 WHERE rowid = ?").arg(set.join(QStringLiteral(", "))), values,
                 data::Operation::Update))
        return failed(error, db.lastError());
    return data::applyStoreRules(db, kOrders, rowid, error, &columns);
}

QVariant stored(const std::optional<Currency>& amount)
{
    return amount ? QVariant::fromValue(*amount) : QVariant();
}

// TaxTotal is written by the first rule and is an input of the second, which links them. AllTotal
// and Change are in neither list, so writing them does not call for these rules again.
const bool registered =
    data::addStoreRule(kOrders, &storeTaxTotal,
                       {QStringLiteral("SalesTaxState"), QStringLiteral("SalesTaxCity"), QStringLiteral("SalesTaxCounty")})
    && data::addStoreRule(kOrders, &storeOrderTotal,
                          {QStringLiteral("SubTotal"), QStringLiteral("TaxTotal"), QStringLiteral("Freight"),
                           QStringLiteral("AmountTendered")});

} // namespace

std::optional<Currency> taxTotalOf(std::optional<Currency> state, std::optional<Currency> city,
                                   std::optional<Currency> county)
{
    // Three missing taxes give no total, which is not the same as 0. If at least one is there, the
    // missing ones count as 0: a state tax of 5.00 alone gives 5.00.
    if (!state && !city && !county)
        return std::nullopt;
    return state.value_or(Currency()) + city.value_or(Currency()) + county.value_or(Currency());
}

bool storeTaxTotal(data::Connection& db, qint64 rowid, QString* error)
{
    data::Recordset read;
    if (!readOrder(read, db, rowid,
                   {QStringLiteral("SalesTaxState"), QStringLiteral("SalesTaxCity"), QStringLiteral("SalesTaxCounty"),
                    QStringLiteral("TaxTotal")},
                   error))
        return false;
    // A row that is no longer there leaves nothing to keep in step, and this counts as success.
    if (!read.hasCurrent())
        return true;
    // Each tax is rounded before adding, so the total matches the amounts shown: 1.004 and 1.004
    // give 2.00, although their exact sum would round to 2.01.
    const auto total = taxTotalOf(centsOf(read.value(0)), centsOf(read.value(1)), centsOf(read.value(2)));
    const auto now = exactOf(read.value(3));
    read.close();
    if (total && total->isOutOfRange())
        return failed(error, notStored(QStringLiteral("Tax")));
    // Two missing totals are equal as well. If the taxes were all cleared but a total is still
    // stored, they differ and TaxTotal is set to null.
    if (total == now)
        return true;
    return write(db, rowid, {{QStringLiteral("TaxTotal"), stored(total)}}, error);
}

bool storeOrderTotal(data::Connection& db, qint64 rowid, QString* error)
{
    data::Recordset read;
    if (!readOrder(read, db, rowid,
                   {QStringLiteral("SubTotal"), QStringLiteral("TaxTotal"), QStringLiteral("Freight"),
                    QStringLiteral("AmountTendered"), QStringLiteral("AllTotal"), QStringLiteral("Change")},
                   error))
        return false;
    if (!read.hasCurrent())
        return true;
    TotalFigures figures;
    figures.subTotal = centsOf(read.value(0));
    // Missing tax and freight count as 0, while a missing subtotal or tendered amount stays
    // missing, so orderTotal can tell it from 0.
    figures.taxTotal = centsOf(read.value(1)).value_or(Currency());
    figures.freight = centsOf(read.value(2)).value_or(Currency());
    figures.tendered = centsOf(read.value(3));
    // Without a subtotal the total stays as it is stored; the change follows
    // it as it shows.
    const auto storedTotal = exactOf(read.value(4));
    figures.storedTotal = centsOf(read.value(4));
    const auto storedChange = exactOf(read.value(5));
    read.close();
    QString figure;
    const auto total = orderTotal(figures, &figure);
    if (!total)
        return failed(error, notStored(figure));
    QList<std::pair<QString, QVariant>> changed;
    if (figures.subTotal && total->allTotal != storedTotal)
        changed.append({QStringLiteral("AllTotal"), stored(total->allTotal)});
    // When orderTotal gives no change, the stored Change is left as it is and not cleared.
    if (total->change && total->change != storedChange)
        changed.append({QStringLiteral("Change"), stored(total->change)});
    // Both figures go into one UPDATE, so the rules that follow see the new total and change
    // together.
    return write(db, rowid, changed, error);
}

} // namespace vh::orders
