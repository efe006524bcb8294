/*
 * Drives the calculator form through its real buttons and compares the readout, the message boxes
 * and some of the form's state with what is expected. Key sequences are written as short strings,
 * which press() turns into clicks. The bulk of the cases are table rows, run one at a time with a
 * new TestEnv, while separate tests cover the form's layout, a refused key, and hiding as against
 * closing. TestEnv comes before the form, and the answers to expected messages are supplied before
 * the clicks that raise them.
 */
#include "app/Calculator.h"
#include "support/TestEnv.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace vh;
using vh::app::Calculator;

namespace {

// Clicks the keys of a sequence such as "12 + 3 =": a run of digits and
// points is typed key by key; other tokens are the captions of the keys.
void press(Calculator& c, const QString& keys)
{
    // Skipping empty parts guarantees that t[0] below exists, even with doubled spaces.
    const auto tokens = keys.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& t : tokens) {
        if (t == QLatin1String("C")) {
            c.Cancel->click();
        } else if (t == QLatin1String("CE")) {
            c.CancelEntry->click();
        } else if (t == QLatin1String("%")) {
            c.Percent->click();
        } else if (t[0].isDigit() || t[0] == QLatin1Char('.')) {
            // Repeated points are clicked too, so "1.5.2" gives five clicks and leaves it to the
            // form to ignore the second point.
            for (QChar ch : t) {
                if (ch == QLatin1Char('.'))
                    c.Decimal->click();
                else
                    c.Number[ch.digitValue()]->click();
            }
        } else {
            // Operators are found by caption, not by index, so multiplication must be written as
            // "X". A minus is a token of its own: "- 5" works, while "-5" matches no key.
            QPushButton* op = nullptr;
            for (QPushButton* b : c.Operator)
                if (b->text() == t)
                    op = b;
            // A failure here returns from press() only; the calling test function carries on with
            // its next statement.
            QVERIFY2(op, qPrintable(QStringLiteral("no key ") + t));
            op->click();
        }
    }
}

} // namespace

// QtTest runs the private slots as tests and pairs sequences_data() with sequences() by name.
class TestCalculator : public QObject {
    Q_OBJECT
private slots:
    void design()
    {
        test::TestEnv env;
        Calculator& c = Forms::show<Calculator>();
        QCOMPARE(c.windowTitle(), QStringLiteral("Calculator"));
        QCOMPARE(c.readout(), QStringLiteral("0."));
        QVERIFY(c.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(c.windowFlags() & Qt::WindowMaximizeButtonHint));
        QStringList captions;
        for (QPushButton* b : c.Operator)
            captions << b->text();
        // Compares order as well as captions, so the positions in the Operator array are fixed by
        // this check.
        QCOMPARE(captions, (QStringList{"/", "+", "X", "-", "="}));
        for (int d = 0; d < 10; ++d)
            QCOMPARE(c.Number[d]->text(), QString::number(d));
        QCOMPARE(c.Decimal->text(), QStringLiteral("."));
        QCOMPARE(c.Percent->text(), QStringLiteral("%"));
        QCOMPARE(c.Cancel->text(), QStringLiteral("C"));
        QCOMPARE(c.CancelEntry->text(), QStringLiteral("CE"));
        QVERIFY(c.Readout->alignment() & Qt::AlignRight);
        QVERIFY(c.Readout->font().bold());
    }

    // Column order must match the order of the << values, and names and types must match the
    // QFETCH lines in sequences(). In the expected readouts, a number being typed keeps a trailing
    // point ("12."), whereas a computed result has none ("15").
    void sequences_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("messages");
        const QStringList none;
        const QStringList divide{QStringLiteral("Can't divide by zero")};
        const QStringList notNumber{QStringLiteral("Can't calculate: the entry is not a number.")};
        const QStringList tooLarge{QStringLiteral("Can't calculate: the number is too large.")};

