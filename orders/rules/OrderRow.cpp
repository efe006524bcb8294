#include "orders/rules/OrderRow.h"

#include <vector>

namespace vh::orders {
namespace {

struct Required {
    QString column;
    QString refusal;
};

// The required values, in the order Save tests them.
const std::vector<Required>& required()
{
    static const std::vector<Required> all{
        {QStringLiteral("ShipName"), QStringLiteral(" You must fill in the ship to name !")},
        {QStringLiteral("OrderDate"), QStringLiteral(" You must fill in the date of this order !")},
        {QStringLiteral("Freight"),
         QStringLiteral(" You must enter a freight amount. Enter $0.00 if there is no amount!")}};
    return all;
}

// Each check is a rule of its own column, in Save's order: an order an earlier
// build stored without a freight can still have its ship-to name changed.
bool registerChecks()
{
    for (const Required& r : required())
        data::addRowRule(QStringLiteral("Orders"), {r.column}, [&r](data::Connection&, const data::RowValues& row, qint64) {
            return data::isEmptyValue(row(r.column)) ? r.refusal : QString();
        });
    return true;
}

[[maybe_unused]] const bool registered = registerChecks();

} // namespace

QStringList orderRowColumns()
{
    QStringList columns;
    for (const Required& r : required())
        columns << r.column;
    return columns;
}

QString orderRowRefusal(const data::RowValues& row)
{
    for (const Required& r : required())
        if (data::isEmptyValue(row(r.column)))
            return r.refusal;
    return {};
}

} // namespace vh::orders
