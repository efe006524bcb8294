#pragma once
#include <QString>
#include <QStringList>

#include <functional>

namespace vh::data {

class Connection;
class Recordset;

// The rules that keep a row's derived figures: a stored figure that a rule
// derives from other columns of the same row (an order's balance owed from its
// total and payments) is worked out again by its rule every time the row is
// written, whichever window, grid or step writes it. The recordset runs a table's rules after it has written one of its rows
// and before it reads the row back, inside the write's transaction, so the
// rule sees the values being stored and a refusal stores nothing. A rule that
// writes such a row with its own SQL runs them itself (applyStoreRules).
// A rule may also refuse a row its table must not hold (a check number the
// register already has): inside the write's transaction, which holds the
// file's write lock, no other program can store the same meanwhile.
//
// A rule reads the row by its rowid, writes the figures it derives (only when
// they differ) and returns false with a description a person can read when
// it cannot (a figure beyond money's range, a refusal by the database).
using StoreRule = std::function<bool(Connection& db, qint64 rowid, QString* error)>;

// Registers a rule for a table (from a static initialiser of the area's rules
// library). Returns true, so that it can initialise a constant. A rule given
// columns runs only when a row is added or one of them changes: a refusal of
// what a row holds (a check number another check has) does not keep a row that
// an earlier build stored so from being changed in its other columns.
bool addStoreRule(const QString& table, StoreRule rule, const QStringList& onlyWhenChanged = {});

// A rule that is also told what the write changed: the columns whose stored
// values it changed (names as the table has them), or nullptr for a row just
// added. A figure a person may type over (a pay row's federal tax) is kept
// where the write itself changed it, and worked out where it did not.
using StoreRuleOfChanges =
    std::function<bool(Connection& db, qint64 rowid, const QStringList* changed, QString* error)>;
bool addStoreRuleOfChanges(const QString& table, StoreRuleOfChanges rule, const QStringList& onlyWhenChanged = {});

// Runs the rules registered for table on the row; true when there is none.
// changed: the columns whose stored values the write changed (names as the
// table has them), or nullptr for a row just added.
bool applyStoreRules(Connection& db, const QString& table, qint64 rowid, QString* error,
                     const QStringList* changed = nullptr);

// Opens read over the row of table with this rowid, as a rule reads the row it
// keeps: the columns with their kinds, as every window reads them (money as
// Currency), forward only. False when the database refuses (read.lastError()
// says why); a row that is gone opens without a current row.
bool openStoredRow(Recordset& read, Connection& db, const QString& table, const QStringList& columns, qint64 rowid);

} // namespace vh::data