        QTest::newRow("typing keeps the point") << "12" << "12." << none;
        QTest::newRow("sum") << "12 + 3 =" << "15" << none;
        QTest::newRow("sum continues") << "12 + 3 = + 5 =" << "20" << none;
        QTest::newRow("number after equals replaces result") << "12 + 3 = 4 +" << "4" << none;
        // Percent divides the entry by 100 and shows 10 / 100 = 0.1. The next row's = then gives
        // 200 * 0.1 = 20, a share of the first operand and not 200.1.
        QTest::newRow("percent") << "200 + 10 %" << "0.1" << none;
        QTest::newRow("percent then equals") << "200 + 10 % =" << "20" << none;
        QTest::newRow("minus starts a number") << "-" << "-0." << none;
        QTest::newRow("negative being typed") << "- 5" << "-5." << none;
        QTest::newRow("negative first operand") << "- 5 + 2 =" << "-3" << none;
        QTest::newRow("minus after operator") << "5 - -" << "-" << none;
        QTest::newRow("subtract a negative") << "5 - - 3 =" << "8" << none;
        QTest::newRow("second point ignored") << "1.5.2" << "1.52" << none;
        QTest::newRow("point first") << ".5" << "0.5" << none;
        QTest::newRow("point on negative") << "- . 5" << "-0.5" << none;
        QTest::newRow("CE drops the entry only") << "5 + 3 CE 4 =" << "9" << none;
        QTest::newRow("CE shows zero") << "5 + 3 CE" << "0." << none;
        QTest::newRow("C clears all") << "5 + 3 C 4 + 1 =" << "5" << none;
        QTest::newRow("equals again changes nothing") << "12 + 3 = =" << "15" << none;
        QTest::newRow("multiply") << "6 X 7 =" << "42" << none;
        QTest::newRow("divide") << "1 / 4 =" << "0.25" << none;
        // Evaluation runs left to right without precedence: (2 + 3) * 4 = 20, not 14.
        QTest::newRow("chain") << "2 + 3 X 4 =" << "20" << none;
        QTest::newRow("fifteen digits") << "2 / 3 =" << "0.666666666666667" << none;
        QTest::newRow("zero result") << "5 - 5 =" << "0" << none;
        // The refused division leaves the first operand on show, still in typed form. The next row
        // proves it remains usable: 7 + 1 = 8.
        QTest::newRow("divide by zero") << "7 / 0 =" << "7." << divide;
        QTest::newRow("continue after divide by zero") << "7 / 0 = + 1 =" << "8" << divide;
        QTest::newRow("three percents stop the operators") << "50 % % % + 2 =" << "2." << none;
        QTest::newRow("C after three percents") << "50 % % % C 2 + 2 =" << "4" << none;
        // The first = makes the lone "-" the first operand without a message; typing 3 then shows
        // "-3.", and the second = raises the single message expected.
        QTest::newRow("lone minus as operand") << "5 + - = 3 =" << "-3." << notNumber;
        QTest::newRow("percent of a lone minus") << "5 + - %" << "-" << notNumber;
        // Both operands are near 1E+200 and fit a double, but their product, near 1E+400, exceeds
        // its limit of about 1.8E+308.
        QTest::newRow("overflow keeps the state")
            << QStringLiteral("9").repeated(200) + " X " + QStringLiteral("9").repeated(200) + " ="
            << QStringLiteral("9").repeated(200) + "." << tooLarge;
        QTest::newRow("overflow of a product")
            << QStringLiteral("1") + QStringLiteral("0").repeated(200) + " X " + QStringLiteral("1")
                   + QStringLiteral("0").repeated(200) + " ="
            << QStringLiteral("1") + QStringLiteral("0").repeated(200) + "." << tooLarge;
        QTest::newRow("large result in exponent form")
            << QStringLiteral("1") + QStringLiteral("0").repeated(20) + " X 10 =" << "1E+21" << none;
    }

    void sequences()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QStringList, messages);
        test::TestEnv env;
        // click() runs the connected slots before it returns, so one Ok per expected message has
        // to be in place before press().
        for (int i = 0; i < messages.size(); ++i)
            env.ui.answer(ui::Answer::Ok);
        Calculator& c = Forms::show<Calculator>();
        press(c, keys);
        QCOMPARE(c.readout(), shown);
        // Compares the whole list, so a surplus message fails as well as a missing one, and rows
        // with none must stay silent.
        QCOMPARE(env.ui.messages(), messages);
        for (const auto& m : env.ui.callsOf(QStringLiteral("message"))) {
            QCOMPARE(m.title, QStringLiteral("Calculator"));
            QCOMPARE(m.icon, ui::Icon::Exclamation);
            QCOMPARE(m.buttons, ui::Buttons::Ok);
        }
    }

    void refusedKeyLeavesStateAsItWas()
    {
        test::TestEnv env;
        env.ui.answer(ui::Answer::Ok);
        Calculator& c = Forms::show<Calculator>();
        // The = right after the minus takes the lone "-" as the first operand.
        press(c, QStringLiteral("5 + - = 3"));
        // These are copies by value, so they still hold the earlier state after the next = has
        // been handled.
        const QString kind = c.KeyKind;
        const int count = c.OperandCount;
        const QString pending = c.PendingOperator;
        const QVariant first = c.FirstOperand;
        press(c, QStringLiteral("="));
        QCOMPARE(env.ui.messages().size(), 1);
        QCOMPARE(c.KeyKind, kind);
        QCOMPARE(c.OperandCount, count);
        QCOMPARE(c.PendingOperator, pending);
        QCOMPARE(c.FirstOperand, first);
        QCOMPARE(c.readout(), QStringLiteral("-3."));
        // C brings it back to work.
        press(c, QStringLiteral("C 1 + 1 ="));
        QCOMPARE(c.readout(), QStringLiteral("2"));
    }

    void stateKeptWhileLoadedDroppedOnUnload()
    {
        test::TestEnv env;
        Calculator& c = Forms::show<Calculator>();
        press(c, QStringLiteral("12 +"));
        c.hide();
        Calculator& again = Forms::show<Calculator>();
        // Equal addresses show that hiding kept the same instance, along with its pending "12 +".
        QCOMPARE(&again, &c);
        press(again, QStringLiteral("3 ="));
        QCOMPARE(again.readout(), QStringLiteral("15"));
        again.close();
        // Closing precedes settle(), and isLoaded() is asked only afterwards. From here on the
        // test uses neither c nor again, since the form they refer to is expected to be gone.
        test::settle();
        QVERIFY(!Forms::isLoaded<Calculator>());
        Calculator& fresh = Forms::show<Calculator>();
        QCOMPARE(fresh.readout(), QStringLiteral("0."));
        press(fresh, QStringLiteral("3 + 4 ="));
        QCOMPARE(fresh.readout(), QStringLiteral("7"));
    }
};

QTEST_MAIN(TestCalculator)
#include "tst_calculator.moc"
