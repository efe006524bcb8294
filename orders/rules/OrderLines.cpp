#include "orders/rules/OrderLines.h"

#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "orders/rules/LineBounds.h"

namespace vh::orders {

LineOnOrder lineOnOrder(const data::Recordset& lines, int row)
{
    const auto at = [&](const char* column) { return lines.valueAt(row, lines.columnIndex(QLatin1String(column))); };
    return {at("LineKey").toLongLong(), at("OrderID").toLongLong(), at("ProductID").toLongLong(), at("EntryKey")};
}

std::optional<Currency> linePrice(std::optional<Currency> catalogue)
{
    if (!catalogue)
        return std::nullopt;
    return catalogue->roundedToCents();
}

bool OrderLines::fail(const QString& message)
{
    if (m_db.inTransaction())
        m_db.rollback();
    m_error = message;
    return false;
}

bool OrderLines::enter(const NewOrderLine& line, EnteredLine* entered)
{
    m_error.clear();
    if (const auto why = quantityRefusal(line.quantity))
        return fail(*why);
    if (const auto why = discountRefusal(line.discount))
        return fail(*why);
    if (!m_db.begin())
        return fail(m_db.lastError());
    const auto order = m_db.scalar(QStringLiteral("SELECT 1 FROM Orders WHERE OrderID = ?"), {line.orderId});
    if (!order)
        return fail(m_db.lastError());
    if (!order->isValid())
        return fail(QStringLiteral("Order %1 no longer exists; the line was not added.").arg(line.orderId));
    // The snapshot is taken from the product row inside the transaction, so it is
    // the stock the lowering below starts from; its prices as the picker shows them.
    data::Statement prices(m_db, QStringLiteral("SELECT UnitPrice, SalesPrice, WholesalePrice FROM Products "
                                                "WHERE ProductID = ?"));
    if (!prices.isValid() || !prices.bind({line.productId}))
        return fail(m_db.lastError());
    if (!prices.next())
        return fail(prices.failed() ? m_db.lastError()
                                    : QStringLiteral("Product %1 no longer exists; the line was not added.")
                                          .arg(line.productId));
    QVariantList shown;
    for (int i = 0; i < 3; ++i) {
        const auto price = linePrice(prices.isNull(i) ? std::nullopt
                                                      : std::optional<Currency>(Currency::fromRaw(prices.integer(i))));
        shown << (price ? QVariant::fromValue(*price) : QVariant());
    }
    prices.reset();
    if (!m_db.exec(QStringLiteral(
                       "INSERT INTO OrderDetails (OrderID, ProductID, ProductName, Quantity, UnitPrice, SalesPrice, "
                       "WholesalePrice, Discount, SalesTaxPercent, SalesTaxCityPercent, SalesTaxCountyPercent, "
                       "UnitsInStock, EntryKey) "
                       "SELECT ?, ProductID, ProductName, ?, ?, ?, ?, ?, SalesTaxPercent, "
                       "SalesTaxCityPercent, SalesTaxCountyPercent, ROUND(COALESCE(StartingQuantity, 0) - ?, 4), "
                       "random() FROM Products WHERE ProductID = ?"),
                   {line.orderId, line.quantity, shown[0], shown[1], shown[2], line.discount, line.quantity,
                    line.productId},
                   data::Operation::Insert))
        return fail(m_db.lastError());
    if (m_db.changes() == 0)
        return fail(QStringLiteral("Product %1 no longer exists; the line was not added.").arg(line.productId));
    const qint64 key = m_db.lastInsertRowId();
    if (!m_db.exec(QStringLiteral("UPDATE Products SET StartingQuantity = ROUND(COALESCE(StartingQuantity, 0) - ?, 4) "
                                  "WHERE ProductID = ?"),
                   {line.quantity, line.productId}, data::Operation::Update))
        return fail(m_db.lastError());
    if (line.discountIsProducts
        && !m_db.exec(QStringLiteral("UPDATE Products SET Discount = ? WHERE ProductID = ?"),
                      {line.discount, line.productId}, data::Operation::Update))
        return fail(m_db.lastError());
    EnteredLine stored;
    if (entered) {
        data::Statement read(m_db, QStringLiteral("SELECT UnitsInStock, EntryKey FROM OrderDetails WHERE rowid = ?"));
        if (!read.isValid() || !read.bind({key}) || !read.next())
            return fail(m_db.lastError());
        stored = {key, read.value(0).toDouble(), read.value(1).toLongLong()};
    }
    if (!m_db.commit())
        return fail(m_db.lastError());
    if (entered)
        *entered = stored;
    return true;
}

bool OrderLines::giveBack(const LineOnOrder& line, ReturnedLine* returned)
{
    m_error.clear();
    const qint64 lineKey = line.lineKey;
    if (!m_db.begin())
        return fail(m_db.lastError());
    data::Statement read(m_db, QStringLiteral("SELECT ProductID, COALESCE(Quantity, 0) FROM OrderDetails "
                                              "WHERE rowid = ? AND EntryKey IS ? AND OrderID = ? AND ProductID = ?"));
    if (!read.isValid() || !read.bind({lineKey, line.entryKey, line.orderId, line.productId}))
        return fail(m_db.lastError());
    if (!read.next())
        return fail(read.failed() ? m_db.lastError()
                                  : QStringLiteral("This line is no longer on the order; nothing was given back."));
    ReturnedLine r;
    r.productId = read.value(0).toLongLong();
    r.quantity = read.value(1).toDouble();
    read.reset();
    if (!m_db.exec(QStringLiteral("UPDATE Products SET StartingQuantity = ROUND(COALESCE(StartingQuantity, 0) + ?, 4) "
                                  "WHERE ProductID = ?"),
                   {r.quantity, r.productId}, data::Operation::Update))
        return fail(m_db.lastError());
    if (m_db.changes() == 0)
        return fail(QStringLiteral("Product %1 no longer exists, so it cannot be placed back in inventory; the line "
                                   "was kept.")
                        .arg(r.productId));
    if (!m_db.exec(QStringLiteral("DELETE FROM OrderDetails WHERE rowid = ?"), {lineKey}, data::Operation::Delete))
        return fail(m_db.lastError());
    if (returned) {
        const auto now = m_db.scalar(QStringLiteral("SELECT StartingQuantity FROM Products WHERE ProductID = ?"),
                                     {r.productId});
        if (!now)
            return fail(m_db.lastError());
        r.stockNow = now->toDouble();
    }
    if (!m_db.commit())
        return fail(m_db.lastError());
    if (returned)
        *returned = r;
    return true;
}

} // namespace vh::orders
