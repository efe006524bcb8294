#pragma once
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>

namespace vh::data {

class Connection;

// A deterministic function of a fixed number of arguments for a connection's
// SQL: its arguments come as stored (NULL is an invalid QVariant, whole numbers
// qlonglong, others double or text), and what it returns is the result (an
// invalid QVariant is NULL, whole numbers are stored as integers).
using SqlFunction = std::function<QVariant(const QVariantList& args)>;

// Defines the function on the connection once: asked again for a name the
// connection already knows, it does nothing, since defining it again would have
// SQLite prepare every statement of the connection anew (and it refuses while
// one is running). False, with the description in the connection's lastError(),
// when the connection is closed or SQLite refuses.
bool defineFunction(Connection& db, const QString& name, int argumentCount, SqlFunction function);

} // namespace vh::data
