#pragma once
#include "common/text/Currency.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vh::data {

class Connection;

// A money column of a table worked out from other money columns of the same
// row (a bill's balance, an order's balance owed), stored by the table's store
// rule with every write of the row.
struct DerivedAmount {
    QString table;
    QStringList from; // the amounts it is worked out from, in the order workOut takes them
    QString column;   // where it is stored
    // The amount from the row's amounts (an empty one counts 0); out of range
    // (Currency::isOutOfRange) when it is beyond money's range.
    std::function<Currency(const std::vector<Currency>& amounts)> workOut;
    QString figure;    // what a refusal calls it ("The balance of the bill")
    QString notStored; // and what it says was not done ("the bill was not stored")
};

// Stores the amount of the row with this rowid as workOut gives it from the
// row's stored amounts, each read with its column's kind, when it differs from
// the one stored. A row without any of the amounts keeps what it has. False,
// with the description, when the amount is out of range or the database
// refuses.
bool storeDerivedAmount(Connection& db, qint64 rowid, const DerivedAmount& amount, QString* error);

} // namespace vh::data
