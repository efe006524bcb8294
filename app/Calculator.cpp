/*
 * Builds a click-driven calculator window and runs it as a small state machine. The button
 * handlers share the readout and KeyKind, the record of the last key, which tells the next handler
 * whether to start a number, extend it or add a sign. Digits stay in the readout until an operator
 * key stores them in FirstOperand or SecondOperand. That key carries out the operation left
 * pending by an earlier one, so a chain works from left to right: 2 + 3 X 4 = shows 5 at X and 20
 * at =.
 */
#include "app/Calculator.h"

#include "app/WindowPlacing.h"
#include "common/forms/Fonts.h"
#include "common/procs/Procs.h"
#include "common/text/Text.h"
#include "common/ui/Ui.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <optional>

namespace vh::app {

VH_REGISTER_FORM(Calculator);

namespace {

const QString kPoint = QStringLiteral(".");
const QString kTitle = QStringLiteral("Calculator");

// The display text or a held operand as a number. An operand never set counts
// as 0; a text that is not a number (a lone "-") gives nothing.
std::optional<double> toNumber(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return 0.0;
    if (v.typeId() == QMetaType::Double)
        return v.toDouble();
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

bool tooLarge(const QVariant& v)
{
    bool ok = false;
    return std::isinf(v.toString().trimmed().toDouble(&ok));
}

const QString kNotANumber = QStringLiteral("Can't calculate: the entry is not a number.");
const QString kTooLarge = QStringLiteral("Can't calculate: the number is too large.");

void refuse(const QString& text) { ui::msgBox(text, ui::Buttons::Ok, ui::Icon::Exclamation, kTitle); }

// A computed result: up to 15 significant digits, no trailing point.
QString generalForm(double d) { return text::generalNumber(d); }

QString operandText(const QVariant& v)
{
    if (v.typeId() == QMetaType::Double)
        return generalForm(v.toDouble());
    return v.toString();
}

} // namespace

struct Calculator::State {
    QString readout, keyKind, pending, before;
    int count;
    bool hasPoint;
    QVariant first, second;
};

Calculator::Calculator()
{
    setWindowTitle(kTitle);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);

    auto* grid = new QGridLayout(this);
    grid->setSpacing(tw(90));
    grid->setContentsMargins(tw(120), tw(120), tw(120), tw(120));

    Readout = new QLabel(this);
    Readout->setObjectName(QStringLiteral("Readout"));
    Readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Readout->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Readout->setAutoFillBackground(true);
    QPalette rp = Readout->palette();
    rp.setColor(QPalette::Window, QColor(0, 0, 0x80));
    rp.setColor(QPalette::WindowText, Qt::white);
    Readout->setPalette(rp);
    Readout->setFont(boldFont(12));
    Readout->setMinimumHeight(tw(495));
    // The figure stands clear of the sunken frame, which runs round the
    // whole readout.
    Readout->setIndent(tw(60));
    grid->addWidget(Readout, 0, 0, 1, 5);

    auto makeButton = [this](const QString& caption, const QString& name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(tw(600), tw(450));
        return b;
    };

    // Keys 1 to 9 are placed by arithmetic further down: 7 goes to row 1 + (9 - 7) / 3 = 1, column
    // 6 % 3 = 0, and 3 goes to row 3, column 2.
    for (int d = 0; d < 10; ++d) {
        Number[d] = makeButton(QString::number(d), QStringLiteral("Number%1").arg(d));
        connect(Number[d], &QPushButton::clicked, this, [this, d] { numberClick(d); });
    }
    // 7 8 9 / 4 5 6 / 1 2 3 / 0 (wide)
    for (int d = 1; d <= 9; ++d)
        grid->addWidget(Number[d], 1 + (9 - d) / 3, (d - 1) % 3);
    // makeButton fixed the width, so the limit has to be lifted before the 0 key can stretch over
    // its two columns.
    Number[0]->setMaximumWidth(QWIDGETSIZE_MAX);
    Number[0]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    grid->addWidget(Number[0], 4, 0, 1, 2);

    Decimal = makeButton(kPoint, QStringLiteral("Decimal"));
    connect(Decimal, &QPushButton::clicked, this, &Calculator::decimalClick);
    grid->addWidget(Decimal, 4, 2);

