// The checkout's money without a window: line totals, the chosen subtotal, the
// three sales taxes, the totals and the change, in exact arithmetic; the line
// total the checkout's queries compute; and the example orders as stored.
#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/data/SumGrid.h"
#include "common/text/Formats.h"
#include "common/text/Text.h"
#include "orders/rules/CheckoutReading.h"
#include "orders/rules/CheckoutTotals.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QtTest>

using namespace vh;
using namespace vh::orders;

namespace {

Currency amount(const QString& text)
{
    const auto c = text::parseCurrency(text);
    if (!c)
        qFatal("bad amount in a case: %s", qPrintable(text));
    return *c;
}

std::optional<Currency> maybeAmount(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<Currency>(amount(text));
}

std::optional<Decimal> number(const QString& text)
{
    return text.isEmpty() ? std::nullopt : text::parseDecimal(text);
}

QString shown(std::optional<Currency> c) { return c ? text::formatCurrency(*c) : QStringLiteral("-"); }

// A line of price, wholesale price, quantity and discount texts.
CheckoutLine line(const QString& price, const QString& wholesale, const QString& quantity,
                  const QString& discount = {})
{
    return {maybeAmount(price), maybeAmount(wholesale), number(quantity), number(discount)};
}

// An order of a customer, without lines yet, and product 1 for its lines.
qint64 emptyOrder(test::TestDb& db)
{
    db.insert("Customers", {"CustomerID", "CompanyName", "ContactName", "ContactTitle"},
              {"ACME", "Acme", "Ann", "Owner"});
    const qint64 order = db.insert("Orders", {"CustomerID"}, {"ACME"});
    db.insert("Products", {"ProductID", "ProductName"}, {1, "Coffee"});
    return order;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<vh::orders::CheckoutLine>)
Q_DECLARE_METATYPE(vh::orders::SubtotalChoice)

class TestCheckoutTotals : public QObject {
    Q_OBJECT
private slots:
    // Each row: the order's lines, the subtotal choice, the rates (state, city,
    // county; empty = not applied), freight and tendered, and what the checkout
    // shows: retail, wholesale, subtotal, the three taxes, tax total, order total
    // and change ("-" for none).
    void totals_data()
    {
        QTest::addColumn<std::vector<CheckoutLine>>("lines");
        QTest::addColumn<SubtotalChoice>("choice");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QStringList>("rates");
        QTest::addColumn<QString>("freight");
        QTest::addColumn<QString>("tendered");
        QTest::addColumn<QStringList>("expected");

        const QStringList noRates{"", "", ""};
        const std::vector<CheckoutLine> hundred{line("$100.00", "$70.00", "1")};
        const std::vector<CheckoutLine> eighty{line("$80.00", "$100.00", "1")};

        QTest::newRow("worked example: $100, state 6 %, freight $5")
            << hundred << SubtotalChoice::Kept << "$100.00" << QStringList{"6", "", ""} << "$5.00" << ""
            << QStringList{"$100.00", "$70.00", "$100.00", "$6.00", "$0.00", "$0.00", "$6.00", "$111.00", "-"};
        // The choice of subtotal computes its taxes at once: no $0.00 in between.
        QTest::newRow("retail $80 chosen with state 6 %")
            << eighty << SubtotalChoice::Retail << "" << QStringList{"6", "", ""} << "$5.00" << ""
            << QStringList{"$80.00", "$100.00", "$80.00", "$4.80", "$0.00", "$0.00", "$4.80", "$89.80", "-"};
        QTest::newRow("tendered $100 on $89.80")
            << eighty << SubtotalChoice::Retail << "" << QStringList{"6", "", ""} << "$5.00" << "$100.00"
            << QStringList{"$80.00", "$100.00", "$80.00", "$4.80", "$0.00", "$0.00", "$4.80", "$89.80", "$10.20"};
        QTest::newRow("tendered $50 on $89.80: negative change")
            << eighty << SubtotalChoice::Retail << "" << QStringList{"6", "", ""} << "$5.00" << "$50.00"
            << QStringList{"$80.00", "$100.00", "$80.00", "$4.80", "$0.00", "$0.00", "$4.80", "$89.80", "($39.80)"};
        QTest::newRow("wholesale chosen")
            << eighty << SubtotalChoice::Wholesale << "" << QStringList{"6", "", ""} << "$5.00" << ""
            << QStringList{"$80.00", "$100.00", "$100.00", "$6.00", "$0.00", "$0.00", "$6.00", "$111.00", "-"};
        // Each tax rounded on its own (1.249375, 0.29985, 0.149925); the total is
        // the sum of the shown taxes.
        QTest::newRow("three sub-cent taxes on $19.99")
            << std::vector<CheckoutLine>{line("$19.99", "$12.00", "1")} << SubtotalChoice::Retail << ""
            << QStringList{"6.25", "1.5", "0.75"} << "$0.00" << ""
            << QStringList{"$19.99", "$12.00", "$19.99", "$1.25", "$0.30", "$0.15", "$1.70", "$21.69", "-"};
        // 3 × 7.99 × 0.875 = 20.97375.
        QTest::newRow("discount 12.5 % on 3 × $7.99")
            << std::vector<CheckoutLine>{line("$7.99", "$5.00", "3", "12.5")} << SubtotalChoice::Retail << ""
            << noRates << "$0.00" << ""
            << QStringList{"$20.97", "$13.13", "$20.97", "$0.00", "$0.00", "$0.00", "$0.00", "$20.97", "-"};
        // Half a cent goes away from zero, on a line and on a tax: 1.00 × 0.995 and
        // 0.5 % of $1.00.
        QTest::newRow("half cents round up")
            << std::vector<CheckoutLine>{line("$1.00", "$1.00", "1", "0.5")} << SubtotalChoice::Kept << "$1.00"
            << QStringList{"", "", "0.5"} << "$0.00" << ""
            << QStringList{"$1.00", "$1.00", "$1.00", "$0.00", "$0.00", "$0.01", "$0.01", "$1.01", "-"};
        QTest::newRow("fractional quantity")
            << std::vector<CheckoutLine>{line("$3.99", "$2.50", "2.5")} << SubtotalChoice::Retail << ""
            << noRates << "" << ""
            << QStringList{"$9.98", "$6.25", "$9.98", "$0.00", "$0.00", "$0.00", "$0.00", "$9.98", "-"};
        // A line without a price or quantity adds nothing; an empty discount is none.
        QTest::newRow("incomplete lines")
            << std::vector<CheckoutLine>{line("", "$2.00", "1"), line("$5.00", "$3.00", ""),
                                         line("$4.00", "$3.00", "2")}
            << SubtotalChoice::Retail << "" << noRates << "$1.00" << ""
            << QStringList{"$8.00", "$8.00", "$8.00", "$0.00", "$0.00", "$0.00", "$0.00", "$9.00", "-"};
        // Nothing chosen: no subtotal, so no tax on it; the change follows the
        // stored total.
        QTest::newRow("no subtotal chosen")
            << hundred << SubtotalChoice::None << "" << QStringList{"6", "", ""} << "$5.00" << "$120.00"
            << QStringList{"$100.00", "$70.00", "-", "$0.00", "$0.00", "$0.00", "$0.00", "$111.00", "$9.00"};
        QTest::newRow("empty order")
            << std::vector<CheckoutLine>{} << SubtotalChoice::Retail << "" << QStringList{"6.5", "1", "0.5"}
            << "$12.50" << "" << QStringList{"$0.00", "$0.00", "$0.00", "$0.00", "$0.00", "$0.00", "$0.00", "$12.50", "-"};
        // A returned line (negative quantity) lowers the sums.
        QTest::newRow("negative quantity")
            << std::vector<CheckoutLine>{line("$10.00", "$8.00", "2"), line("$10.00", "$8.00", "-1")}
            << SubtotalChoice::Retail << "" << QStringList{"5", "", ""} << "$0.00" << ""
            << QStringList{"$10.00", "$8.00", "$10.00", "$0.50", "$0.00", "$0.00", "$0.50", "$10.50", "-"};

        std::vector<CheckoutLine> forty;
        for (int i = 1; i <= 40; ++i)
            forty.push_back(line(QStringLiteral("$%1.25").arg(i), QStringLiteral("$%1.00").arg(i), "1"));
        // 40 × 41 / 2 = 820 dollars, plus 40 quarters.
        QTest::newRow("all 40 lines of a long order")
            << forty << SubtotalChoice::Retail << "" << QStringList{"6", "", ""} << "$0.00" << ""
            << QStringList{"$830.00", "$820.00", "$830.00", "$49.80", "$0.00", "$0.00", "$49.80", "$879.80", "-"};
    }
    void totals()
    {
        QFETCH(std::vector<CheckoutLine>, lines);
        QFETCH(SubtotalChoice, choice);
        QFETCH(QString, kept);
        QFETCH(QStringList, rates);
        QFETCH(QString, freight);
        QFETCH(QString, tendered);
        QFETCH(QStringList, expected);

        CheckoutInput in;
        in.sums = sumLines(lines);
        in.choice = choice;
        in.keptSubtotal = kept.isEmpty() ? Currency() : amount(kept);
        in.rates = {number(rates[0]), number(rates[1]), number(rates[2])};
        in.freight = freight.isEmpty() ? Currency() : amount(freight);
        in.tendered = maybeAmount(tendered);
        in.storedTotal = amount("$111.00");
        auto figures = [](const CheckoutTotals& t) {
            return QStringList{shown(t.retailTotal), shown(t.wholesaleTotal), shown(t.subTotal),
                               shown(t.stateTax),    shown(t.cityTax),        shown(t.countyTax),
                               shown(t.taxTotal),    shown(t.allTotal),       shown(t.change)};
        };
        const auto out = computeCheckout(in);
        QVERIFY(out);
        QCOMPARE(figures(*out), expected);
        // Run again on the order as it was stored (its total, and a subtotal kept
        // as it was), it gives the same figures.
        CheckoutInput again = in;
        again.storedTotal = out->allTotal;
        if (choice == SubtotalChoice::Kept)
            again.keptSubtotal = out->subTotal.value_or(Currency());
        const auto second = computeCheckout(again);
        QVERIFY(second);
        QCOMPARE(figures(*second), expected);
    }

