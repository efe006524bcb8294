/*
 * Recomputes a pay row's dependent amounts after a write and stores the ones that came out
 * different. The figures() table drives it: each entry names a column, the columns it follows
 * from, and the members that carry it into and out of the calculation. storePayFigures() reads the
 * row, marks what must be worked out in one pass down that table, passes the rest along as kept
 * texts, reads the settings through storedPaySettings(), and updates the row.
 */
#include "payroll/rules/PayRow.h"

#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/data/StoreRules.h"
#include "common/text/Formats.h"
#include "common/text/Text.h"

#include <QVariantList>

#include <array>

namespace vh::payroll {

const QString kSettingRateFormat = QStringLiteral("0.00");

namespace {

const QString kTable = QStringLiteral("Payroll");

// A stored value as payroll entry's box for it shows it.
QString shown(const QVariant& value, const QString& format = QString())
{
    // A null becomes an empty text before any format applies, so it stays distinct from a stored
    // 0.
    return value.isNull() ? QString() : text::format(value, format);
}

// The amounts in the order they are worked out, each with the columns it is
// worked out from (inputs and amounts before it), where the calculation puts
// it, and where the texts keep it when it is kept.
struct Figure {
    const char* column;
    QStringList from;
    Currency PayAmounts::*amount;
    QString PayTexts::Kept::*kept;
};
const std::array<Figure, 8>& figures()
{
    // The marking pass goes down this table once, so an entry may follow only from inputs and
    // entries above it. A change to HoursWorked marks Totals, then everything after it except
    // FedTax, which follows from Dependents alone. FedTax holds the allowance amount; the tax
    // itself is FederalIncomeTax. A new entry also means raising the array sizes of 8 here and in
    // storePayFigures().
    static const std::array<Figure, 8> all = {{
        {"Totals", {"HoursWorked", "OverTime", "PayRate", "TypeRate"}, &PayAmounts::totals, &PayTexts::Kept::totals},
        {"Medicare", {"Totals"}, &PayAmounts::medicare, &PayTexts::Kept::medicare},
        {"FICA", {"Totals"}, &PayAmounts::fica, &PayTexts::Kept::fica},
        {"FedTax", {"Dependents"}, &PayAmounts::allowanceAmount, &PayTexts::Kept::allowanceAmount},
        {"SubjecttoWithholding", {"Totals", "FedTax"}, &PayAmounts::subjecttoWithholding,
         &PayTexts::Kept::subjecttoWithholding},
        {"FederalIncomeTax", {"SubjecttoWithholding", "Single", "Married"}, &PayAmounts::federalIncomeTax,
         &PayTexts::Kept::federalIncomeTax},
        {"DeductionTotals", {"Medicare", "FICA", "StateTax", "CityTax", "MiscDed", "Medical", "XtraWitholding"},
         &PayAmounts::deductionTotals, &PayTexts::Kept::deductionTotals},
        {"TaxableThisPeriod", {"Totals", "FederalIncomeTax", "DeductionTotals"}, &PayAmounts::netPay,
         &PayTexts::Kept::netPay},
    }};
    return all;
}

bool failed(QString* error, const QString& why)
{
    // A null error pointer means the caller wants no reason; the false result lets a caller report
    // and leave in one return.
    if (error)
        *error = why;
    return false;
}

// kTable must be defined above this line, because objects at namespace scope are initialised from
// top to bottom. The two column lists are function-local statics, so this early call builds them
// on demand.
const bool registered = data::addStoreRuleOfChanges(kTable, &storePayFigures,
                                                    payInputColumns() + payFigureColumns());

} // namespace

const QStringList& payInputColumns()
{
    static const QStringList columns = {
        QStringLiteral("HoursWorked"), QStringLiteral("OverTime"), QStringLiteral("PayRate"),
        QStringLiteral("TypeRate"),    QStringLiteral("Dependents"), QStringLiteral("Single"),
        QStringLiteral("Married"),     QStringLiteral("StateTax"),   QStringLiteral("CityTax"),
        QStringLiteral("MiscDed"),     QStringLiteral("Medical"),    QStringLiteral("XtraWitholding")};
    return columns;
}

const QStringList& payFigureColumns()
{
    static const QStringList columns = [] {
        QStringList c;
        for (const Figure& f : figures())
            c << QLatin1String(f.column);
        return c;
    }();
    return columns;
}

bool storedPaySettings(data::Connection& db, PaySettingTexts* settings, QString* error)
{
    *settings = {};
    data::Recordset row;
    if (!row.open(db,
                  QStringLiteral("SELECT Weekly, WitholdingAllowance, MedicareTaxRate, SSTaxRate FROM SetTaxRate"), {},
                  data::CursorMode::ForwardOnly))
        return failed(error, row.lastError());
    // Having no settings row is not a read failure: the texts stay empty and the calculation
    // decides what to make of them.
    if (!row.hasCurrent())
        return true;
    *settings = {shown(row.value(0)), shown(row.value(1), text::formats::money), shown(row.value(2), kSettingRateFormat),
                 shown(row.value(3), kSettingRateFormat)};
    return true;
}

bool storePayFigures(data::Connection& db, qint64 rowid, const QStringList* changed, QString* error)
{
    const QStringList columns = payInputColumns() + payFigureColumns();
    data::Recordset row;
    if (!row.open(db, QStringLiteral("SELECT %1 FROM Payroll WHERE rowid = ?").arg(columns.join(QStringLiteral(", "))),
                  {rowid}, data::CursorMode::ForwardOnly))
        return failed(error, row.lastError());
    if (!row.hasCurrent())
        return true;
    // Reads from the open row, so it must not be used once the row is closed.
    const auto value = [&row](const QString& column) { return row.value(column); };

    // What the write gave: the columns it changed, or those a row just added
    // came with. The amounts worked out are those that follow from what it
    // gave, or from an amount worked out, unless it gave that amount itself
    // (payroll entry's own computing, a federal tax typed over, a corrected
    // amount).
    QStringList given;
    if (changed) {
        given = *changed;
    } else {
        // A new row has no list of changes, so its non-null columns stand in for one. A stored 0
        // counts as given, a null does not.
        for (const QString& column : columns)
            if (!value(column).isNull())
                given << column;
    }
    QStringList moved = given;
    std::array<bool, 8> worked{};
    bool any = false;
    for (size_t i = 0; i < figures().size(); ++i) {
        const Figure& f = figures()[i];
        const QString column = QLatin1String(f.column);
        // A given amount is not recomputed, but it is already in moved, so what follows from it
        // is. If only FederalIncomeTax was written, TaxableThisPeriod alone is marked.
        if (given.contains(column, Qt::CaseInsensitive))
            continue;
        for (const QString& from : f.from)
            worked[i] = worked[i] || moved.contains(from, Qt::CaseInsensitive);
        if (worked[i])
            moved << column;
        any = any || worked[i];
    }
    // Leaving here skips the settings read: a write of TaxableThisPeriod alone marks nothing and
    // needs no settings.
    if (!any)
        return true;

    // The row read as payroll entry's boxes show it, the amounts kept as
    // stored (none counts as nothing), the settings as the settings window
    // shows them: the pay is read the one way.
    PayTexts texts;
    texts.hoursWorked = shown(value(QStringLiteral("HoursWorked")));
    texts.overTime = shown(value(QStringLiteral("OverTime")));
    texts.payRate = shown(value(QStringLiteral("PayRate")));
    texts.typeRate = shown(value(QStringLiteral("TypeRate")));
    texts.dependents = shown(value(QStringLiteral("Dependents")));
    texts.single = shown(value(QStringLiteral("Single")));
    texts.married = shown(value(QStringLiteral("Married")));
    texts.stateTax = shown(value(QStringLiteral("StateTax")), text::formats::money);
    texts.cityTax = shown(value(QStringLiteral("CityTax")), text::formats::money);
    texts.miscDed = shown(value(QStringLiteral("MiscDed")), text::formats::money);
    texts.medical = shown(value(QStringLiteral("Medical")), text::formats::money);
    texts.xtraWitholding = shown(value(QStringLiteral("XtraWitholding")), text::formats::money);
    // When only MiscDed changes, DeductionTotals and TaxableThisPeriod are marked and the other
    // six amounts go in as kept texts. A marked amount gets no kept text.
    for (size_t i = 0; i < figures().size(); ++i) {
        if (worked[i])
            continue;
        const QVariant stored = value(QLatin1String(figures()[i].column));
        texts.kept.*(figures()[i].kept) = stored.isNull() ? QStringLiteral("0") : shown(stored);
    }
    // Copied out now for the comparison further down, since the row is closed before the next
    // statements run on the same connection.
    std::array<QVariant, 8> stored;
    for (size_t i = 0; i < figures().size(); ++i)
        stored[i] = value(QLatin1String(figures()[i].column));
    row.close();
    PaySettingTexts settings;
    if (!storedPaySettings(db, &settings, error))
        return false;
    const PayResult pay = computePay(readPay(texts, settings));
    if (!pay.ok())
        return failed(error, pay.failure);

    QStringList sets;
    QVariantList params;
    for (size_t i = 0; i < figures().size(); ++i) {
        const Currency amount = pay.amounts.*(figures()[i].amount);
        // An equal amount is left out of the UPDATE, but a null is replaced even when the result
        // is 0.
        if (!worked[i] || (!stored[i].isNull() && text::toCurrency(stored[i]) == amount))
            continue;
        sets << QStringLiteral("%1 = ?").arg(QLatin1String(figures()[i].column));
        params << QVariant::fromValue(amount);
    }
    if (sets.isEmpty())
        return true;
    // The row id goes last to match the final placeholder: two changed amounts give three
    // parameters.
    params << rowid;
    if (!db.exec(QStringLiteral("UPDATE Payroll SET %1 WHERE rowid = ?").arg(sets.join(QStringLiteral(", "))), params,
                 data::Operation::Update))
        return failed(error, db.lastError());
    return true;
}

} // namespace vh::payroll
