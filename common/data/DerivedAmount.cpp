/*
 * Recomputes one money column of a stored row from other columns of the same row, and writes it
 * back only when the result differs.
 */
#include "common/data/DerivedAmount.h"

#include "common/data/Recordset.h"
#include "common/data/StoreRules.h"
#include "common/text/Text.h"

namespace vh::data {

bool storeDerivedAmount(Connection& db, qint64 rowid, const DerivedAmount& amount, QString* error)
{
    auto failed = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const int count = int(amount.from.size());
    Recordset read;
    // The inputs come first and the stored result last: with two inputs, slots 0 and 1 feed
    // workOut and slot 2 is the old result.
    if (!openStoredRow(read, db, amount.table, amount.from + QStringList{amount.column}, rowid))
        return failed(read.lastError());
    if (!read.hasCurrent())
        return true;
    std::vector<Currency> amounts;
    bool any = false;
    for (int i = 0; i < count; ++i) {
        const QVariant v = read.value(i);
        any = any || !v.isNull();
        // An empty amount counts as zero, but one that cannot be converted is passed on as out of
        // range.
        amounts.push_back(v.isNull() ? Currency() : text::toCurrency(v).value_or(Currency::outOfRange()));
    }
    const QVariant stored = read.value(count);
    read.close();
    if (!any)
        return true;
    const Currency worked = amount.workOut(amounts);
    if (worked.isOutOfRange())
        return failed(text::outOfRangeMessage(amount.figure, amount.notStored));
    // A stored NULL never counts as equal, so even a worked zero replaces it.
    if (!stored.isNull() && text::toCurrency(stored) == worked)
        return true;
    if (!db.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(quoted(amount.table), quoted(amount.column)),
                 {QVariant::fromValue(worked), rowid}, Operation::Update))
        return failed(db.lastError());
    return true;
}

} // namespace vh::data