    void freightChangedAfterATotalChangesTheTotal()
    {
        CheckoutInput in;
        in.sums = sumLines({line("$80.00", "$60.00", "1")});
        in.choice = SubtotalChoice::Retail;
        in.rates.state = number("6");
        in.freight = amount("$5.00");
        in.tendered = amount("$100.00");
        QCOMPARE(shown(computeCheckout(in)->allTotal), QString("$89.80"));
        in.freight = amount("$7.50");
        const auto after = computeCheckout(in);
        QCOMPARE(shown(after->allTotal), QString("$92.30"));
        QCOMPARE(shown(after->change), QString("$7.70")); // the change follows
    }

    void anAmountThatDoesNotFitGivesNothing()
    {
        CheckoutInput in;
        in.sums.retail = Currency::fromRaw(std::numeric_limits<std::int64_t>::max() - 10);
        in.choice = SubtotalChoice::Retail;
        in.freight = amount("$5.00");
        QVERIFY(!computeCheckout(in));
        QVERIFY(!lineTotal(Currency::fromRaw(std::numeric_limits<std::int64_t>::max()), number("1000"), {}));
    }

    void theStoredFiguresShowTheChoice_data()
    {
        QTest::addColumn<QString>("subTotal");
        QTest::addColumn<QString>("retail");
        QTest::addColumn<QString>("wholesale");
        QTest::addColumn<SubtotalChoice>("choice");
        QTest::newRow("never checked out") << "" << "$10.00" << "$8.00" << SubtotalChoice::None;
        QTest::newRow("retail") << "$10.00" << "$10.00" << "$8.00" << SubtotalChoice::Retail;
        QTest::newRow("wholesale") << "$8.00" << "$10.00" << "$8.00" << SubtotalChoice::Wholesale;
        QTest::newRow("both equal: retail") << "$8.00" << "$8.00" << "$8.00" << SubtotalChoice::Retail;
        QTest::newRow("typed elsewhere") << "$9.00" << "$10.00" << "$8.00" << SubtotalChoice::Kept;
        QTest::newRow("sums never stored") << "$9.00" << "" << "" << SubtotalChoice::Kept;
    }
    void theStoredFiguresShowTheChoice()
    {
        QFETCH(QString, subTotal);
        QFETCH(QString, retail);
        QFETCH(QString, wholesale);
        QFETCH(SubtotalChoice, choice);
        QCOMPARE(choiceOf(maybeAmount(subTotal), maybeAmount(retail), maybeAmount(wholesale)), choice);
    }

