/*
 * Turns one payroll row's texts into figures and works out its pay in two stages. readPay passes
 * each needed text through one Readings object, which gathers the failures, and hands figures on
 * only when there are none. computePay then works from the gross to the taxes, the deduction total
 * and the net pay, with an Arithmetic object remembering whether any step overflowed. Later
 * amounts are built from earlier ones, so the order of the steps matters, and a figure given
 * beforehand replaces its own step and feeds those after it.
 */
#include "payroll/rules/PayCalculation.h"

#include "common/text/Characters.h"
#include "common/text/CurOrZero.h"
#include "common/text/Decimal.h"
#include "common/text/Text.h"

#include <QStringList>

#include <optional>

namespace vh::payroll {

namespace {

// Collects the readings of one pay; each input that is missing or does not
// read adds a line naming it.
class Readings {
public:
    // Blank text gets its own message, so a setting never filled in is told apart from one that is
    // mistyped. An empty return comes with a recorded failure.
    std::optional<Decimal> setting(const QString& text, const QString& name)
    {
        if (text.trimmed().isEmpty()) {
            m_failures << QStringLiteral("The payroll tax settings hold no %1.").arg(name);
            return std::nullopt;
        }
        const auto d = text::parseDecimal(text);
        if (!d)
            m_failures << QStringLiteral("The %1 \"%2\" of the payroll tax settings is not a number.").arg(name, text::typedPiece(text));
        return d;
    }

    // Unlike figure, this does not take an empty text as 0: a missing count is a failure.
    std::optional<Decimal> number(const QString& text, const QString& name)
    {
        const auto d = text::parseDecimal(text);
        if (!d)
            m_failures << (text.trimmed().isEmpty() ? QStringLiteral("The %1 is missing.").arg(name)
                                                    : QStringLiteral("The %1 \"%2\" is not a number.").arg(name, text::typedPiece(text)));
        return d;
    }

    // A figure of the pay (hours, overtime, rate): the whole text read as the
    // bound box stores it, so that what is paid is what is stored; empty is 0.
    // A negative figure counts as typed.
    std::optional<Decimal> figure(const QString& text, const QString& name)
    {
        if (text.trimmed().isEmpty())
            return Decimal();
        const auto d = text::parseDecimal(text);
        // A text can be numeric in form and still be refused by parseDecimal, hence the two
        // messages.
        if (!d) {
            m_failures << (text::isNumeric(text) ? QStringLiteral("The %1 \"%2\" has too many digits.").arg(name, text::typedPiece(text))
                                                 : QStringLiteral("The %1 \"%2\" is not a number.").arg(name, text::typedPiece(text)));
            return std::nullopt;
        }
        return d;
    }

    // A typed deduction: empty is $0.00; anything else must be money.
    Currency deduction(const QString& text, const QString& name)
    {
        const auto c = CurOrZero(text);
        if (!c) {
            // The zero returned here is only a placeholder: readPay drops the figures once a
            // failure is recorded.
            m_failures << QStringLiteral("The %1 \"%2\" is not an amount.").arg(name, text::typedPiece(text));
            return Currency();
        }
        return *c;
    }

    void fail(const QString& lines)
    {
        // An empty text means nothing was wrong. Adding it would still make the list non-empty,
        // and ok() would turn false without a message.
        if (!lines.isEmpty())
            m_failures << lines;
    }
    bool ok() const { return m_failures.isEmpty(); }
    QString failure() const { return m_failures.join(u'\n'); }

private:
    // Kept in the order of the reading calls, which is the order the user sees the lines in.
    QStringList m_failures;
};

// The checked arithmetic of one pay: the first step that would not fit marks
// the whole pay as too large.
struct Arithmetic {
    // Once set it stays set, so computePay can run all its steps and test it once at the end.
    bool overflow = false;

