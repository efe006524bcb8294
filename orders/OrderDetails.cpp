/*
 * Keeps one pending order line in bound boxes and hands it to the order-line service when Save is
 * pressed. Loading starts the first line; saveLine takes the selected order, checks the boxes,
 * moves them into the recordset and passes the values on. On success the pending row is dropped
 * and a fresh one started; on failure it stays, and Dialog1 shows the reason. Dialog1's OK then
 * calls clearFailedLine.
 */
#include "orders/OrderDetails.h"

#include "common/text/Formats.h"
#include "common/text/Text.h"
#include "customers/Customers.h"
#include "orders/Dialog1.h"
#include "orders/Dialog3.h"

namespace vh::orders {

OrderDetails::OrderDetails() : Txtfields(txtFields)
{
    setWindowTitle(QStringLiteral("THIS SCREEN IS INVISIBLE"));
    setQuery(QStringLiteral("select * from OrderDetails"));
    // The box numbers skip 9 and 10, so address the boxes through the Box names and do not count
    // through them.
    addFields({
        {.index = OrderID, .column = QStringLiteral("OrderID"), .caption = QStringLiteral("OrderID:")},
        {.index = ProductID, .column = QStringLiteral("ProductID"), .caption = QStringLiteral("ProductID:")},
        {.index = Quantity, .column = QStringLiteral("Quantity"), .caption = QStringLiteral("Quantity:")},
        {.index = UnitPrice, .column = QStringLiteral("UnitPrice"), .caption = QStringLiteral("UnitPrice:")},
        {.index = Discount, .column = QStringLiteral("Discount"), .caption = QStringLiteral("Discount:"),
         .format = QStringLiteral("0")},
        {.index = SalesPrice, .column = QStringLiteral("SalesPrice"), .caption = QStringLiteral("SalesPrice:"),
         .format = text::formats::money},
        {.index = SalesTaxPercent, .column = QStringLiteral("SalesTaxPercent"), .caption = QStringLiteral("SalesTaxPercent:"),
         .format = QStringLiteral("0")},
        {.index = ProductName, .column = QStringLiteral("ProductName"), .caption = QStringLiteral("ProductName:")},
        {.index = UnitsInStock, .column = QStringLiteral("UnitsInStock"), .caption = QStringLiteral("UnitsInStock:"),
         .format = QStringLiteral("0")},
        {.index = SalesTaxCityPercent, .column = QStringLiteral("SalesTaxCityPercent"),
         .caption = QStringLiteral("SalesTaxCityPercent:"), .format = QStringLiteral("0")},
        {.index = SalesTaxCountyPercent, .column = QStringLiteral("SalesTaxCountyPercent"),
         .caption = QStringLiteral("SalesTaxCountyPercent:"), .format = QStringLiteral("0")},
        {.index = WholesalePrice, .column = QStringLiteral("WholesalePrice"), .caption = QStringLiteral("WholesalePrice:"),
         .format = text::formats::money},
    });
    cmdUpdate->setText(QStringLiteral("&Update"));
    // Save stores through the order-line service, never by the record window's
    // own write.
    disconnect(cmdUpdate, &QPushButton::clicked, this, nullptr);
    // The disconnect above cuts all of the button's clicked connections to this window, so this
    // one must be made after it.
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { saveLine(); });
    // Nothing of the record window is ever operated here: lines are stored only
    // by Save, through the order-line service.
    picButtons->hide();
    picStatBox->hide();
    setSizeTwips(5850, 120 + 12 * 340 + 240);
}

void OrderDetails::onLoad()
{
    RecordForm::onLoad();
    // Qt ignores click() on a disabled button, so the button must be enabled before a Save can be
    // pressed.
    cmdUpdate->setEnabled(false);
    startNewLine();
}

void OrderDetails::takeCurrentOrder()
{
    Txtfields[OrderID]->setText(Forms::get<customers::Customers>().CurrentOrderSelection().orderId);
}

void OrderDetails::startNewLine()
{
    // Typed values and a pending new row are thrown away first, so that a second new row is not
    // begun on top of the first. If addRecord fails, the next saveLine finds no new row and
    // reports that.
    data::Recordset* rs = adoPrimaryRS.get();
    binder().discard();
    if (rs->editState() == data::EditState::New)
        rs->cancelUpdate();
    if (!addRecord())
        return;
    takeCurrentOrder();
}

void OrderDetails::saveLine()
{
    // The selection in Customers may have changed since the line was started, so the order is
    // taken again at Save.
    takeCurrentOrder();
    if (Txtfields[ProductID]->text().isEmpty()) {
        Forms::show<Dialog3>();
        return;
    }
    QString why;
    data::Recordset* rs = adoPrimaryRS.get();
    if (Txtfields[OrderID]->text().isEmpty()) {
        why = QStringLiteral("No order is selected in the Customers window.");
    } else if (rs->editState() != data::EditState::New) {
        why = rs->lastError().isEmpty() ? QStringLiteral("The line could not be started.") : rs->lastError();
    } else if (!binder().commit()) {
        why = binder().lastError(); // a box holds what its column cannot take
    } else {
        // The values are read from the recordset, which commit() has just filled from the boxes.
        // Price, tax and name boxes are not passed on. discountIsProducts is read but not reset
        // here, so it holds for later lines until the caller changes it.
        const NewOrderLine line{rs->value(QStringLiteral("OrderID")).toLongLong(),
                                rs->value(QStringLiteral("ProductID")).toLongLong(),
                                rs->value(QStringLiteral("Quantity")).toDouble(),
                                rs->value(QStringLiteral("Discount")).toDouble(), discountIsProducts};
        OrderLines service(*db);
        if (service.enter(line, &m_last)) {
            // The service has stored the line, so the form's own pending row is cancelled there
            // and not written.
            startNewLine();
            return;
        }
        why = service.lastError();
    }
    // The line stays pending with its boxes filled.
    Dialog1::showFailure(why);
}

void OrderDetails::clearFailedLine()
{
    // This empties the boxes alone; the pending row is kept, so the next Save can use it.
    for (int box : {ProductID, Quantity, UnitPrice, Discount, SalesPrice, ProductName})
        Txtfields[box]->clear();
}

VH_REGISTER_FORM(OrderDetails);

} // namespace vh::orders