    void storedNumbersReadAsWritten_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("exact");
        QTest::newRow("whole") << 3.0 << "3";
        QTest::newRow("half") << 12.5 << "12.5";
        QTest::newRow("cents") << 7.99 << "7.99";
        QTest::newRow("arithmetic residue") << 0.1 + 0.2 << "0.3";
        QTest::newRow("many decimals") << 1.234567 << "1.234567";
        QTest::newRow("negative") << -2.25 << "-2.25";
    }
    void storedNumbersReadAsWritten()
    {
        QFETCH(double, value);
        QFETCH(QString, exact);
        const auto got = exactNumber(value);
        const auto want = text::parseDecimal(exact);
        QVERIFY(got && want);
        const auto difference = got->plus(*Decimal::of(-want->units(), want->scale()));
        QVERIFY2(difference && difference->units() == 0, qPrintable(exact));
    }

    // The lines query computes each line's total with the same rounding, so the
    // grid, its sum and the calculation agree to the cent (a double product would
    // show $0.99 for 1.00 × 0.995).
    void theLinesQueryComputesTheSameLineTotals()
    {
        test::TestEnv env;
        test::TestDb db(env);
        const qint64 order = emptyOrder(db);
        const QStringList lc{"OrderID", "ProductID", "SalesPrice", "WholesalePrice", "Quantity", "Discount"};
        db.insert("OrderDetails", lc, {order, 1, "$1.00", "$1.00", 1, 0.5});
        db.insert("OrderDetails", lc, {order, 1, "$7.99", "$5.00", 3, 12.5});
        db.insert("OrderDetails", lc, {order, 1, "$19.99", "$12.00", 1, ""});
        db.insert("OrderDetails", lc, {order, 1, "", "$12.00", 1, 0});
        data::Connection c;
        QVERIFY(c.openWorkingDatabase());
        QVERIFY(registerLineTotal(c));
        data::Recordset rs;
        rs.declareKind("Retail_Totals", data::ColumnKind::Currency);
        rs.declareKind("Wholesale_Totals", data::ColumnKind::Currency);
        QVERIFY2(rs.open(c, "select LineTotal(SalesPrice, Quantity, Discount) as Retail_Totals, "
                            "LineTotal(WholesalePrice, Quantity, Discount) as Wholesale_Totals "
                            "from OrderDetails order by rowid"),
                 qPrintable(rs.lastError()));
        QStringList retail;
        for (int i = 0; i < rs.recordCount(); ++i)
            retail << text::format(rs.valueAt(i, 0), text::formats::currency);
        QCOMPARE(retail, (QStringList{"$1.00", "$20.97", "$19.99", ""}));
        QString error;
        const auto in = readCheckout(c, order, &error);
        QVERIFY2(in, qPrintable(error));
        QCOMPARE(data::SumGrid(rs, "Retail_Totals"), in->sums.retail);
        QCOMPARE(data::SumGrid(rs, "Wholesale_Totals"), in->sums.wholesale);
        QCOMPARE(shown(in->sums.retail), QString("$41.96"));
        QVERIFY(!readCheckout(c, order + 1, &error));
        QVERIFY(error.contains("no longer exists"));
    }

