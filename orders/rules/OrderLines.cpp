/*
 * Moves stock between products and order lines. Entering a line copies the product's current
 * values into OrderDetails and lowers StartingQuantity; giving it back adds the stored quantity to
 * whatever the stock is by then and deletes the line. With a stock of 10, entering 4 leaves 6; if
 * other lines bring it down to 3, giving back the 4 makes 7. Both methods check first, write next
 * and fill the caller's result only after the commit, and their failures go through fail, which
 * rolls back.
 */
#include "orders/rules/OrderLines.h"

#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/data/SqlFunction.h"
#include "common/data/StoreRules.h"
#include "orders/rules/LineBounds.h"

namespace vh::orders {
namespace {

// The stock on hand moved by a quantity (negative: taken out), worked out
// exactly from the two numbers as they are stored (each its shortest written
// form: 120 − 1.23456 is 118.76544), none counting as 0. Nothing when the
// result does not fit.
std::optional<double> movedStock(const QVariant& stock, double quantity)
{
    // Decimal arithmetic keeps binary rounding out of the stock: 0.3 − 0.1 in doubles is
    // 0.19999999999999998, here it is 0.2. An empty stock lowered by 2.5 becomes −2.5.
    const auto from = stock.isNull() ? std::optional<Decimal>(Decimal()) : data::exactNumber(stock.toDouble());
    const auto by = data::exactNumber(quantity);
    if (!from || !by)
        return std::nullopt;
    const auto moved = from->plus(*by);
    return moved ? std::optional<double>(moved->toDouble()) : std::nullopt;
}

} // namespace

LineOnOrder lineOnOrder(const data::Recordset& lines, int row)
{
    const auto at = [&](const char* column) { return lines.valueAt(row, lines.columnIndex(QLatin1String(column))); };
    // EntryKey stays a QVariant so that a null remains null for giveBack's lookup; toLongLong
    // would turn it into 0, which matches no null key.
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
    // enter can fail before its begin, so there may be nothing to roll back. A transaction the
    // caller opened on this connection counts as well: after a failure the caller must not go on
    // as if it were still open.
    if (m_db.inTransaction())
        m_db.rollback();
    // Some callers pass m_error itself; assigning a QString to itself leaves it unchanged.
    m_error = message;
    return false;
}

bool OrderLines::enter(const NewOrderLine& line, EnteredLine* entered)
{
    m_error.clear();
    // The line's own rule first, on what it would store; the stored line is
    // held to it again below, as every write of a line is.
    const QString refusal = lineRowRefusal([&line](const QString& column) {
        // Columns other than these two read as empty, and the rule does not judge empty values.
        return column == QLatin1String("Quantity") ? QVariant(line.quantity)
               : column == QLatin1String("Discount") ? QVariant(line.discount)
                                                      : QVariant();
    });
    if (!refusal.isEmpty())
        return fail(refusal);
    if (!m_db.begin())
        return fail(m_db.lastError());
    const auto order = m_db.scalar(QStringLiteral("SELECT 1 FROM Orders WHERE OrderID = ?"), {line.orderId});
    // No result means the query failed; a result holding an invalid value means that no such order
    // was found. The two get different messages.
    if (!order)
        return fail(m_db.lastError());
    if (!order->isValid())
        return fail(QStringLiteral("Order %1 no longer exists; the line was not added.").arg(line.orderId));
    // The snapshot is taken from the product row inside the transaction, so it is
    // the stock the lowering below starts from; its prices as the picker shows them.
    data::Statement prices(m_db, QStringLiteral("SELECT UnitPrice, SalesPrice, WholesalePrice, StartingQuantity "
                                                "FROM Products WHERE ProductID = ?"));
    if (!prices.isValid() || !prices.bind({line.productId}))
        return fail(m_db.lastError());
    if (!prices.next())
        return fail(prices.failed() ? m_db.lastError()
                                    : QStringLiteral("Product %1 no longer exists; the line was not added.")
                                          .arg(line.productId));
    QVariantList shown;
    // Columns 0 to 2 hold the prices as raw integers. Each is rounded to cents before it is
    // stored, and a missing price stays null and does not become 0.
    for (int i = 0; i < 3; ++i) {
        const auto price = linePrice(prices.isNull(i) ? std::nullopt
                                                      : std::optional<Currency>(Currency::fromRaw(prices.integer(i))));
        shown << (price ? QVariant::fromValue(*price) : QVariant());
    }
    // The quantity is negated to take it out: stock 5 and quantity 8 give −3, which is accepted.
    // The stock is read before the reset, which gives up the row.
    const auto left = movedStock(prices.value(3), -line.quantity);
    prices.reset();
    if (!left)
        return fail(QStringLiteral("The stock left of product %1 cannot be worked out; the line was not added.")
                        .arg(line.productId));
    // The name and tax percents are copied by the database, the rest is bound in the order of the
    // question marks, with the product's key last for the WHERE. random() gives the line an
    // EntryKey that tells it from a later line reusing its rowid.
    if (!m_db.exec(QStringLiteral(
                       "INSERT INTO OrderDetails (OrderID, ProductID, ProductName, Quantity, UnitPrice, SalesPrice, "
                       "WholesalePrice, Discount, SalesTaxPercent, SalesTaxCityPercent, SalesTaxCountyPercent, "
                       "UnitsInStock, EntryKey) "
                       "SELECT ?, ProductID, ProductName, ?, ?, ?, ?, ?, SalesTaxPercent, "
                       "SalesTaxCityPercent, SalesTaxCountyPercent, ?, random() FROM Products WHERE ProductID = ?"),
                   {line.orderId, line.quantity, shown[0], shown[1], shown[2], line.discount, *left, line.productId},
                   data::Operation::Insert))
        return fail(m_db.lastError());
    // An INSERT from a SELECT that finds no product succeeds without adding a row, so only the
    // count shows it.
    if (m_db.changes() == 0)
        return fail(QStringLiteral("Product %1 no longer exists; the line was not added.").arg(line.productId));
    // Taken before the store rules run, since another insert on this connection would change it.
    const qint64 key = m_db.lastInsertRowId();
    QString refused;
    if (!data::applyStoreRules(m_db, QStringLiteral("OrderDetails"), key, &refused))
        return fail(refused);
    // The product gets the same figure the line has just recorded as UnitsInStock.
    if (!storeStock(line.productId, *left))
        return fail(m_error);
    if (line.discountIsProducts) {
        const QStringList discount{QStringLiteral("Discount")};
        if (!m_db.exec(QStringLiteral("UPDATE Products SET Discount = ? WHERE ProductID = ?"),
                       {line.discount, line.productId}, data::Operation::Update))
            return fail(m_db.lastError());
        if (!data::applyStoreRules(m_db, QStringLiteral("Products"), line.productId, &refused, &discount))
            return fail(refused);
    }
    EnteredLine stored;
    if (entered) {
        // Read back from the row because random() chose the EntryKey inside the database and the
        // store rules have run since the insert. The statement goes out of scope before the
        // commit.
        data::Statement read(m_db, QStringLiteral("SELECT UnitsInStock, EntryKey FROM OrderDetails WHERE rowid = ?"));
        if (!read.isValid() || !read.bind({key}) || !read.next())
            return fail(m_db.lastError());
        stored = {key, read.value(0).toDouble(), read.value(1).toLongLong()};
    }
    if (!m_db.commit())
        return fail(m_db.lastError());
    // Filled only after the commit, so a failed call leaves the caller's struct untouched.
    if (entered)
        *entered = stored;
    return true;
}

// Failure only sets m_error here and does not roll back; the caller has to pass it on through
// fail, as enter and giveBack do.
bool OrderLines::storeStock(qint64 productId, double stock)
{
    // The product's key is its rowid; its rules see the stock changed.
    const QStringList changed{QStringLiteral("StartingQuantity")};
    if (!m_db.exec(QStringLiteral("UPDATE Products SET StartingQuantity = ? WHERE ProductID = ?"), {stock, productId},
                   data::Operation::Update)) {
        m_error = m_db.lastError();
        return false;
    }
    return data::applyStoreRules(m_db, QStringLiteral("Products"), productId, &m_error, &changed);
}

bool OrderLines::giveBack(const LineOnOrder& line, ReturnedLine* returned)
{
    m_error.clear();
    const qint64 lineKey = line.lineKey;
    if (!m_db.begin())
        return fail(m_db.lastError());
    // IS, unlike =, also matches a null EntryKey. The LEFT JOIN keeps a line whose product is
    // gone, and the fourth column tells that case from a product whose stock is merely null. An
    // empty quantity counts as 0, so such a line can still be deleted.
    data::Statement read(m_db, QStringLiteral("SELECT d.ProductID, COALESCE(d.Quantity, 0), p.StartingQuantity, "
                                              "p.ProductID IS NOT NULL FROM OrderDetails d "
                                              "LEFT JOIN Products p ON p.ProductID = d.ProductID "
                                              "WHERE d.rowid = ? AND d.EntryKey IS ? AND d.OrderID = ? "
                                              "AND d.ProductID = ?"));
    if (!read.isValid() || !read.bind({lineKey, line.entryKey, line.orderId, line.productId}))
        return fail(m_db.lastError());
    if (!read.next())
        return fail(read.failed() ? m_db.lastError()
                                  : QStringLiteral("This line is no longer on the order; nothing was given back."));
    ReturnedLine r;
    r.productId = read.value(0).toLongLong();
    r.quantity = read.value(1).toDouble();
    const QVariant stock = read.value(2);
    const bool productExists = read.value(3).toBool();
    read.reset();
    if (!productExists)
        return fail(QStringLiteral("Product %1 no longer exists, so it cannot be placed back in inventory; the line "
                                   "was kept.")
                        .arg(r.productId));
    // Starts from the product's present stock, not from the line's UnitsInStock, so that movements
    // made since the line was entered are kept.
    const auto back = movedStock(stock, r.quantity);
    if (!back)
        return fail(QStringLiteral("The stock of product %1 cannot be worked out; the line was kept.").arg(r.productId));
    if (!storeStock(r.productId, *back))
        return fail(m_error);
    // The rowid is enough here: the SELECT above matched the line's other keys within this same
    // transaction.
    if (!m_db.exec(QStringLiteral("DELETE FROM OrderDetails WHERE rowid = ?"), {lineKey}, data::Operation::Delete))
        return fail(m_db.lastError());
    r.stockNow = *back;
    if (!m_db.commit())
        return fail(m_db.lastError());
    if (returned)
        *returned = r;
    return true;
}

} // namespace vh::orders
