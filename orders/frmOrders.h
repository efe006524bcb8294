#pragma once
#include "common/bind/DataGrid.h"
#include "common/forms/ClickLabel.h"
#include "common/patterns/FindByLike.h"
#include "common/patterns/MaximisedChild.h"
#include "common/patterns/RecordForm.h"
#include "common/print/PromptPrinter.h"
#include "orders/rules/OrderLines.h"
#include "orders/rules/CheckoutReading.h"
#include "orders/rules/CheckoutTotals.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace vh::orders {

// The checkout "Customer Orders and POS": one order at a time with its lines,
// the retail or wholesale subtotal, the state, city and county sales taxes,
// freight, the order total, the payment and the change. The subtotal, the
// taxes and the totals come from one calculation (computeCheckout), run once
// for each total the person asks for (the retail and wholesale buttons, a tax
// box, "Tax Re-total", the line delete); a freight the person changes is
// counted in the order total (subtotal + Tax + freight) once the box is left,
// or the order is stored or left before that. Showing, leaving and storing an
// order otherwise write only its line sums afresh, so a total set elsewhere
// stays as it is until the person changes the order here.
class frmOrders : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(frmOrders)
public:
    frmOrders();
    bool isMdiChild() const override { return true; }

    // The boxes by the window's numbering; each is named as the column it
    // shows, the totals column's freight as such, the copies of the applied
    // rates as copies.
    enum Box {
        CustomerID = 0, EmployeeID = 1, Freight = 2, OrderDate = 3, OrderID = 4, RequiredDate = 5,
        ShipAddress = 6, ShipCity = 7, ShipCountry = 8, ShipName = 9, ShippedDate = 10, ShipPostalCode = 11,
        ShipRegion = 12, ShipVia = 13, SubTotal = 16, TotalsFreight = 17, WholesaleTotal = 18, RetailTotal = 19,
        PercentCounty = 21, PercentCity = 22, PercentState = 23, StateRateCopy = 28, CityRateCopy = 29,
        CountyRateCopy = 30, TaxTotal = 31, AllTotal = 32, CountyTax = 33, CityTax = 34, StateTax = 35,
        CreditCard = 36, Check = 37, Cash = 38, CreditCardNumber = 39, Change = 45, AmountTendered = 46,
    };
    QVector<bind::TextBox*>& Txtfields;
    QCheckBox* Chkfields1 = nullptr; // "Terms ?"

    QWidget* Picture2 = nullptr;      // the move strip
    QPushButton* Command14 = nullptr; // first order
    QPushButton* Command10 = nullptr; // previous order
    QPushButton* Command9 = nullptr;  // next order
    QPushButton* Command8 = nullptr;  // last order
    QPushButton* Command1 = nullptr;  // "Find"
    QPushButton* Command3 = nullptr;  // "CC Info"
    ClickLabel* Picture1 = nullptr;   // the tips picture
    QPushButton* Command12 = nullptr; // "X": the line delete
    bind::DataGrid* DataGrid1 = nullptr;
    QLabel* lblGridCaption = nullptr;
    QPushButton* Command4 = nullptr;  // retail subtotal
    QPushButton* Command6 = nullptr;  // wholesale subtotal
    QGroupBox* Frame2 = nullptr;
    QCheckBox* Check2 = nullptr;      // "State Tax"
    QCheckBox* Check3 = nullptr;      // "City Tax"
    QCheckBox* Check4 = nullptr;      // "County Tax"
    QPushButton* Command13 = nullptr; // "Tax Re-total"
    QGroupBox* Frame3 = nullptr;
    QRadioButton* Option3 = nullptr;  // "Credit Card"
    QRadioButton* Option4 = nullptr;  // "Cash"
    QRadioButton* Option5 = nullptr;  // "Check"
    QPushButton* Command17 = nullptr; // "$": the change
    QPushButton* Command19 = nullptr; // "Clear"
    QPushButton* Command16 = nullptr; // the receipt
    print::PrintDialog CommonDialog1;
    QPushButton* Command20 = nullptr; // "&Refresh"

    // What the person does, as the buttons and boxes do it.
    void chooseSubtotal(SubtotalChoice choice);   // the retail and wholesale buttons
    void taxBoxClicked(QCheckBox* box);           // a tax check box ticked or cleared
    void taxRetotal();                            // "Tax Re-total"
    void computeChange();                         // "$"
    void clearTendered();                         // "Clear"
    void choosePayment(QRadioButton* option);     // the payment options
    void deleteLine();                            // "X"
    void printReceipt();                          // the receipt
    void findOrder();                             // "Find"
    // Goes to the order selected in the Customers window, by its number.
    void goToSelectedOrder();

    // The lines of the shown order.
    data::Recordset* lines() const;
    // The total the person last chose with the retail or wholesale button, the
    // one highlighted: kept from order to order while the window is open.
    SubtotalChoice subtotalChoice() const { return m_choice; }
    // The money boxes of the shown order as texts, and read once
    // (readCheckoutBoxes).
    CheckoutTexts shownTexts() const;
    CheckoutReading shownReading() const;
    // The figures of the shown order as its boxes show them (the subtotal
    // choice as its subtotal and sums show it, as readOrderFigures reads the
    // stored ones); nothing when the freight is no amount. The calculation's
    // input is checkoutInput of these.
    std::optional<OrderFigures> shownFigures() const;

    // The order total and change a header freight the person changed since
    // the totals column showed it makes (subtotal + Tax + freight); nothing
    // when it is unchanged or no amount, or when a figure does not fit in
    // money (*outOfRange names it).
    std::optional<OrderTotal> changedFreight(QString* outOfRange) const;
    // The header's freight as the totals column shows it.
    QString headerFreightShown() const;

    // Close and Escape: the shown order is stored first; a refused store keeps
    // the window with what was typed, as its message says.
    void closeWindow() override;