    // The sums read from the stored lines are the calculation's sums of the same
    // lines: each line rounded to cents, incomplete lines left out, a line or a
    // sum beyond money's range making that sum out of range ("-" below). Each
    // line: price, wholesale price, quantity and discount as typed.
    void theStoredLinesAddUpAsTheCalculation_data()
    {
        QTest::addColumn<QList<QStringList>>("lines");
        QTest::addColumn<QString>("retail");
        QTest::addColumn<QString>("wholesale");
        QTest::newRow("no lines") << QList<QStringList>{} << "$0.00" << "$0.00";
        // 0.995, 20.97375 and 17.991; 0.995, 13.125 and 10.80.
        QTest::newRow("discounts and half cents")
            << QList<QStringList>{{"$1.00", "$1.00", "1", "0.5"}, {"$7.99", "$5.00", "3", "12.5"},
                                  {"$19.99", "$12.00", "1", "10"}}
            << "$39.96" << "$24.93";
        // 9.975, -10 and 0.0333; 6.25, -8 and 0.02331.
        QTest::newRow("fractional and negative quantities")
            << QList<QStringList>{{"$3.99", "$2.50", "2.5", ""}, {"$10.00", "$8.00", "-1", ""},
                                  {"$0.10", "$0.07", "0.333", "0"}}
            << "$0.01" << "($1.73)";
        QTest::newRow("incomplete lines")
            << QList<QStringList>{{"", "$2.00", "1", ""}, {"$5.00", "$3.00", "", ""}, {"$4.00", "", "2", "25"}}
            << "$6.00" << "$2.00";
        QTest::newRow("a line beyond money's range")
            << QList<QStringList>{{"$900,000,000,000,000.00", "$1.00", "2", ""}, {"$1.00", "$1.00", "1", ""}}
            << "-" << "$3.00";
        QTest::newRow("a sum beyond money's range")
            << QList<QStringList>{{"$1.00", "$500,000,000,000,000.00", "1", ""},
                                  {"$1.00", "$500,000,000,000,000.00", "1", ""}}
            << "$2.00" << "-";
    }
    void theStoredLinesAddUpAsTheCalculation()
    {
        QFETCH(QList<QStringList>, lines);
        QFETCH(QString, retail);
        QFETCH(QString, wholesale);
        test::TestEnv env;
        test::TestDb db(env);
        const qint64 order = emptyOrder(db);
        std::vector<CheckoutLine> typed;
        for (const QStringList& l : lines) {
            db.insert("OrderDetails", {"OrderID", "ProductID", "SalesPrice", "WholesalePrice", "Quantity", "Discount"},
                      {order, 1, l[0], l[1], l[2], l[3]});
            typed.push_back(line(l[0], l[1], l[2], l[3]));
        }
        auto sumShown = [](Currency c) { return c.isOutOfRange() ? QStringLiteral("-") : shown(c); };
        const LineSums calculated = sumLines(typed);
        QCOMPARE(sumShown(calculated.retail), retail);
        QCOMPARE(sumShown(calculated.wholesale), wholesale);
        data::Connection c;
        QVERIFY(c.openWorkingDatabase());
        QString error;
        const auto in = readCheckout(c, order, &error);
        QVERIFY2(in, qPrintable(error));
        QCOMPARE(sumShown(in->sums.retail), retail);
        QCOMPARE(sumShown(in->sums.wholesale), wholesale);
    }

