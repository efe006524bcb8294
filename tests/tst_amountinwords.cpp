// The amount of a check in words, and the reading of a typed check amount.
#include "payables/rules/AmountInWords.h"

#include "common/text/Text.h"

#include <QtTest>

using namespace vh;
using payables::AmountInWords;
using payables::checkAmount;

class TestAmountInWords : public QObject {
    Q_OBJECT
private slots:
    // The amount as typed goes through the same reading the register uses,
    // so each row also shows the cents that are stored with the words.
    void words_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("storedRaw");
        QTest::addColumn<QString>("words");
        const auto row = [](const char* typed, qint64 raw, const char* words) {
            QTest::newRow(typed) << QString::fromLatin1(typed) << raw << QString::fromLatin1(words);
        };
        row("0", 0, "Zero dollars and 00/100");
        row("0.07", 700, "Zero dollars and 07/100");
        row("0.5", 5000, "Zero dollars and 50/100");
        row("1", 10000, "One  and 00/100");
        row("10", 100000, "Ten  and 00/100");
        row("13", 130000, "Thirteen  and 00/100");
        row("15", 150000, "Fifteen  and 00/100");
        row("25", 250000, "Twenty-Five  and 00/100");
        row("40", 400000, "Forty and 00/100");
        row("100", 1000000, "One  hundred and 00/100");
        row("110", 1100000, "One  hundred Ten  and 00/100");
        row("1000", 10000000, "One  thousand and 00/100");
        row("1001.07", 10010700, "One  thousand, One  and 07/100");
        row("1020", 10200000, "One  thousand, twenty and 00/100");
        row("1200", 12000000, "One  thousand, Two  hundred and 00/100");
        row("1234.56", 12345600, "One  thousand, Two  hundred thirty-Four  and 56/100");
        row("$1,234.50", 12345000, "One  thousand, Two  hundred thirty-Four  and 50/100");
        row("2500.10", 25001000, "Two  thousand, Five  hundred and 10/100");
        row("3014", 30140000, "Three  thousand, Fourteen  and 00/100");
        row("12000", 120000000, "Twelve  thousand and 00/100");
        row("1,000,005", 10000050000, "One  million, Five  and 00/100");
        row("1,001,000", 10010000000, "One  million, One  thousand and 00/100");
        row("1,100,000", 11000000000, "One  million, One  hundred thousand and 00/100");
        row("1,234,567.89", 12345678900,
            "One  million, Two  hundred thirty-Four  thousand, Five  hundred sixty-Seven  and 89/100");
        row("1,000,000,000", 10000000000000, "One  billion and 00/100");
        // The largest amount Currency holds, to the cent.
        row("922,337,203,685,477.58", 9223372036854775800,
            "Nine  hundred twenty-Two  trillion, Three  hundred thirty-Seven  billion, Two  hundred Three  million, "
            "Six  hundred eighty-Five  thousand, Four  hundred seventy-Seven  and 58/100");
        // Rounded to cents once, half away from zero; 100 cents carry.
        row("12.999", 130000, "Thirteen  and 00/100");
        row("0.995", 10000, "One  and 00/100");
        row("1.005", 10100, "One  and 01/100");
        row("7.125", 71300, "Seven  and 13/100");
        row("1.00499999", 10000, "One  and 00/100");
        row("99.9949", 999900, "Ninety-Nine  and 99/100");
    }
    void words()
    {
        QFETCH(QString, typed);
        QFETCH(qint64, storedRaw);
        QFETCH(QString, words);
        const auto amount = checkAmount(typed);
        QVERIFY(amount);
        QCOMPARE(amount->raw(), storedRaw);
        QCOMPARE(AmountInWords(*amount), words);
        // Given the amount before it is rounded to cents (as money holds it, to
        // four decimals), the words are the same.
        if (typed.section(QLatin1Char('.'), 1).size() <= 4)
            QCOMPARE(AmountInWords(*text::parseCurrency(typed)), words);
    }

    // A negative amount has no words; texts that are no amount give none.
    void refusals()
    {
        QCOMPARE(AmountInWords(Currency::fromCents(-1)), QStringLiteral("#Error#"));
        QCOMPARE(AmountInWords(Currency::fromUnits(-1000)), QStringLiteral("#Error#"));
        // Half a cent below zero rounds away from zero, so it is negative too.
        QCOMPARE(AmountInWords(Currency::fromRaw(-50)), QStringLiteral("#Error#"));
        QCOMPARE(AmountInWords(Currency::fromRaw(-49)), QStringLiteral("Zero dollars and 00/100"));
        for (const char* text : {"", " ", "-", ".", "abc", "12a", "1.2.3"})
            QVERIFY2(!checkAmount(QString::fromLatin1(text)), text);
        QCOMPARE(checkAmount("-5")->raw(), -50000);
    }
};

QTEST_MAIN(TestAmountInWords)
#include "tst_amountinwords.moc"
