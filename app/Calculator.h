#pragma once
#include "common/forms/Form.h"

#include <QVariant>

#include <array>

class QLabel;
class QPushButton;

namespace vh::app {

// The four-function desk calculator. It is worked by clicking its buttons;
// the state below follows the keys exactly as a pocket calculator would.
class Calculator : public Form {
    Q_OBJECT
    VH_FORM(Calculator)
public:
    Calculator();

    QLabel* Readout;
    std::array<QPushButton*, 10> Number{};
    QPushButton* Decimal;
    // "/", "+", "X", "-", "="
    std::array<QPushButton*, 5> Operator{};
    QPushButton* Percent;
    QPushButton* Cancel;
    QPushButton* CancelEntry;

    // What the last key did: "NONE", "NUMS", "OPS", "Ops", "NEG" or "CE".
    QString KeyKind;
    // How many operands are held.
    int OperandCount = 0;
    // The operation the next operator key carries out (" " for none).
    QString PendingOperator;
    // The number being typed already has its decimal point.
    bool HasPoint = false;
    // The left operand and running result, and the right operand: a number,
    // or the display text it was taken from.
    QVariant FirstOperand;
    QVariant SecondOperand;
    // The display text when an operator key was pressed.
    QString ReadoutBefore;

    QString readout() const;

protected:
    void onLoad() override;

private:
    struct State;
    State saveState() const;
    void restoreState(const State& s);
    void setReadout(const QString& text);
    void startState();

    void numberClick(int digit);
    void decimalClick();
    void operatorClick(int index);
    void percentClick();
    void cancelClick();
    void cancelEntryClick();
};

} // namespace vh::app