    // The checkout's SQL functions belong to each connection: a second connection
    // and a connection opened again after closing define them anew and read the
    // same sums (the first connection's memory of them goes with its close).
    void theLineFunctionsServeEveryConnection()
    {
        test::TestEnv env;
        test::TestDb db(env);
        const qint64 order = emptyOrder(db);
        db.insert("OrderDetails", {"OrderID", "ProductID", "SalesPrice", "WholesalePrice", "Quantity", "Discount"},
                  {order, 1, "$7.99", "$5.00", 3, 12.5});
        auto sums = [order](data::Connection& c) {
            QString error;
            const auto in = readCheckout(c, order, &error);
            return in ? shown(in->sums.retail) + " " + shown(in->sums.wholesale) : error;
        };
        const QString expected = "$20.97 $13.13";
        data::Connection first, second;
        QVERIFY(first.openWorkingDatabase());
        QCOMPARE(sums(first), expected);
        QCOMPARE(sums(first), expected); // defined once, asked again
        QVERIFY(second.openWorkingDatabase());
        QCOMPARE(sums(second), expected);
        first.close();
        QVERIFY(first.openWorkingDatabase());
        QCOMPARE(sums(first), expected);
        QVERIFY(registerLineTotal(first));
        data::Recordset rs;
        rs.declareKind("Retail_Totals", data::ColumnKind::Currency);
        QVERIFY2(rs.open(first, checkoutLinesQuery()), qPrintable(rs.lastError()));
        QCOMPARE(text::format(rs.value("Retail_Totals"), text::formats::currency), QString("$20.97"));
    }