    // operatorClick reads these captions back and compares them with its operator texts, so a
    // changed caption changes what the key does.
    const QString captions[5] = {QStringLiteral("/"), QStringLiteral("+"), QStringLiteral("X"), QStringLiteral("-"),
                                 QStringLiteral("=")};
    for (int i = 0; i < 5; ++i) {
        Operator[i] = makeButton(captions[i], QStringLiteral("Operator%1").arg(i));
        connect(Operator[i], &QPushButton::clicked, this, [this, i] { operatorClick(i); });
    }
    Percent = makeButton(QStringLiteral("%"), QStringLiteral("Percent"));
    connect(Percent, &QPushButton::clicked, this, &Calculator::percentClick);
    Cancel = makeButton(QStringLiteral("C"), QStringLiteral("Cancel"));
    connect(Cancel, &QPushButton::clicked, this, &Calculator::cancelClick);
    CancelEntry = makeButton(QStringLiteral("CE"), QStringLiteral("CancelEntry"));
    connect(CancelEntry, &QPushButton::clicked, this, &Calculator::cancelEntryClick);

    // C CE / + - / X / / = %
    grid->addWidget(Cancel, 1, 3);
    grid->addWidget(CancelEntry, 1, 4);
    grid->addWidget(Operator[1], 2, 3);
    grid->addWidget(Operator[3], 2, 4);
    grid->addWidget(Operator[2], 3, 3);
    grid->addWidget(Operator[0], 3, 4);
    grid->addWidget(Operator[4], 4, 3);
    grid->addWidget(Percent, 4, 4);
}

QString Calculator::readout() const { return Readout->text(); }

void Calculator::setReadout(const QString& text) { Readout->setText(text); }

void Calculator::onLoad()
{
    adjustSize();
    setFixedSize(sizeHint());
    centreOnScreen(this);
    MakeTopMost(this);
    startState();
}

void Calculator::startState()
{
    HasPoint = false;
    OperandCount = 0;
    KeyKind = QStringLiteral("NONE");
    PendingOperator = QStringLiteral(" ");
    setReadout(QStringLiteral("0."));
}

Calculator::State Calculator::saveState() const
{
    // The values are matched to the fields of State by position. The first four are all QStrings,
    // so a changed field order would still compile but restore them into the wrong members.
    return {readout(), KeyKind, PendingOperator, ReadoutBefore, OperandCount, HasPoint, FirstOperand, SecondOperand};
}

void Calculator::restoreState(const State& s)
{
    setReadout(s.readout);
    KeyKind = s.keyKind;
    PendingOperator = s.pending;
    ReadoutBefore = s.before;
    OperandCount = s.count;
    HasPoint = s.hasPoint;
    FirstOperand = s.first;
    SecondOperand = s.second;
}

void Calculator::numberClick(int digit)
{
    const QString d = QString::number(digit);
    // After any key but a digit or the point a new number starts. The bare point lets the first
    // digit go in front of it, so 7 gives "7." and a following 8 gives "78.".
    if (KeyKind != QLatin1String("NUMS")) {
        setReadout(kPoint);
        HasPoint = false;
    }
    if (HasPoint) {
        setReadout(readout() + d);
    } else {
        const QString shown = readout();
        const int point = shown.indexOf(kPoint);
        setReadout((point < 0 ? shown : shown.left(point)) + d + kPoint);
    }
    // The sign goes on with the first digit only, since KeyKind turns to "NUMS" right after: 7
    // gives "-7." and a following 8 gives "-78.".
    if (KeyKind == QLatin1String("NEG"))
        setReadout(QLatin1Char('-') + readout());
    KeyKind = QStringLiteral("NUMS");
}

void Calculator::decimalClick()
{
    if (KeyKind == QLatin1String("NEG"))
        setReadout(QStringLiteral("-0."));
    else if (KeyKind != QLatin1String("NUMS"))
        setReadout(QStringLiteral("0."));
    // A number being typed already shows its point, so the flag alone sends the next digit behind
    // it: "78." becomes "78.5".
    HasPoint = true;
    KeyKind = QStringLiteral("NUMS");
}

void Calculator::operatorClick(int index)
{
    const QString k = Operator[index]->text();
    // Taken before the count changes. Without the restore, a refused key press would leave the
    // count at 2 and the next operator key would raise it to 3, past the case that calculates.
    const State before = saveState();
    ReadoutBefore = readout();
    // Only a typed number counts as a new operand; pressing + and then X merely replaces the
    // pending operator.
    if (KeyKind == QLatin1String("NUMS"))
        ++OperandCount;

    switch (OperandCount) {
    case 0:
        if (k == QLatin1String("-") && KeyKind != QLatin1String("NEG")) {
            setReadout(QLatin1Char('-') + readout());
            KeyKind = QStringLiteral("NEG");
        }
        break;
    case 1:
        FirstOperand = readout();
        // A minus straight after X is the sign of the next number, while one after typed digits or
        // "=" subtracts. In 5 X - 3 = the minus leaves X pending, the 3 shows as "-3." and the
        // result is -15.
        if (k == QLatin1String("-") && KeyKind != QLatin1String("NUMS") && PendingOperator != QLatin1String("=")) {
            setReadout(QStringLiteral("-"));
            KeyKind = QStringLiteral("NEG");
        }
        break;
    case 2: {
        SecondOperand = ReadoutBefore;
        const QString op = PendingOperator;
        const bool computes = op == QLatin1String("+") || op == QLatin1String("-") || op == QLatin1String("X")
                              || op == QLatin1String("/") || op == QLatin1String("=") || op == QLatin1String("%");
        if (computes) {
            const std::optional<double> second = toNumber(SecondOperand);
            // After "=" a newly typed number replaces the old result, so FirstOperand is not read
            // and its text cannot cause a refusal.
            const std::optional<double> first = op == QLatin1String("=") ? std::optional<double>(0) : toNumber(FirstOperand);
            if (!second || !first) {
                const bool large = (!second && tooLarge(SecondOperand)) || (!first && tooLarge(FirstOperand));
                restoreState(before);
                refuse(large ? kTooLarge : kNotANumber);
                return;
            }
            // Stays empty on a division by zero. The left operand is then kept and shown again, so
            // 8 / 0 = gives the message and goes back to "8.".
            std::optional<double> result;
            if (op == QLatin1String("+"))
                result = *first + *second;
            else if (op == QLatin1String("-"))
                result = *first - *second;
            else if (op == QLatin1String("X") || op == QLatin1String("%"))
                result = *first * *second;
            else if (op == QLatin1String("="))
                result = *second;
            else if (*second == 0)
                refuse(QStringLiteral("Can't divide by zero"));
            else
                result = *first / *second;
            if (result && !std::isfinite(*result)) {
                restoreState(before);
                refuse(kTooLarge);
                return;
            }
            if (result)
                FirstOperand = *result;
        }
        setReadout(operandText(FirstOperand));
        OperandCount = 1;
        break;
    }
    default:
        break;
    }
    if (KeyKind != QLatin1String("NEG")) {
        KeyKind = QStringLiteral("OPS");
        PendingOperator = k;
    }
}

// Turns the entry into hundredths at once and leaves "%" pending, which operatorClick carries out
// as a multiplication. In 200 X 10 % = the readout becomes 0.1, the count becomes 2, and = shows
// 200 * 0.1 = 20.
void Calculator::percentClick()
{
    const std::optional<double> shown = toNumber(readout());
    if (!shown) {
        refuse(tooLarge(readout()) ? kTooLarge : kNotANumber);
        return;
    }
    setReadout(generalForm(*shown / 100));
    // Any value but "NUMS" keeps the next operator key from counting this operand a second time.
    KeyKind = QStringLiteral("Ops");
    PendingOperator = QStringLiteral("%");
    HasPoint = true;
    ++OperandCount;
}

void Calculator::cancelClick()
{
    setReadout(QStringLiteral("0."));
    FirstOperand = 0.0;
    SecondOperand = 0.0;
    startState();
}

// Drops only the number being typed. The held operand, the count and the pending operator stay, so
// 5 + 3 CE 4 = gives 9.
void Calculator::cancelEntryClick()
{
    setReadout(QStringLiteral("0."));
    HasPoint = false;
    KeyKind = QStringLiteral("CE");
}

} // namespace vh::app
