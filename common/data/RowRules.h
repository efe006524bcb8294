#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace vh::data {

class Connection;

// What a row rule reads of the row it judges: a column's value by name, as a
// recordset gives it (money as Currency, a date as QDate, nothing as NULL).
using RowValues = std::function<QVariant(const QString& column)>;

// A table's row rule: what every row of the table must hold to be stored (a
// required value, a bound, a name neither blank nor another row's). It
// returns the refusal, in the words its window's Save uses, or an empty text
// when the row may be stored. rowid is the row's own number (0 for a row not
// stored yet), which a rule comparing the row with the others leaves out.
using RowRule = std::function<QString(Connection& db, const RowValues& row, qint64 rowid)>;

// What a rule calls a missing value. Empty: no value (NULL) or the empty
// text; blanks are text. Blank: empty, or a text of blanks only. A value of
// another kind (a number, money, a date) is never either.
bool isEmptyValue(const QVariant& v);
bool isBlankValue(const QVariant& v);

// Registers a rule for a table (from a static initialiser of the area's rules
// library), over the columns it reads. It runs where the table's rows are
// written, as a store rule (StoreRules.h) on each row added or changed in one
// of those columns, whatever window, grid or step writes it: a refusal stores
// nothing and is the write's description. Returns true, so that it can
// initialise a constant.
bool addRowRule(const QString& table, const QStringList& columns, RowRule rule);

// The first refusal of table's rules for a row that would hold these values
// (what a window is about to store), or an empty text when every rule passes.
// A window asks it before it writes, to say the refusal its own way.
QString rowRefusal(Connection& db, const QString& table, const RowValues& row, qint64 rowid);

// The same for a write about to run (a recordset's update or insert): only
// the rules that read a column the write changes (every rule for a row
// added), and only those whose columns known says the write can give: for a
// row added, the columns it names; for a row changed, every column (what the
// write does not give is read from the stored row). A rule that cannot be
// judged before is judged after the write, as a store rule. Judged before the
// statement runs, the rule's words come before a refusal of the schema's own
// (a required or unique column).
QString refusalBeforeWrite(Connection& db, const QString& table, const RowValues& row, qint64 rowid,
                           const QStringList& changed, const std::function<bool(const QString&)>& known);

} // namespace vh::data