    Decimal value(const std::optional<Decimal>& d)
    {
        // An empty operand marks the overflow and is replaced by 0, which keeps the following
        // steps defined; their results are discarded later.
        overflow = overflow || !d;
        return d.value_or(Decimal());
    }
    Currency cents(const std::optional<Decimal>& d)
    {
        // Two things can fail here: the step that produced d, or the conversion of a valid d to
        // cents.
        const auto c = d ? d->toCents() : std::nullopt;
        overflow = overflow || !c;
        return c.value_or(Currency());
    }
    Decimal times(Decimal a, Decimal b) { return value(a.times(b)); }
    Decimal plus(Decimal a, Decimal b) { return value(a.plus(b)); }
    Decimal minus(Decimal a, Decimal b) { return plus(a, times(b, Decimal::fromInt(-1))); }
    // amount × rate %, rounded to cents.
    Currency percent(Decimal amount, Decimal rate) { return cents(times(amount, rate).shifted(2)); }
    // Adds in Decimal and converts once at the end, so only the final total has to fit a Currency.
    // Subtraction is done by passing negated amounts.
    Currency sum(std::initializer_list<Currency> amounts)
    {
        Decimal total;
        for (Currency c : amounts)
            total = plus(total, Decimal::fromCurrency(c));
        return cents(total);
    }
};

} // namespace

PayReading readPay(const PayTexts& in, const PaySettingTexts& settings)
{
    Readings read;
    // What the amounts worked out need; a kept amount needs nothing.
    const PayTexts::Kept& kept = in.kept;
    // Only a kept tax lifts the need for a table. With a federal tax typed by the user, the pay
    // period and filing status are still checked.
    const bool federalTax = kept.federalIncomeTax.isEmpty();
    const bool allowanceAmount = kept.allowanceAmount.isEmpty();
    const bool gross = kept.totals.isEmpty();
    if (federalTax)
        read.fail(withholdingTableFailure(settings.payPeriod, in.single, in.married));
    // A value that is not needed becomes 0 instead of empty. Below, an empty optional therefore
    // always means a recorded failure.
    const auto allowance = allowanceAmount
                               ? read.setting(settings.witholdingAllowance, QStringLiteral("withholding allowance"))
                               : std::optional(Decimal());
    const auto medicareRate = kept.medicare.isEmpty() ? read.setting(settings.medicareTaxRate, QStringLiteral("Medicare rate"))
                                                    : std::optional(Decimal());
    const auto ssRate = kept.fica.isEmpty() ? read.setting(settings.ssTaxRate, QStringLiteral("Social Security rate"))
                                          : std::optional(Decimal());
    const auto dependents = allowanceAmount
                                ? read.number(in.dependents, QStringLiteral("number of allowances (Dependents)"))
                                : std::optional(Decimal());

    PayReading result;
    PayInput& p = result.input;
    // The match is exact, letter case included: "flat" is paid by the hour.
    p.rateType = in.typeRate == QLatin1String("Flat") ? RateType::Flat : RateType::Hourly;
    const bool flat = p.rateType == RateType::Flat;
    // A flat rate replaces whatever the boxes hold, so leftover or unreadable hours cannot fail
    // the reading.
    result.hoursWorked = flat ? QStringLiteral("1") : in.hoursWorked;
    result.overTime = flat ? QStringLiteral("0") : in.overTime;
    const auto hours = gross ? read.figure(result.hoursWorked, QStringLiteral("hours worked")) : std::optional(Decimal());
    const auto overTime = gross ? read.figure(result.overTime, QStringLiteral("overtime")) : std::optional(Decimal());
    const auto rate = gross ? read.figure(in.payRate, QStringLiteral("pay rate")) : std::optional(Decimal());

    p.stateTax = read.deduction(in.stateTax, QStringLiteral("state income tax"));
    p.cityTax = read.deduction(in.cityTax, QStringLiteral("city income tax"));
    p.miscDed = read.deduction(in.miscDed, QStringLiteral("miscellaneous deduction"));
    p.medical = read.deduction(in.medical, QStringLiteral("medical deduction"));
    p.xtraWitholding = read.deduction(in.xtraWitholding, QStringLiteral("additional taxes"));
    // Read even when a kept tax will win over it, so an unreadable entry is still reported.
    const Currency typedFederalTax = read.deduction(in.federalIncomeTax, QStringLiteral("federal income tax"));
    // The amounts kept, each as money.
    const struct {
        // The texts are referenced, not copied, and each is paired with the PayInput member it
        // fills. A new kept amount needs its row here.
        const QString& text;
        std::optional<Currency> PayInput::*figure;
        const char* name;
    } keptAmounts[] = {
        {kept.totals, &PayInput::totals, "gross pay"},
        {kept.medicare, &PayInput::medicare, "Medicare tax"},
        {kept.fica, &PayInput::fica, "Social Security tax"},
        {kept.allowanceAmount, &PayInput::allowanceAmount, "allowance amount"},
        {kept.subjecttoWithholding, &PayInput::subjecttoWithholding, "pay subject to withholding"},
        {kept.federalIncomeTax, &PayInput::federalIncomeTax, "federal income tax"},
        {kept.deductionTotals, &PayInput::deductionTotals, "deduction total"},
        {kept.netPay, &PayInput::netPay, "net pay"},
    };
    for (const auto& k : keptAmounts)
        if (!k.text.isEmpty())
            p.*(k.figure) = read.deduction(k.text, QLatin1String(k.name));
    // Returns a fresh reading, not result, which is already partly filled. Past this point the
    // optionals below all hold a value and can be dereferenced.
    if (!read.ok())
        return {read.failure(), {}, {}, {}, {}};

    p.hoursWorked = *hours;
    p.overTime = *overTime;
    p.payRate = *rate;
    p.dependents = *dependents;
    // The table was found where the federal tax is worked out, so there is a
    // filing status; a kept tax needs none.
    p.filingStatus = filingStatus(in.single, in.married).value_or(FilingStatus::Single);
    // The loop above has already stored a kept tax, and it must not be overwritten by a typed one.
    // With both empty the member stays unset, and computePay uses the tables.
    if (kept.federalIncomeTax.isEmpty() && !in.federalIncomeTax.isEmpty())
        p.federalIncomeTax = typedFederalTax;
    // Filled by position, so the order must match the fields of PaySettings.
    result.settings = {settings.payPeriod, *allowance, *medicareRate, *ssRate};
    return result;
}

PayResult computePay(const PayInput& in, const PaySettings& settings)
{
    PayResult result;
    // Checked before any amount is worked out, because the call of computeFedTax below takes only
    // the tax and does not look at its failure.
    if (const QString period = payPeriodFailure(settings.payPeriod); !in.federalIncomeTax && !period.isEmpty())
        return {period, {}};

    PayAmounts& a = result.amounts;
    Arithmetic m;
    const bool flat = in.rateType == RateType::Flat;
    // Applied here as well as in readPay, since a caller can pass a PayInput of its own with other
    // hours in it.
    const Decimal hours = flat ? Decimal::fromInt(1) : in.hoursWorked;
    const Decimal overTime = flat ? Decimal() : in.overTime;
    const Decimal oneAndAHalf = *Decimal::of(15, 1);
    // Medicare, Social Security and the subject amount come from the gross and
    // the allowance amount before either is rounded; each is rounded once.
    // A figure given is kept as it is, and those worked out from it follow it.
    const auto kept = [](const std::optional<Currency>& given, auto worked) { return given ? *given : worked(); };
    // With 40 hours, 2 overtime hours and a rate of 10.00: 400 + 20 × 1.5 = 430. Medicare at 1.45
    // % is then 6.235, rounded to 6.24.
    const Decimal gross =
        in.totals ? Decimal::fromCurrency(*in.totals)
                  : m.plus(m.times(hours, in.payRate), m.times(m.times(overTime, in.payRate), oneAndAHalf));
    const Decimal allowanceAmount = in.allowanceAmount ? Decimal::fromCurrency(*in.allowanceAmount)
                                                       : m.times(settings.witholdingAllowance, in.dependents);
    a.totals = kept(in.totals, [&] { return m.cents(gross); });
    a.medicare = kept(in.medicare, [&] { return m.percent(gross, settings.medicareTaxRate); });
    a.fica = kept(in.fica, [&] { return m.percent(gross, settings.ssTaxRate); });
    a.allowanceAmount = kept(in.allowanceAmount, [&] { return m.cents(allowanceAmount); });
    // Two allowances of 59.62 against a gross of 100.00 give 100.00 − 119.24 = −19.24, which
    // becomes 0. A given subject amount skips this floor.
    a.subjecttoWithholding = kept(in.subjecttoWithholding, [&] {
        const Currency subject = m.cents(m.minus(gross, allowanceAmount));
        return subject > Currency() ? subject : Currency();
    });
    // The typed deductions are rounded before they are added, so the total agrees with the single
    // amounts in the result.
    a.stateTax = in.stateTax.roundedToCents();
    a.cityTax = in.cityTax.roundedToCents();
    a.miscDed = in.miscDed.roundedToCents();
    a.medical = in.medical.roundedToCents();
    a.xtraWitholding = in.xtraWitholding.roundedToCents();
    // Needs Medicare, Social Security and the typed deductions set above. The federal income tax
    // is left out because the net pay subtracts it separately; adding it here would take it off
    // twice.
    a.deductionTotals = kept(in.deductionTotals, [&] {
        return m.sum({a.medicare, a.miscDed, a.stateTax, a.cityTax, a.fica, a.medical, a.xtraWitholding});
    });
    // The tables are applied to the subject amount already in the result, whether given or worked
    // out, so this must follow it.
    a.federalIncomeTax = in.federalIncomeTax
                             ? in.federalIncomeTax->roundedToCents()
                             : computeFedTax(settings.payPeriod, in.filingStatus, a.subjecttoWithholding).tax;
    // A gross of 430.00 with a federal tax of 30.00 and deductions of 33.00 leaves 367.00. Nothing
    // stops the result from going below zero.
    a.netPay = kept(in.netPay, [&] { return m.sum({a.totals, -a.federalIncomeTax, -a.deductionTotals}); });
    if (m.overflow) {
        // After an overflow some amounts rest on the replacement zeros, so all are cleared and
        // none can pass for a real figure.
        result.amounts = {};
        result.failure = QStringLiteral("The hours, rates or amounts are too large to compute this pay.");
    }
    return result;
}

QString subjectText(Currency subject)
{
    return subject > Currency() ? text::formatCurrency(subject) : QStringLiteral("0");
}

PayResult computePay(const PayReading& reading)
{
    // A failed reading has empty settings. Computing it would complain about the pay period
    // instead of naming what did not read.
    if (!reading.ok())
        return {reading.failure, {}};
    return computePay(reading.input, reading.settings);
}

} // namespace vh::payroll
