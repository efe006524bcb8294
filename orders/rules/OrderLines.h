#pragma once
#include "common/text/Currency.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace vh::data {
class Connection;
class Recordset;
}

namespace vh::orders {

// A line as the person enters it in the product picker.
struct NewOrderLine {
    qint64 orderId = 0;
    qint64 productId = 0;
    double quantity = 0;
    double discount = 0; // percent
    // The discount was typed into the product's own discount: it is stored in
    // the product row as well, with the line.
    bool discountIsProducts = false;
};

// What entering a line stored.
struct EnteredLine {
    qint64 lineKey = 0;    // the line row's hidden key (rowid)
    double stockLeft = 0;  // the product's stock on hand after the line
    qint64 entryKey = 0;   // the line's EntryKey
};

// The line the person picked: its key and EntryKey (null for a line of an
// earlier build), and the order and product it showed with. The rowid alone
// is not enough: SQLite gives the rowid of a deleted last line to the next.
struct LineOnOrder {
    qint64 lineKey = 0;
    qint64 orderId = 0;
    qint64 productId = 0;
    QVariant entryKey = {};
};

// A catalogue price as a line stores it: to whole cents, half away from zero,
// as the picker shows it ("$12.35" for 12.3456); none for none.
std::optional<Currency> linePrice(std::optional<Currency> catalogue);

// The line on a row of lines read with their OrderID, ProductID, rowid as
// LineKey and EntryKey.
LineOnOrder lineOnOrder(const data::Recordset& lines, int row);

// What returning a line gave back.
struct ReturnedLine {
    qint64 productId = 0;
    double quantity = 0;
    double stockNow = 0;   // the product's stock on hand after the return
};

// The stock movements of order entry. Each call is one transaction on the
// connection: either everything it describes is stored or nothing is, and on
// failure lastError() says why in words a person can read (with the database's
// own reason where the database refused).
class OrderLines {
public:
    explicit OrderLines(data::Connection& connection) : m_db(connection) {}

    // Stores one line of the order with a snapshot of the product as it stands
    // now (name, the three prices, the three tax percents, and the stock left
    // after the line), and lowers the product's stock on hand by the quantity
    // (and sets the product's discount, when the line says it is the
    // product's). The prices are stored as the picker shows them, rounded to
    // whole cents (linePrice). Stock may go below zero. The order and the
    // product must exist, and the quantity and discount be within their
    // bounds (rules/LineBounds.h).
    bool enter(const NewOrderLine& line, EnteredLine* entered = nullptr);

    // Gives the line's quantity back to its product's stock on hand and deletes
    // exactly that line. Product and quantity are read from the stored line,
    // which must still be the picked one: under its key with its EntryKey, on
    // its order, for its product; otherwise nothing changes. A line whose product no longer
    // exists is kept, and nothing changes.
    bool giveBack(const LineOnOrder& line, ReturnedLine* returned = nullptr);

    QString lastError() const { return m_error; }

private:
    bool fail(const QString& message);
    // Writes a product's stock on hand, inside the caller's transaction, held
    // to the product's rules; false with lastError() saying why not.
    bool storeStock(qint64 productId, double stock);
    data::Connection& m_db;
    QString m_error;
};

} // namespace vh::orders