protected:
    void onLoad() override;
    void onUnload() override;
    bool onQueryUnload() override;
    void onActivate() override;
    bool openRecordset(QString* error) override;
    bool beforeMove() override;
    bool beforeSave() override;
    // Edit (the mode alone: the strips do not switch) is off until a Save.
    void afterEdit() override;
    void layoutStrips() override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // How working the figures out went: done; nothing to total (no order); the
    // freight is no amount (the write then refuses it); refused, said (a
    // figure beyond money's range, the lines unreadable): nothing is stored.
    enum class Totalled { Done, Nothing, FreightNotAmount, Refused };

    // The controls where the design places them (orders/parts/CheckoutLayout.cpp).
    void buildControls();
    // What the buttons, boxes and options do.
    void connectControls();
    // The person's own total: the calculation on the order's stored lines and
    // what the window shows (the subtotal the person chose, when given), its
    // result written into the boxes; an empty header freight is said.
    Totalled retotal(std::optional<SubtotalChoice> chosen = std::nullopt);
    // The calculation of these figures without showing it; *how says how it went.
    std::optional<CheckoutTotals> totalsOf(const OrderFigures& figures, Totalled* how);
    // Showing, leaving or storing the order: the retail and wholesale sums of
    // its stored lines written afresh and the subtotal written again in the
    // "Currency" format; the subtotal, taxes, totals and change stay as they are.
    Totalled writeLineSums();
    void sayOutOfRange(const QString& figure);
    // Reads the lines grid again when anything was stored since it read them;
    // the pick goes when the order's lines are not the ones it was made among.
    void showStoredLines();
    // Writes the calculation's result; the taxes also while no subtotal is
    // chosen when taxesWithoutSubtotal ($0.00, nothing to tax).
    void show(const CheckoutTotals& totals, bool taxesWithoutSubtotal);
    void setBox(int index, const QString& text);
    // The totals column's freight shows the header's.
    void showHeaderFreight();
    // A header freight the person changed since the totals column showed it:
    // the order total follows it as a total's last step works it out
    // (subtotal + Tax + freight), the change with it, and the totals column
    // shows it. False when a figure does not fit in money (said).
    bool followHeaderFreight();
    // The shown order changed: it is shown as stored now.
    void orderShown();
    // Stores the shown order's pending changes before the window leaves it; a
    // refusal is shown and the window stays.
    bool leaveOrder();
    // Save's checks and the reading of what was typed into the shown order,
    // nothing stored: false (said) while a typed value is refused.
    bool typedOrderReadable();
    // A move of the window's own (find, go-to), with the order left stored first.
    bool moveWithin(const std::function<bool()>& move);
    // The line the person picked in the grid (the one X deletes); a key of 0 for none.
    LineOnOrder pickedLine() const;
    // Whether the order is stored (another window may have deleted it).
    bool orderExists(qint64 key);
    void highlightChoice();

    SubtotalChoice m_choice = SubtotalChoice::None;
    patterns::FindBookmark FindBookmark;
    patterns::FindByLike m_find;
    QString m_lastMissed; // the selection last said to be missing (said once)
    patterns::MaximisedChild m_maximised{this};
    bool m_refused = false; // no order selected at load: the window goes
};

} // namespace vh::orders
