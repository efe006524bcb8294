/*
 * Describes the Orders table as data: columns, key, relation, indexes and example rows, built once
 * and handed out by reference. An order starts as header and ship-to; checkout adds totals, tax
 * and payment to the same row, and the receivable columns then follow what is still owed. Column
 * names are plain strings repeated in the key, twin, relation, index and example lists, so the
 * compiler does not notice a rename that misses one of them.
 */
#include "db/Table.h"

namespace vh::db {

// One row per order: header and ship-to, checkout totals, tax and payment, terms,
// and the receivable's payments. Columns of a later stage stay empty until that
// stage has run. Deleting the customer deletes the order; deleting the order
// deletes its lines.
const Table& Orders()
{
    // The lambda runs on the first call only; later calls return the same const object, so a
    // reference to it stays good while the program runs.
    static const Table t = [] {
        Table t;
        t.name = QStringLiteral("Orders");
        t.note = QStringLiteral("orders: header, checkout totals and receivable");
        // EmployeeID is text holding a last name such as Miller, with no relation to Employees.
        // The SalesTaxPercent columns and those ending in 1 hold rates, while SalesTaxState,
        // SalesTaxCity and SalesTaxCounty hold money: 6.5 against $2.01 in order 1.
        t.columns = {
            // Header and ship-to.
            autoNumber("OrderID"), text("OrderID1"), text("CustomerID", 5), text("EmployeeID"), date("OrderDate"),
            date("RequiredDate"), date("ShippedDate"), text("ShipVia"), money("Freight"), text("ShipName"),
            text("ShipAddress"), text("ShipCity"), text("ShipRegion"), text("ShipPostalCode"), text("ShipCountry"),
            text("CreditCardNumber"),
            // Checkout totals, tax and payment.
            money("RetailTotal"), money("WholesaleTotal"), money("SubTotal"), number("SalesTaxPercentState"),
            number("SalesTaxPercentCity"), number("SalesTaxPercentCounty"), number("SalesTaxState1"),
            number("SalesTaxCity1"), number("SalesTaxCounty1"), money("SalesTaxState"), money("SalesTaxCity"),
            money("SalesTaxCounty"), money("TaxTotal"), money("AllTotal"), yesNo("Terms"), text("Cash"),
            text("Check"), text("CreditCard"), money("AmountTendered"), money("Change"),
            // Receivable.
            date("TodaysDate"), money("PaidOnAccount"), money("LateCharges"), money("Paid1"), money("Paid2"),
            money("Paid3"), date("Date1"), date("Date2"), date("Date3"), money("BalanceOwed"), text("Memo", 255),
            yesNo("Thirty"), yesNo("Sixty"), yesNo("Ninety"), date("DatePaid")};
        t.key = QStringLiteral("OrderID");
        t.keyTwin = KeyTwin{QStringLiteral("OrderID1")};
        // Deleting a customer reaches two levels down: the orders go, and the relation in
        // OrderDetails then takes their lines.
        t.relations = {{"CustomerID", "Customers", "CustomerID", OnDelete::Cascade}};
        t.indexes = QStringList{"OrderDate", "ShippedDate"};
        t.exampleColumns = QStringList{
            "OrderID", "OrderID1", "CustomerID", "EmployeeID", "OrderDate", "RequiredDate", "ShippedDate", "ShipVia",
            "Freight", "ShipName", "ShipAddress", "ShipCity", "ShipRegion", "ShipPostalCode", "ShipCountry",
            "CreditCardNumber", "RetailTotal", "WholesaleTotal", "SubTotal", "SalesTaxPercentState",
            "SalesTaxPercentCity", "SalesTaxPercentCounty", "SalesTaxState1", "SalesTaxCity1", "SalesTaxCounty1",
            "SalesTaxState", "SalesTaxCity", "SalesTaxCounty", "TaxTotal", "AllTotal", "Terms", "Cash",
            "AmountTendered", "Change", "PaidOnAccount", "Paid1", "Date1", "BalanceOwed", "Memo"};
        // Values match exampleColumns by position; orders 3 to 5 end after CreditCardNumber, as
        // they have no checkout yet. Order 1 is $30.89 + $2.47 tax + $5.00 freight = $38.36, so
        // $40.00 tendered gives $1.64 change. Order 2 uses the wholesale total as its subtotal:
        // $61.80 + $4.95 + $12.50 = $79.25, and $20.00 and $25.00 paid leave $34.25.
        t.exampleRows = {
            {1, "1", "ALDER", "Miller", "11/2/2026", "11/9/2026", "11/4/2026", "Harbor Line Freight", "$5.00",
             "Alder Creek Cafe", "210 Mill St", "Salem", "OR", "97301", "USA", "4111 1111 1111 1111", "$30.89",
             "$21.80", "$30.89", 6.5, 1, 0.5, 6.5, 1, 0.5, "$2.01", "$0.31", "$0.15", "$2.47", "$38.36", "False",
             "CASH", "$40.00", "$1.64", "", "", "", "", ""},
            {2, "2", "BRKWD", "Santos", "11/10/2026", "11/24/2026", "11/12/2026", "Bluejay Couriers", "$12.50",
             "Brookwood Hardware", "77 Elm Ave", "Eugene", "OR", "97401", "USA", "5500 0000 0000 0004", "$87.41",
             "$61.80", "$61.80", 6.5, 1, 0.5, 6.5, 1, 0.5, "$4.02", "$0.62", "$0.31", "$4.95", "$79.25", "True", "", "",
             "", "$20.00", "$25.00", "11/30/2026", "$34.25", "Net 30 terms agreed."},
            {3, "3", "CEDAR", "Miller", "12/1/2026", "12/15/2026", "12/3/2026", "Prairie Parcel Co.", "$8.00",
             "Cedar & Pine Interiors", "5 Harbor Way", "Tacoma", "WA", "98402", "USA", "3400 000000 00009"},
            {4, "4", "ALDER", "Santos", "12/7/2026", "12/21/2026", "12/9/2026", "Harbor Line Freight", "$5.00",
             "Alder Creek Cafe", "210 Mill St", "Salem", "OR", "97301", "USA", "4111 1111 1111 1111"},
            {5, "5", "EVERG", "Miller", "12/10/2026", "12/17/2026", "12/11/2026", "Bluejay Couriers", "$6.25",
             "Evergreen Books", "900 Pine St", "Olympia", "WA", "98501", "USA", "4012 8888 8888 1881"},
        };
        return t;
    }();
    return t;
}
VH_REGISTER_TABLE(Orders);

} // namespace vh::db
