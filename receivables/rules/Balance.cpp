#include "receivables/rules/Balance.h"

#include "common/data/SumGrid.h"

namespace vh::receivables {

Currency balanceOwed(const ReceivableAmounts& a)
{
    return a.allTotal + a.lateCharges - a.paidOnAccount - a.paid1 - a.paid2 - a.paid3;
}

CustomerBalances customerBalances(const data::Recordset& orders)
{
    return {data::SumGrid(orders, QStringLiteral("AllTotal")), data::SumGrid(orders, QStringLiteral("BalanceOwed"))};
}

} // namespace vh::receivables
