/*
 * Guards the Echeck table with two rules registered at program start. checkRefusal looks only at
 * the values of a row and names the first missing one; refuseUsedCheckNumber queries the table, so
 * the row must already hold its new number when it runs. Neither changes data: they only answer
 * whether the write may stand.
 */
#include "payables/rules/CheckRegister.h"

#include "common/data/Connection.h"
#include "common/data/StoreRules.h"

namespace vh::payables {

const QString kCheckWithoutDate = QStringLiteral(" You must enter the Date");
const QString kCheckWithoutNumber = QStringLiteral(" You must enter the Check Number");
const QString kCheckWithoutAba = QStringLiteral(" You must enter the ABA Number");

bool refuseUsedCheckNumber(data::Connection& db, qint64 rowid, QString* error)
{
    // Check is quoted because it is an SQL keyword.
    const auto number = db.scalar(QStringLiteral("SELECT \"Check\" FROM Echeck WHERE rowid = ?"), {rowid});
    // A null number counts as having no duplicates and passes here; demanding a number is
    // checkRefusal's task. When the first query failed, the second is not run, so lastError()
    // still describes that first failure.
    const auto others =
        number && !number->isNull() && number->isValid()
            ? db.scalar(QStringLiteral("SELECT count(*) FROM Echeck WHERE \"Check\" = ? AND rowid <> ?"),
                        {*number, rowid})
            : std::optional<QVariant>(0);
    if (!number || !others) {
        if (error)
            *error = db.lastError();
        return false;
    }
    // The row itself is left out of the count by its rowid, so a check does not clash with its own
    // number.
    if (others->toLongLong() == 0)
        return true;
    if (error)
        *error = QStringLiteral("Check number %1 is already in the register. Each check needs a number of its "
                                "own: enter another Check number.")
                     .arg(number->toLongLong());
    return false;
}

QString checkRefusal(const data::RowValues& row)
{
    // The messages are held by reference to the constants above, and the order of the entries
    // decides which one is returned when several values are missing.
    const struct {
        const char* column;
        const QString& message;
    } required[] = {{"Date", kCheckWithoutDate}, {"Check", kCheckWithoutNumber}, {"ABA", kCheckWithoutAba}};
    for (const auto& r : required)
        if (data::isEmptyValue(row(QLatin1String(r.column))))
            return r.message;
    return {};
}

namespace {
const bool rowRuleRegistered =
    data::addRowRule(QStringLiteral("Echeck"), {QStringLiteral("Date"), QStringLiteral("Check"), QStringLiteral("ABA")},
                     [](data::Connection&, const data::RowValues& row, qint64) { return checkRefusal(row); });

// Only a check added or given another number: a file of an earlier build may
// hold two checks with one number, and each of them can still be changed.
const bool registered =
    data::addStoreRule(QStringLiteral("Echeck"), &refuseUsedCheckNumber, {QStringLiteral("Check")});
} // namespace

} // namespace vh::payables