    // Every checked-out example order stores what the calculation gives for its
    // lines, rates and freight; the balance owed follows from the total.
    // An order's tax total, total, change and balance owed follow every store
    // of its row that changes what they are worked out from, as the checkout
    // works them out (each amount at its whole cents), whatever writes it; a
    // total typed over elsewhere (a starting balance) stays until one of its
    // inputs changes. Each row: the columns written (a name and a value, "-"
    // for none), then the stored TaxTotal, AllTotal, Change and BalanceOwed.
    void theOrdersFiguresFollowEveryStore_data()
    {
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QStringList>("figures");
        QTest::newRow("freight") << QStringList{"Freight", "$6.00"}
                                 << QStringList{"$4.80", "$90.80", "$9.20", "$70.80"};
        QTest::newRow("freight in half cents") << QStringList{"Freight", "6.005"}
                                               << QStringList{"$4.80", "$90.81", "$9.19", "$70.81"};
        QTest::newRow("subtotal: the taxes stay") << QStringList{"SubTotal", "$100.00"}
                                                  << QStringList{"$4.80", "$109.80", "($9.80)", "$89.80"};
        QTest::newRow("a tax") << QStringList{"SalesTaxCity", "$1.00"}
                               << QStringList{"$5.80", "$90.80", "$9.20", "$70.80"};
        QTest::newRow("every tax emptied") << QStringList{"SalesTaxState", "-"}
                                           << QStringList{"-", "$85.00", "$15.00", "$65.00"};
        QTest::newRow("the tax total") << QStringList{"TaxTotal", "$10.00"}
                                       << QStringList{"$10.00", "$95.00", "$5.00", "$75.00"};
        QTest::newRow("the amount tendered") << QStringList{"AmountTendered", "$120.00"}
                                             << QStringList{"$4.80", "$89.80", "$30.20", "$69.80"};
        QTest::newRow("the total typed over") << QStringList{"AllTotal", "$150.00"}
                                              << QStringList{"$4.80", "$150.00", "$10.20", "$130.00"};
        QTest::newRow("no subtotal: the total stays") << QStringList{"SubTotal", "-", "Freight", "$6.00"}
                                                      << QStringList{"$4.80", "$89.80", "$10.20", "$69.80"};
        QTest::newRow("another column") << QStringList{"ShipCity", "Bend"}
                                        << QStringList{"$4.80", "$89.80", "$10.20", "$69.80"};
    }
    void theOrdersFiguresFollowEveryStore()
    {
        QFETCH(QStringList, written);
        QFETCH(QStringList, figures);
        test::TestEnv env;
        test::TestDb db(env);
        const qint64 order = emptyOrder(db);
        db.exec("update Orders set ShipName = 'Acme', OrderDate = '2024-03-05', SubTotal = 800000, "
                "RetailTotal = 800000, SalesTaxPercentState = 6, SalesTaxState = 48000, TaxTotal = 48000, "
                "Freight = 50000, AllTotal = 898000, AmountTendered = 1000000, Change = 102000, "
                "PaidOnAccount = 200000, BalanceOwed = 698000");
        data::Connection c;
        QVERIFY(c.openWorkingDatabase());
        data::Recordset rs;
        QVERIFY(rs.open(c, "select * from Orders where OrderID = ?", {order}));
        for (int i = 0; i < written.size(); i += 2)
            QVERIFY(rs.setValue(written[i], written[i + 1] == "-" ? QVariant() : QVariant(written[i + 1])));
        QVERIFY2(rs.update(), qPrintable(rs.lastError()));
        QStringList got;
        for (const char* column : {"TaxTotal", "AllTotal", "Change", "BalanceOwed"}) {
            const QVariant v = db.scalar(QStringLiteral("select %1 from Orders").arg(column));
            got << (v.isNull() ? QStringLiteral("-") : shown(Currency::fromRaw(v.toLongLong())));
            // The row read back holds what is stored.
            QCOMPARE(rs.value(QLatin1String(column)).isNull(), v.isNull());
        }
        QCOMPARE(got, figures);
    }

