#pragma once
#include "common/data/RowRules.h"

#include <QString>
#include <QStringList>

// What a row of each table of the customer area must hold to be stored: the
// checks its window's Save runs, in the order Save runs them, each refused in
// Save's own words. They are the tables' row rules (data::addRowRule), one
// per column in that order: wherever a row is written (a window's Save or a
// move, the inventory's Refresh, a grid that stores its rows, another
// window), a row added is judged in every column and a row changed in the
// columns the write changes, so a row an earlier build stored without a value
// can still be changed in its other columns. data::rowRefusal asks them all,
// in order, as each window does before it writes.
//
// Each function gives the first refusal of its table's checks for a row that
// would hold these values (empty: the row may be stored), judging only the
// checks of the columns named in only when it is given. rowid is the row's
// own (0 for a row not stored yet), left out where a value must be unique.
namespace vh::customers {

// TblProducts (the inventory): the item's name, neither blank nor another
// item's, letter case aside.
QString inventoryItemRefusal(data::Connection& db, const data::RowValues& row, qint64 rowid,
                             const QStringList& only = {});

// Customers: the company name, the contact name, the contact title, then a
// customer ID no other customer has, letter case aside. Blanks are text.
QString customerRefusal(data::Connection& db, const data::RowValues& row, qint64 rowid, const QStringList& only = {});

// Products (product entry's Update): the category, the name, the quantity per
// unit, the unit price, the units in stock, the units on order and the
// reorder level, then the supplier.
QString productRefusal(data::Connection& db, const data::RowValues& row, qint64 rowid, const QStringList& only = {});
// Whether a refusal of productRefusal is the missing supplier's, which
// product entry shows as a warning rather than as a question.
bool refusesTheSupplier(const QString& refusal);

// Suppliers: the company name (a blank is a name).
QString supplierRefusal(data::Connection& db, const data::RowValues& row, qint64 rowid, const QStringList& only = {});

// TaxTable: the state, city and county sales-tax rates (0 for none).
QString salesTaxRatesRefusal(data::Connection& db, const data::RowValues& row, qint64 rowid,
                             const QStringList& only = {});

} // namespace vh::customers
