/*
 * Runs one deletion as a fixed sequence in which giveBack has to come before checkoutInput,
 * because the totals are read from the lines still in the database. A failing step leaves through
 * the local fail, and deleted turns true only after the commit.
 */
#include "orders/rules/DeleteLine.h"

#include "common/data/Connection.h"
#include "common/text/Text.h"

namespace vh::orders {

LineDeletion deleteLine(data::Connection& db, const LineOnOrder& line, const std::optional<OrderFigures>& figures,
                        const StoreOrder& storeOrder)
{
    LineDeletion result;
    const auto fail = [&](const QString& error) {
        // OrderLines rolls back on its own failures, so the transaction may already be over when
        // giveBack's error arrives here.
        if (db.inTransaction())
            db.rollback();
        result.error = error;
        return result;
    };
    if (!db.begin())
        return fail(db.lastError());
    OrderLines service(db);
    if (!service.giveBack(line))
        return fail(service.lastError());
    std::optional<CheckoutTotals> totals;
    if (figures) {
        // The lines as they are stored now, without the one given back.
        QString error;
        const auto in = checkoutInput(db, line.orderId, *figures, &error);
        if (in) {
            QString figure;
            totals = computeCheckout(*in, &figure);
            if (!totals)
                error = text::outOfRangeMessage(QStringLiteral("The ") + figure,
                                                QStringLiteral("the order's totals were not worked out and the order "
                                                               "is not stored with them"));
        }
        if (!totals) {
            result.totalsRefusal = error;
            return fail(QStringLiteral("The line was not deleted."));
        }
    }
    QString error;
    // totals is empty here only when no figures were given; a calculation that failed has already
    // returned above.
    if (!storeOrder(totals, &error))
        return fail(error);
    if (!db.commit())
        return fail(db.lastError());
    result.deleted = true;
    return result;
}

} // namespace vh::orders