    // A total beyond money's range is refused as such: nothing is stored.
    void aTotalBeyondMoneysRangeIsRefused()
    {
        test::TestEnv env;
        test::TestDb db(env);
        const qint64 order = emptyOrder(db);
        db.exec("update Orders set ShipName = 'Acme', OrderDate = '2024-03-05', SubTotal = 800000, "
                "TaxTotal = 0, Freight = 0, AllTotal = 800000");
        data::Connection c;
        QVERIFY(c.openWorkingDatabase());
        data::Recordset rs;
        QVERIFY(rs.open(c, "select * from Orders where OrderID = ?", {order}));
        QVERIFY(rs.setValue("Freight", QVariant::fromValue(Currency::max())));
        QVERIFY(!rs.update());
        QVERIFY2(rs.lastError().startsWith("The order's Total Order is out of range"), qPrintable(rs.lastError()));
        QCOMPARE(db.scalar("select Freight from Orders").toLongLong(), 0);
        QCOMPARE(db.scalar("select AllTotal from Orders").toLongLong(), 800000);
    }

    // The checkout's money boxes are read once: each amount at the whole cents
    // its box shows, an empty header freight as $0.00 (and said), a freight
    // that is no amount named, the other figures read all the same; a freight
    // the person changed makes the total and change a total's last step gives.
    // Each row: the header freight, the totals column's freight, the subtotal,
    // then the failure, the freight read, whether it is empty, and the total
    // and change of the changed freight ("-" for none).
    void theCheckoutsBoxesAreReadOnce_data()
    {
        QTest::addColumn<QString>("freight");
        QTest::addColumn<QString>("counted");
        QTest::addColumn<QString>("subTotal");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("read");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QStringList>("changed");
        QTest::newRow("as counted") << "$5.00" << "$5.00" << "$80.00" << false << "$5.00" << false
                                    << QStringList{"-", "-"};
        QTest::newRow("typed plain, as counted") << "5" << "$5.00" << "$80.00" << false << "$5.00" << false
                                                 << QStringList{"-", "-"};
        QTest::newRow("a new freight") << "7.50" << "$5.00" << "$80.00" << false << "$7.50" << false
                                       << QStringList{"$92.30", "$7.70"};
        QTest::newRow("half a cent") << "7.505" << "$5.00" << "$80.00" << false << "$7.51" << false
                                     << QStringList{"$92.31", "$7.69"};
        QTest::newRow("emptied: $0.00, said") << "" << "$5.00" << "$80.00" << false << "$0.00" << true
                                              << QStringList{"$84.80", "$15.20"};
        QTest::newRow("no subtotal: the total stays") << "7.50" << "$5.00" << "" << false << "$7.50" << false
                                                      << QStringList{"$89.80", "$10.20"};
        QTest::newRow("no amount") << "abc" << "$5.00" << "$80.00" << true << "$0.00" << false
                                   << QStringList{"-", "-"};
    }
    void theCheckoutsBoxesAreReadOnce()
    {
        QFETCH(QString, freight);
        QFETCH(QString, counted);
        QFETCH(QString, subTotal);
        QFETCH(bool, fails);
        QFETCH(QString, read);
        QFETCH(bool, empty);
        QFETCH(QStringList, changed);
        CheckoutTexts texts{.subTotal = subTotal,
                            .retailTotal = "$80.00",
                            .wholesaleTotal = "$60.00",
                            .stateRate = "6",
                            .freight = freight,
                            .countedFreight = counted,
                            .taxTotal = "$4.80",
                            .tendered = "$100.00",
                            .allTotal = "$89.80"};
        const CheckoutReading r = readCheckoutBoxes(texts);
        QCOMPARE(r.failure, fails ? freightMessage() : QString());
        QCOMPARE(shown(r.figures.freight), read);
        QCOMPARE(r.freightEmpty, empty);
        // The rest is read whatever the freight.
        QCOMPARE(r.figures.choice, subTotal.isEmpty() ? SubtotalChoice::None : SubtotalChoice::Retail);
        QCOMPARE(r.figures.rates.state, number("6"));
        QCOMPARE(shown(r.figures.tendered), QString("$100.00"));
        QCOMPARE(shown(r.figures.storedTotal), QString("$89.80"));
        QCOMPARE(shown(r.taxTotal), QString("$4.80"));
        QString outOfRange;
        const auto total = totalWithChangedFreight(r, &outOfRange);
        QCOMPARE((QStringList{shown(total ? total->allTotal : std::nullopt), shown(total ? total->change : std::nullopt)}),
                 changed);
        QVERIFY(outOfRange.isEmpty());
    }

