#pragma once
#include "common/bind/DataGrid.h"
#include "common/patterns/FindByLike.h"
#include "common/patterns/MaximisedChild.h"
#include "common/patterns/PickRecordByCombo.h"
#include "common/patterns/RecordForm.h"
#include "receivables/rules/Balance.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <optional>

namespace vh::receivables {

// The accounts receivable window: one customer at a time with the grid of the
// customer's orders and two balances over all of them, "Beginning Balance "
// (the sum of the orders' totals, stored as the customer's Totals) and
// "Current Balance" (the sum of what is still owed). From here the user opens
// the receivable detail of the order selected in the grid, the invoice
// reports and the orders-with-terms finder.
class FrmReceive : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(FrmReceive)
public:
    FrmReceive();
    ~FrmReceive() override;
    bool isMdiChild() const override { return true; }

    // The boxes by their design numbers: the customer's name and key (the
    // key twice, one box under the other), and the two balances.
    enum Box { CustomerIDUnder = 0, CurrentBalance = 1, CompanyName = 12, CustomerID = 13, BeginningBalance = 37 };

    QLabel* Label1 = nullptr;        // the header band
    QLabel* lblDate = nullptr;       // "Today's date...." and the date
    QPushButton* Command7 = nullptr; // find by business name (picture)
    QLabel* lblSearch = nullptr;     // "Search Customers By name"
    patterns::DataCombo* DataCombo1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command4 = nullptr; // "Invoice All "
    QPushButton* Command5 = nullptr; // "Invoice by Dates"
    QPushButton* Command1 = nullptr; // "Refresh"
    QPushButton* Command2 = nullptr; // "&Close"
    QPushButton* Command8 = nullptr; // "&Save"
    QPushButton* Command9 = nullptr; // "Details"
    QPushButton* Command6 = nullptr; // "Find Terms"
    bind::DataGrid* GrdDatagrid = nullptr;

    // The order selected in the grid (its current row), read by the
    // receivable detail window; none when the customer has no order.
    std::optional<qint64> SelectedReceivable() const;

    // The customer's orders (the grid's rows).
    data::Recordset* customerOrders() const;

    // The two balances of the customer on screen, over all of the
    // customer's orders, written into their boxes.
    void SumGrid();
    // "0" in "Current Balance" when both balances are nothing.
    void ZeroUnchangedBalance();

    void pickCustomer();
    void findBusiness();
    bool saveCustomer();
    void closeReceivables();
    void showDetails();
    void invoiceAll();
    void refreshWindow();

protected:
    void onLoad() override;
    void onUnload() override;
    void onActivate() override;
    void afterMove() override;
    void layoutStrips() override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void buildWindow();
    void bindOrders();
    // The grid's last displayed order becomes the selected one.
    void toLastDisplayedOrder();
    // Reads the customer's orders again as stored, the grid showing the same rows.
    void rereadOrders();
    // The orders as stored and the balances summed over them.
    void followStoredOrders();

    // The orders whose changes are watched, and whether the balances on screen
    // were summed over them as they are now (any change of the rows clears it).
    QPointer<const data::Recordset> m_watchedOrders;
    bool m_sumsFresh = false;

    patterns::FindBookmark FindBookmark;
    patterns::FindByLike m_findBusiness;
    patterns::MaximisedChild m_maximised;
};

} // namespace vh::receivables
