/*
 * Holds the required-field rules of five tables as data and applies them in two ways. At program
 * start every check is registered as a row rule of its column, and the public functions run the
 * same tables on request, returning the first refusal text or an empty string. Both ways end in
 * passes(), so a changed check or message takes effect in both. The tables are function-local
 * statics that live until the program ends, which the registered rules rely on because they keep
 * references into them.
 */
#include "customers/rules/RowChecks.h"

#include "common/data/Connection.h"

#include <vector>

namespace vh::customers {
namespace {

// How strict a check is. A name of three blanks passes Value but fails NotBlank.
enum class Need {
    Value,            // anything but nothing or empty text (blanks are text)
    NotBlank,         // a value that is not all blanks
    NotBlankOfItsOwn, // NotBlank, and no other row's, letter case aside
};

// One column's rule, with the message given when it fails.
struct Check {
    QString column;
    Need need;
    QString refusal;
};

// The order matters when several columns fail, since refusal() reports only the first.
struct TableChecks {
    QString table;
    std::vector<Check> checks; // in the order the table's window tests them
};

// Shared by the SupplierID check and refusesTheSupplier(), which recognises this refusal by its
// text. It must stay defined above the registration below, which copies it into the products table
// during start-up.
const QString kNoSupplier = QStringLiteral(
    " There is no supplier for this product. Show the supplier in the Suppliers window (save a new supplier "
    "first), then click update again.");

const TableChecks& inventoryItems()
{
    // One message serves both failures, a blank name and a name already taken.
    static const TableChecks t{
        QStringLiteral("TblProducts"),
        {{QStringLiteral("Item"), Need::NotBlankOfItsOwn,
          QStringLiteral("You have not entered any new information or have a duplicate entry ( each stock Item must "
                         "have a different Name or #). Enter now, or cancel.")}}};
    return t;
}

const TableChecks& customers()
{
    static const TableChecks t{
        QStringLiteral("Customers"),
        {{QStringLiteral("CompanyName"), Need::Value, QStringLiteral("You must fill in Company Name.")},
         {QStringLiteral("ContactName"), Need::Value, QStringLiteral("You must fill in Contact Name")},
         {QStringLiteral("ContactTitle"), Need::Value, QStringLiteral("You must fill in Contact Title.")},
         // Its message speaks for an empty ID only: an ID another customer has
         // is the database's to refuse, with its own description.
         {QStringLiteral("CustomerID"), Need::Value,
          QStringLiteral("You must create a unique customer ID. No duplicates allowed.")}}};
    return t;
}

const TableChecks& products()
{
    // SupplierID stands last, so its message appears only once the other tested columns have
    // passed. It is also the only one here that refuses blanks.
    static const TableChecks t{
        QStringLiteral("Products"),
        {{QStringLiteral("CategoryID"), Need::Value,
          QStringLiteral(" You must enter a category from category list. If the Category does not exist, you must "
                         "create it first. ")},
         {QStringLiteral("ProductName"), Need::Value,
          QStringLiteral(" You must enter a Product Name None or Zero (0) as applicable , but do not leave any blank "
                         "fields.")},
         {QStringLiteral("QuantityPerUnit"), Need::Value,
          QStringLiteral(" You must enter Quantity per unit. Enter None or Zero (0) as applicable , but do not leave "
                         "any blank fields.")},
         {QStringLiteral("UnitPrice"), Need::Value,
          QStringLiteral(" You must enter Unit Price. Enter None or Zero (0) as applicable , but do not leave any "
                         "blank fields.")},
         {QStringLiteral("UnitsInStock"), Need::Value,
          QStringLiteral(" You must enter units you are placing in stock. Enter None or Zero (0) as applicable , but "
                         "do not leave any blank fields.")},
         {QStringLiteral("UnitsOnOrder"), Need::Value,
          QStringLiteral(" You must enter units on order if any. Enter None or Zero (0) as applicable , but do not "
                         "leave any blank fields.")},
         {QStringLiteral("ReorderLevel"), Need::Value,
          QStringLiteral(" You must enter reorder level. Enter None or Zero (0) as applicable , but do not leave any "
                         "blank fields.")},
         {QStringLiteral("SupplierID"), Need::NotBlank, kNoSupplier}}};
    return t;
}

const TableChecks& suppliers()
{
    static const TableChecks t{
        QStringLiteral("Suppliers"),
        {{QStringLiteral("CompanyName"), Need::Value, QStringLiteral(" You MUST enter the Company Name.")}}};
    return t;
}

const TableChecks& salesTaxRates()
{
    // Only an empty rate is refused, so an entered 0 passes, as the messages promise.
    static const TableChecks t{
        QStringLiteral("TaxTable"),
        {{QStringLiteral("SalesTaxState"), Need::Value,
          QStringLiteral("You must enter Sales  State Tax Rate. Enter 0 if none.")},
         {QStringLiteral("SalesTaxCity"), Need::Value,
          QStringLiteral("You must enter Sales City Tax Rate. Enter 0 if none.")},
         {QStringLiteral("SalesTaxCounty"), Need::Value,
          QStringLiteral("You must enter Sales County Tax Rate. Enter 0 if none.")}}};
    return t;
}

// Whether another row of the table holds the value in the column. A question
// the database cannot answer is no refusal: the write then says why itself.
bool heldByAnotherRow(data::Connection& db, const QString& table, const QString& column, const QVariant& value,
                      qint64 rowid)
{
    // A closed database counts as no duplicate, for the reason given above.
    if (!db.isOpen())
        return false;
    // Table and column names cannot be bound as parameters, so they are quoted into the text while
    // the value and rowid are bound. The rowid test keeps a row from clashing with itself: saving
    // row 7 as "BOLT" over its own "Bolt" counts 0, but a "bolt" in row 9 counts 1 and refuses it.
    // NOCASE folds only the ASCII letters.
    const auto n = db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ? COLLATE NOCASE AND rowid <> ?")
                                 .arg(data::quoted(table), data::quoted(column)),
                             {value.toString(), rowid});
    // No result from the query is treated like a count of 0.
    return n && n->toLongLong() > 0;
}

bool passes(data::Connection& db, const QString& table, const Check& c, const data::RowValues& row, qint64 rowid)
{
    const QVariant v = row(c.column);
    switch (c.need) {
    case Need::Value: return !data::isEmptyValue(v);
    case Need::NotBlank: return !data::isBlankValue(v);
    // The blank test comes first, so a blank value is refused without a query.
    case Need::NotBlankOfItsOwn: return !data::isBlankValue(v) && !heldByAnotherRow(db, table, c.column, v, rowid);
    }
    return true;
}

QString refusal(const TableChecks& t, data::Connection& db, const data::RowValues& row, qint64 rowid,
                const QStringList& only)
{
    // An empty list means every column is tested, not none. With only = {"contactname"} on a
    // customer whose company and contact names are both empty, CompanyName is skipped and the
    // answer is the Contact Name message.
    for (const Check& c : t.checks)
        if ((only.isEmpty() || only.contains(c.column, Qt::CaseInsensitive)) && !passes(db, t.table, c, row, rowid))
            return c.refusal;
    return {};
}

// Each check is a row rule of its own column, in the table's order.
bool registerChecks(const TableChecks& t)
{
    // The loop variable has to be a reference: the lambda captures it and runs long after the
    // loop, so it must point at the element inside the static table, not at a copy. The vector
    // must therefore not change after registration.
    for (const Check& c : t.checks)
        data::addRowRule(t.table, {c.column}, [&t, &c](data::Connection& db, const data::RowValues& row, qint64 rowid) {
            // An empty string tells the caller that the row is accepted.
            return passes(db, t.table, c, row, rowid) ? QString() : c.refusal;
        });
    return true;
}

// Initialising this constant is what runs the registration. Each call returns true, so the &&
// chain reaches all five tables; a false would stop the ones after it.
[[maybe_unused]] const bool registered = registerChecks(inventoryItems()) && registerChecks(customers()) &&
                                         registerChecks(products()) && registerChecks(suppliers()) &&
                                         registerChecks(salesTaxRates());

} // namespace

QString inventoryItemRefusal(data::Connection& db, const data::RowValues& row, qint64 rowid, const QStringList& only)
{
    return refusal(inventoryItems(), db, row, rowid, only);
}

QString customerRefusal(data::Connection& db, const data::RowValues& row, qint64 rowid, const QStringList& only)
{
    return refusal(customers(), db, row, rowid, only);
}

QString productRefusal(data::Connection& db, const data::RowValues& row, qint64 rowid, const QStringList& only)
{
    return refusal(products(), db, row, rowid, only);
}

// Compares the whole text, so a caller must pass the refusal unaltered, without trimming its
// leading space or adding to it.
bool refusesTheSupplier(const QString& refusal) { return refusal == kNoSupplier; }

QString supplierRefusal(data::Connection& db, const data::RowValues& row, qint64 rowid, const QStringList& only)
{
    return refusal(suppliers(), db, row, rowid, only);
}

QString salesTaxRatesRefusal(data::Connection& db, const data::RowValues& row, qint64 rowid, const QStringList& only)
{
    return refusal(salesTaxRates(), db, row, rowid, only);
}

} // namespace vh::customers
