#pragma once
#include <QStringList>

namespace vh::data {
class Connection;
}

namespace vh::db {

// What bringing a database up to the schema added.
struct Upgrade {
    QStringList tables;  // tables created
    QStringList columns; // columns added to existing tables, as "Table.Column"
};

// Brings a working database made by an earlier build up to the schema, in one
// transaction: creates every table it lacks, with its keys, checks, relations and
// indexes, and adds each column an existing table lacks where SQLite can add one to a
// table that holds rows. A created table whose example rows are reference rows gets
// them; example business rows never go in. Existing columns and rows stay as they are,
// but for what earlier builds left empty: key twins and column copies are filled.
// On failure nothing is changed and the connection's lastError() names the table and
// says what the user can do. done (optional) receives what was added.
bool upgradeDatabase(data::Connection& connection, Upgrade* done = nullptr);

} // namespace vh::db
