/*
 * Walks the Customers window forward from its current customer until the orders grid has rows,
 * then selects a cell in the first row.
 */
#include "support/PickAnOrder.h"

#include "customers/Customers.h"
#include "support/TestEnv.h"

#include <QAbstractItemView>

namespace vh::test {

bool pickAnOrder()
{
    auto& customers = Forms::show<customers::Customers>();
    settle();
    QAbstractItemView* orders = customers.grdDataGrid;
    // Gives up after 50 moves or at the end of the customers.
    for (int i = 0; i < 50 && orders->model()->rowCount() == 0 && !customers.adoPrimaryRS->eof(); ++i) {
        customers.moveNext();
        settle();
    }
    if (orders->model()->rowCount() == 0)
        return false;
    orders->setCurrentIndex(orders->model()->index(0, 4));
    settle();
    return !customers.CurrentOrderSelection().isEmpty();
}

} // namespace vh::test
