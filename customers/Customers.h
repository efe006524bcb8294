#pragma once
#include "common/bind/DataGrid.h"
#include "common/patterns/DeleteGridRow.h"
#include "common/patterns/FindByLike.h"
#include "common/patterns/MaximisedChild.h"
#include "common/patterns/PickRecordByCombo.h"
#include "common/patterns/RecordForm.h"
#include "common/patterns/ShowHint.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace vh::customers {

// The cells of the order grid's current row that order entry reads: the
// customer (column 0; empty means there is no order), the order's key as text
// (column 2) and the ship-to name (column 4).
struct OrderSelection {
    QString customerId;
    QString orderId;
    QString shipName;
    bool isEmpty() const { return customerId.isEmpty(); }
};

// The customer boxes the new-order window reads.
struct OrderCustomer {
    QString companyName;  // txtfields(0)
    QString contactName;  // txtfields(1)
    QString contactTitle; // txtfields(2)
    QString customerId;   // txtfields(3)
    QString address;      // txtfields(4)
    QString city;         // txtfields(5)
    QString region;       // txtfields(6)
    QString postalCode;   // txtfields(7)
    QString country;      // txtfields(8)
    QString creditCardNumber; // txtfields(16)
};

// The customer file and the hub of every sale: one customer at a time in the
// upper half, that customer's orders in the grid below, the finds, the company
// picker, the order searches by date and the buttons that start a sale.
class Customers : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(Customers)
public:
    Customers();
    ~Customers() override;
    bool isMdiChild() const override { return true; }

    // The bound boxes by their design numbers (0–11, 14–16; 48 and 49 are the
    // unbound date boxes of the order searches).
    QVector<bind::TextBox*>& txtfields;

    QLabel* Label1 = nullptr;          // the banner
    QPushButton* Command6 = nullptr;   // Cancel (the record strip's cmdCancel)
    QPushButton* Command3 = nullptr;   // Find by company
    QPushButton* Command5 = nullptr;   // Find by phone (picture button)
    patterns::PickRecordByCombo* picker = nullptr;
    patterns::DataCombo* DataCombo1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QComboBox* Combo1 = nullptr;       // card types
    patterns::ShowHint* Picture2 = nullptr;
    patterns::ShowHint* Image2 = nullptr;
    QLabel* Label3 = nullptr;          // red "*" beside CompanyName: shows Form1
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Picture1 = nullptr;        // help picture: shows Form1

    // The order half.
    bind::DataGrid* grdDataGrid = nullptr;
    QPushButton* Command12 = nullptr;  // "X": delete the highlighted order
    QPushButton* Cmdorder = nullptr;   // "Add Order"
    QPushButton* Command2 = nullptr;   // "Add Products "
    QPushButton* Command4 = nullptr;   // "Checkout-Order"
    QPushButton* Command10 = nullptr;  // "Clear"
    QPushButton* Command9 = nullptr;   // "Find Ordered"
    QPushButton* Command8 = nullptr;   // "Find Shipped"
    QLineEdit* Text2 = nullptr;        // hidden: the current order's key as text

    // What order entry reads from this window.
    OrderSelection CurrentOrderSelection() const;
    OrderCustomer NewOrderCustomer() const;

    // Puts the current order's OrderID text into Text2; writes nothing.
    void showOrderKey();
    // Binds the grid to the current customer's orders (ending a date search's result).
    void bindOrdersToCustomer();
    // The date searches: by ShippedDate (Find Shipped) or OrderDate (Find Ordered).
    void findOrdersByDate(const QString& column);

    void SetBrowseButtons(bool browse) override;

    void findCompany();
    void findPhone();
    void deleteOrder();
    void showHelp();

    // The recordset of the last date search (nullptr before the first).
    data::Recordset* searchRecordset() const { return rscustomers.get(); }
    data::Recordset* customerOrders() const;
    // The grid's columns locked now (for tests of the lock table).
    QList<int> lockedColumns() const;

protected:
    void onLoad() override;
    void onUnload() override;
    void onActivate() override;
    bool openRecordset(QString* error) override;
    void afterAdd() override;
    // Edit locks the grid's copied columns; Save and Cancel open them again.
    void afterEdit() override;
    bool rowChecks() override;
    bool beforeSave() override;
    void afterSave(bool added) override;
    void afterCancel() override;
    bool beforeMove() override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void buildWindow();
    QWidget* buildFields();
    QWidget* buildButtonFrame();
    QWidget* buildGrid();
    QWidget* buildDateSearch(QWidget* parent);
    void setUpGrid();
    void lockColumns(std::initializer_list<QString> columns, bool locked);
    void placeDeleteButton();
    void releaseSearch();

    patterns::FindBookmark FindBookmark;
    patterns::FindByLike m_findCompany;
    patterns::FindByLike m_findPhone;
    patterns::DeleteGridRowTexts m_deleteOrder;
    // The order searches: their own connection and recordset, replaced by each search.
    std::unique_ptr<data::Connection> m_searchDb;
    std::unique_ptr<data::Recordset> rscustomers;
    QString m_searchQuery;
    patterns::MaximisedChild m_maximised{this};
};

} // namespace vh::customers
