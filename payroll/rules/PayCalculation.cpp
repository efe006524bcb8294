#include "payroll/rules/PayCalculation.h"

#include "common/text/Decimal.h"
#include "common/text/Text.h"
#include "payroll/rules/FederalWithholding.h"

#include <QStringList>

#include <optional>

namespace vh::payroll {

namespace {

// Collects the readings of one pay; each input that is missing or does not
// read adds a line naming it.
class Readings {
public:
    std::optional<Decimal> setting(const QString& text, const QString& name)
    {
        if (text.trimmed().isEmpty()) {
            m_failures << QStringLiteral("The payroll tax settings hold no %1.").arg(name);
            return std::nullopt;
        }
        const auto d = text::parseDecimal(text);
        if (!d)
            m_failures << QStringLiteral("The %1 \"%2\" of the payroll tax settings is not a number.").arg(name, text);
        return d;
    }

    std::optional<Decimal> number(const QString& text, const QString& name)
    {
        const auto d = text::parseDecimal(text);
        if (!d)
            m_failures << (text.trimmed().isEmpty() ? QStringLiteral("The %1 is missing.").arg(name)
                                                    : QStringLiteral("The %1 \"%2\" is not a number.").arg(name, text));
        else if (d->isNegative())
            m_failures << QStringLiteral("The %1 cannot be negative (\"%2\").").arg(name, text);
        return d && !d->isNegative() ? d : std::nullopt;
    }

    // A figure of the pay (hours, overtime, rate): the whole text read as the
    // bound box stores it, so that what is paid is what is stored; empty is 0.
    // A negative figure is refused.
    std::optional<Decimal> figure(const QString& text, const QString& name)
    {
        if (text.trimmed().isEmpty())
            return Decimal();
        const auto d = text::parseDecimal(text);
        if (!d) {
            m_failures << (text::isNumeric(text) ? QStringLiteral("The %1 \"%2\" has too many digits.").arg(name, text)
                                                 : QStringLiteral("The %1 \"%2\" is not a number.").arg(name, text));
            return std::nullopt;
        }
        if (d->isNegative()) {
            m_failures << QStringLiteral("The %1 cannot be negative (\"%2\").").arg(name, text);
            return std::nullopt;
        }
        return d;
    }

    // A typed deduction: empty is $0.00; anything else must be money.
    Currency deduction(const QString& text, const QString& name)
    {
        if (text.isEmpty())
            return Currency();
        const auto c = text::parseCurrency(text);
        if (!c) {
            m_failures << QStringLiteral("The %1 \"%2\" is not an amount.").arg(name, text);
            return Currency();
        }
        return c->roundedToCents();
    }

    void fail(const QString& lines)
    {
        if (!lines.isEmpty())
            m_failures << lines;
    }
    bool ok() const { return m_failures.isEmpty(); }
    QString failure() const { return m_failures.join(u'\n'); }

private:
    QStringList m_failures;
};

// The checked arithmetic of one pay: the first step that would not fit marks
// the whole pay as too large.
struct Arithmetic {
    bool overflow = false;

    Decimal value(const std::optional<Decimal>& d)
    {
        overflow = overflow || !d;
        return d.value_or(Decimal());
    }
    Currency cents(const std::optional<Decimal>& d)
    {
        const auto c = d ? d->toCents() : std::nullopt;
        overflow = overflow || !c;
        return c.value_or(Currency());
    }
    Decimal times(Decimal a, Decimal b) { return value(a.times(b)); }
    Decimal plus(Decimal a, Decimal b) { return value(a.plus(b)); }
    // amount × rate %, rounded to cents.
    Currency percent(Currency amount, Decimal rate) { return cents(times(Decimal::fromCurrency(amount), rate).shifted(2)); }
    Currency sum(std::initializer_list<Currency> amounts)
    {
        Decimal total;
        for (Currency c : amounts)
            total = plus(total, Decimal::fromCurrency(c));
        return cents(total);
    }
};

} // namespace

PayResult computePay(const PayInput& in, const PaySettings& settings)
{
    Readings read;
    read.fail(withholdingTableFailure(settings.payPeriod, in.single, in.married));
    const auto allowance = read.setting(settings.witholdingAllowance, QStringLiteral("withholding allowance"));
    const auto medicareRate = read.setting(settings.medicareTaxRate, QStringLiteral("Medicare rate"));
    const auto ssRate = read.setting(settings.ssTaxRate, QStringLiteral("Social Security rate"));
    const auto dependents = read.number(in.dependents, QStringLiteral("number of allowances (Dependents)"));

    PayResult result;
    PayAmounts& a = result.amounts;
    const bool flat = in.typeRate == QLatin1String("Flat");
    a.hoursWorked = flat ? QStringLiteral("1") : in.hoursWorked;
    a.overTime = flat ? QStringLiteral("0") : in.overTime;
    const auto hours = read.figure(a.hoursWorked, QStringLiteral("hours worked"));
    const auto overTime = read.figure(a.overTime, QStringLiteral("overtime"));
    const auto rate = read.figure(in.payRate, QStringLiteral("pay rate"));

    a.stateTax = read.deduction(in.stateTax, QStringLiteral("state income tax"));
    a.cityTax = read.deduction(in.cityTax, QStringLiteral("city income tax"));
    a.miscDed = read.deduction(in.miscDed, QStringLiteral("miscellaneous deduction"));
    a.medical = read.deduction(in.medical, QStringLiteral("medical deduction"));
    a.xtraWitholding = read.deduction(in.xtraWitholding, QStringLiteral("additional taxes"));
    const Currency typedFederalTax = read.deduction(in.federalIncomeTax, QStringLiteral("federal income tax"));
    if (!read.ok()) {
        result.failure = read.failure();
        result.amounts = {};
        return result;
    }

    Arithmetic m;
    const Decimal oneAndAHalf = *Decimal::of(15, 1);
    a.totals = m.cents(m.plus(m.times(*hours, *rate), m.times(m.times(*overTime, *rate), oneAndAHalf)));
    a.medicare = m.percent(a.totals, *medicareRate);
    a.fica = m.percent(a.totals, *ssRate);
    a.allowanceAmount = m.cents(m.times(*allowance, *dependents));
    const Currency subject = m.sum({a.totals, -a.allowanceAmount});
    a.subjecttoWithholding = subject > Currency() ? subject : Currency();
    a.deductionTotals = m.sum({a.medicare, a.miscDed, a.stateTax, a.cityTax, a.fica, a.medical, a.xtraWitholding});
    a.federalIncomeTax = in.federalIncomeTax.isEmpty()
                             ? computeFedTax(settings.payPeriod, in.single, in.married, a.subjecttoWithholding).tax
                             : typedFederalTax;
    a.netPay = m.sum({a.totals, -a.federalIncomeTax, -a.deductionTotals});
    if (m.overflow) {
        result.amounts = {};
        result.failure = QStringLiteral("The hours, rates or amounts are too large to compute this pay.");
    }
    return result;
}

} // namespace vh::payroll
