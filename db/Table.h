#pragma once
#include "common/data/Connection.h"
#include "common/data/NumberBounds.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <vector>

namespace vh::db {

using data::ColumnKind;

// One column of a table definition, in the table's stored order.
struct Column {
    QString name;
    ColumnKind kind = ColumnKind::Text;
    int size = 0;          // text: at most this many characters (0: no limit)
    bool isRequired = false;
    bool isUnique = false;
    std::optional<data::NumberBounds> bounds; // a number's own bounds (a stock quantity's)

    Column required() const { Column c = *this; c.isRequired = true; return c; }
    Column unique() const { Column c = *this; c.isUnique = true; return c; }
};

// Column makers, named by what the column holds.
Column autoNumber(const QString& name);        // the database numbers new rows (the key)
Column text(const QString& name, int size = 255);
Column memo(const QString& name);              // text without a length limit
Column longNumber(const QString& name);        // whole number (keys of other tables)
Column number(const QString& name);            // may hold a fraction
// A quantity of stock: a number within ±1,000,000,000 with at most 4 decimals.
Column stockQuantity(const QString& name);
// A quantity order entry moves (a line's quantity, the stock on hand it takes
// from and gives back to, the stock left after a line): a number within
// ±1,000,000,000 with as many decimals as it was entered with.
Column movedQuantity(const QString& name);
Column money(const QString& name);             // Currency
Column date(const QString& name);              // whole day
Column clockTime(const QString& name);         // a time of day, no day part
Column yesNo(const QString& name);             // never empty: false unless set

enum class OnDelete {
    Refuse,  // a row that others refer to cannot be deleted
    Cascade, // deleting it deletes the rows that refer to it
};

// column refers to refTable.refColumn: a value must name an existing row (or be
// empty, unless the column is required).
struct Relation {
    QString column;
    QString refTable;
    QString refColumn;
    OnDelete onDelete = OnDelete::Refuse;
};

// A text copy of the table's key, kept for the finds by text: the database
// fills it, with prefix and the key's digits, in the statement that inserts the
// row, so no row is ever stored without it, and keeps it so in every statement
// that writes the twin or what it copies (no window writes it).
struct KeyTwin {
    QString column;
    QString prefix = {}; // as the key is shown ("E122" for employee 1 shown "E1221")
    QString of = {};     // the column it copies: the table's key unless named
};

// A column that holds a copy of another column of the same row (the ledger's
// amount copies). The database sets it in the statement that inserts the row and
// puts it right in every statement that writes the copy or what it copies, as it
// does a key twin (no window or rule writes it); the rows of a file of an earlier
// build, which left copies empty, get them on opening.
struct ColumnCopy {
    QString column;
    QString of;
};

// The version of the stored rows' figures a file of this build has (kept as the
// file's user_version): a file below it gets what earlier builds left empty filled
// on opening. 1: the amount copies are filled.
inline constexpr int kDataVersion = 1;

struct Table {
    QString name;
    std::vector<Column> columns;
    QString key;                   // the primary key column; empty: a hidden row key only
    std::vector<Relation> relations;
    QStringList indexes;           // further indexed columns (relation columns always are)
    // Columns whose values together may occur only once in the table (each list one rule).
    std::vector<QStringList> uniqueTogether;
    QString note;                  // what the table holds
    std::optional<KeyTwin> keyTwin;
    std::vector<ColumnCopy> copies;
    // The table keeps one row (settings): its trigger refuses an insert while it
    // holds a row, inside the write, so two programs adding it at once store one.
    bool oneRow = false;
    // Example data: the columns given, then one list of values per row, typed as a
    // person would type them ("3/5/2024", "$12.50").
    QStringList exampleColumns;
    std::vector<QVariantList> exampleRows;
    // The example rows are reference rows an area needs to work (the account types the
    // ledger offers): they also go into a database made before the table was, which the
    // example business rows never do.
    bool exampleRowsAreReference = false;

    const Column* column(const QString& name) const;
};

// The table definitions register themselves (one source file per table).
using TableDefinition = const Table& (*)();
bool registerTable(TableDefinition definition);

// Every table, in an order where the tables others refer to come first.
std::vector<const Table*> allTables();
const Table* findTable(const QString& name);

// An identifier in double quotes, as SQL takes a table or column name.
using data::quoted;
// The SQL that creates a table with its keys, rules, relations, indexes and the
// triggers that fill its key twin and its copies.
QStringList createStatements(const Table& table);
// One column's definition in the table's CREATE TABLE: its type, key, rules and default.
QString columnDefinition(const Table& table, const Column& column);
// The REFERENCES clause of a relation (after its column).
QString relationClause(const Relation& relation);
// The columns that get an index of their own (relation columns first), and the SQL of one.
QStringList indexedColumns(const Table& table);
QString indexStatement(const Table& table, const QString& column);
// The triggers that fill a table's key twin on insert and keep it in step on
// update, and their names, in the same order (none without a twin).
QStringList keyTwinTriggers(const Table& table);
QStringList keyTwinTriggerNames(const Table& table);
// Fills the empty twins of the rows a table holds.
QString keyTwinFill(const Table& table);
// The triggers that set a table's copies on insert and keep them in step on
// update, and their names, in the same order (none without copies).
QStringList copyTriggers(const Table& table);
QStringList copyTriggerNames(const Table& table);
// Fills the empty copies of the rows a table holds.
QString copiesFill(const Table& table);
// The trigger that refuses a second row of a one-row table (data::kSecondRowRefused),
// and its name (none for other tables).
QStringList oneRowTriggers(const Table& table);
QStringList oneRowTriggerNames(const Table& table);
// Inserts a table's example rows inside the caller's transaction.
bool insertExampleRows(data::Connection& connection, const Table& table);

// Creates every table in an empty database.
bool createSchema(data::Connection& connection);
// Inserts the example rows of every table (through the same checked conversions
// as every write).
bool loadExampleData(data::Connection& connection);
// Creates a new working database at path with the schema and, if asked, the example
// data. Never overwrites: an existing file is refused. The file appears complete or
// not at all.
bool createDatabase(const QString& path, bool withExampleData, QString* error);

} // namespace vh::db

#define VH_REGISTER_TABLE(Definition) \
    static const bool vh_table_registered_##Definition = ::vh::db::registerTable(&Definition)
