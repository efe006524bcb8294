#pragma once
#include "common/data/Recordset.h"
#include "common/text/Currency.h"
#include "common/text/Decimal.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace vh::data {
class Connection;
}

// Stock quantities and the value of what is held, in exact arithmetic: the
// windows read their boxes once and show what these return.
namespace vh::customers {

// The stock on hand after a restock: the stock now plus the quantity added.
// Nothing when the sum does not fit.
std::optional<Decimal> restocked(Decimal onHand, Decimal added);

// A product's units in stock: the units in one package times the packages.
// Nothing when the product does not fit.
std::optional<Decimal> unitsInStock(Decimal unitsPerPackage, Decimal packages);

// A quantity as a box shows it: a plain decimal without trailing zeros
// ("12.5", "-2", "0").
QString quantityText(Decimal quantity);

// An inventory item's value: quantity × price, to whole cents half away from
// zero. Nothing when either is missing or the value does not fit in money.
std::optional<Currency> itemValue(std::optional<Decimal> quantity, std::optional<Currency> price);

// A quantity in whole 1/10000 units, to four decimals half away from zero:
// what QuantityUnits(Quantity) gives. Nothing when there is no quantity or it
// does not fit.
std::optional<qint64> quantityUnits(std::optional<Decimal> quantity);

// The two inventory totals as the SQL sums over every item give them:
// SUM(ItemValue(Quantity, Price)) in money's stored form and
// SUM(QuantityUnits(Quantity)); each an invalid QVariant (NULL) when no item
// adds to it.
struct InventoryTotals {
    QVariant value;
    QVariant quantityUnits;
};
// The totals worked out from item rows already read (the columns Quantity and
// Totals = ItemValue(Quantity, Price), as the rows were read): the same
// figures as the sums, without reading the table again. Nothing when the rows
// lack those columns or a sum overflows, where the SQL sum fails.
std::optional<InventoryTotals> inventoryTotals(const data::Recordset& items);

// The same totals worked out as the items are read: set as the item list's
// row watcher before it reads, asked after. They are the sums of the rows as
// read; once the list's rows are no longer those (rows added, written, taken
// out, read again, or with pending changes), or a cell was not one the sums
// take, inventoryTotals over the rows as they are.
class InventoryTotalsAsRead : public data::Recordset::FiguresAsRead {
public:
    void readBegins(const data::Recordset& items) override;
    void rowRead(const data::StoredCell* cells) override;
    std::optional<InventoryTotals> totals(const data::Recordset& items) const;

    // SQL's SUM over whole numbers: NULL over none; an overflow on the way
    // fails the whole sum, even when later terms would bring it back.
    class WholeSum {
    public:
        void add(qint64 term)
        {
            m_any = true;
            m_overflow = m_overflow || __builtin_add_overflow(m_sum, term, &m_sum);
        }
        bool overflowed() const { return m_overflow; }
        QVariant result() const { return m_any ? QVariant(qlonglong(m_sum)) : QVariant(); }

    private:
        qint64 m_sum = 0;
        bool m_any = false;
        bool m_overflow = false;
    };

private:
    int m_quantity = -1;
    int m_value = -1;
    WholeSum m_values;
    WholeSum m_units;
};

// The functions the inventory's queries call, defined on a connection before
// its queries are prepared: ItemValue(Quantity, Price) gives itemValue in
// money's stored form (NULL when there is none), and QuantityUnits(Quantity)
// the quantity in 1/10000 units as a whole number, so that a SUM of them is
// exact (the total quantity is that sum / 10000).
bool registerInventoryFunctions(data::Connection& db);

} // namespace vh::customers
