/*
 * Refuses payroll tax settings that lack a usable Medicare rate, Social Security rate, allowance
 * or pay-period word. The rule is registered for SetTaxRate during static initialisation, and its
 * tests run in a fixed order that stops at the first failure, so a caller gets one message at a
 * time.
 */
#include "payroll/rules/TaxSettingsCheck.h"

#include "common/text/Text.h"
#include "payroll/rules/FederalWithholding.h"

#include <QMetaType>
#include <QVariant>

namespace vh::payroll {

const QString kNoMedicareRate = QStringLiteral("You must enter Medicare Tax Rate.");
const QString kNoSsRate = QStringLiteral("You must enter SS Tax Rate.");
const QString kNoAllowance =
    QStringLiteral("You must enter Witholding amount for Bi weekly,Weekly Rate,Semi-Monthly or Monthly Rates.");
const QString kNoPayPeriodWord =
    QStringLiteral("You must choose weekly,Bi weekly,Monthly or Semi-Monthly for witholding allowance table.");

namespace {

// A value as stored, or a typed text its column could not take: a text must
// read as what the column holds.
bool holds(const QVariant& v, bool (*reads)(const QString&))
{
    if (v.isNull())
        return false;
    // A value already held in a non-text type passes without parsing; only a QString has to read
    // as the number or money its column takes.
    return v.typeId() != QMetaType::QString || reads(v.toString());
}

bool readsAsNumber(const QString& t) { return text::parseDecimal(t).has_value(); }
bool readsAsMoney(const QString& t) { return text::parseCurrency(t).has_value(); }

const bool registered = data::addRowRule(
    QStringLiteral("SetTaxRate"),
    {QStringLiteral("MedicareTaxRate"), QStringLiteral("SSTaxRate"), QStringLiteral("WitholdingAllowance"),
     QStringLiteral("Weekly")},
    [](data::Connection&, const data::RowValues& row, qint64) { return taxSettingsRefusal(row); });

} // namespace

QString taxSettingsRefusal(const data::RowValues& row)
{
    if (!holds(row(QStringLiteral("MedicareTaxRate")), readsAsNumber))
        return kNoMedicareRate;
    if (!holds(row(QStringLiteral("SSTaxRate")), readsAsNumber))
        return kNoSsRate;
    if (!holds(row(QStringLiteral("WitholdingAllowance")), readsAsMoney))
        return kNoAllowance;
    // The match is letter for letter, so a listed word in other capitals is not accepted as that
    // word. A null Weekly turns into an empty text and goes through the same test.
    if (!payPeriodWords().contains(row(QStringLiteral("Weekly")).toString(), Qt::CaseSensitive))
        return kNoPayPeriodWord;
    return {};
}

} // namespace vh::payroll