    void theExampleOrdersAgreeWithTheCalculation()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        data::Connection c;
        QVERIFY(c.openWorkingDatabase());
        data::Statement orders(c, "select OrderID, RetailTotal, WholesaleTotal, SubTotal, SalesTaxState, "
                                  "SalesTaxCity, SalesTaxCounty, TaxTotal, AllTotal, Change, SalesTaxState1, "
                                  "SalesTaxCity1, SalesTaxCounty1, SalesTaxPercentState, SalesTaxPercentCity, "
                                  "SalesTaxPercentCounty, AllTotal - coalesce(PaidOnAccount, 0) "
                                  "+ coalesce(LateCharges, 0) - coalesce(Paid1, 0) - coalesce(Paid2, 0) "
                                  "- coalesce(Paid3, 0), BalanceOwed from Orders where SubTotal is not null");
        int checked = 0;
        while (orders.next()) {
            const qint64 id = orders.value(0).toLongLong();
            QString error;
            const auto in = readCheckout(c, id, &error);
            QVERIFY2(in, qPrintable(error));
            QVERIFY(in->choice != SubtotalChoice::Kept && in->choice != SubtotalChoice::None);
            const auto out = computeCheckout(*in);
            QVERIFY(out);
            auto stored = [&](int col) {
                return orders.value(col).isNull() ? QStringLiteral("-")
                                                  : shown(Currency::fromRaw(orders.value(col).toLongLong()));
            };
            const QStringList want{shown(out->retailTotal), shown(out->wholesaleTotal), shown(out->subTotal),
                                   shown(out->stateTax),    shown(out->cityTax),        shown(out->countyTax),
                                   shown(out->taxTotal),    shown(out->allTotal),       shown(out->change)};
            const QStringList got{stored(1), stored(2), stored(3), stored(4), stored(5),
                                  stored(6), stored(7), stored(8), stored(9)};
            QVERIFY2(got == want, qPrintable(QStringLiteral("order %1 stores %2, its lines give %3")
                                                 .arg(id)
                                                 .arg(got.join(' '), want.join(' '))));
            // The rate copies are the applied rates.
            for (int col = 10; col <= 12; ++col)
                QCOMPARE(orders.value(col).toDouble(), orders.value(col + 3).toDouble());
            if (!orders.value(17).isNull())
                QCOMPARE(stored(16), stored(17));
            ++checked;
        }
        QVERIFY(!orders.failed());
        QCOMPARE(checked, 2);
    }
};

QTEST_MAIN(TestCheckoutTotals)
#include "tst_checkout_totals.moc"
