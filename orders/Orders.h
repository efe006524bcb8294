#pragma once
#include "common/patterns/PickRecordByCombo.h"
#include "common/patterns/RecordForm.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace vh::orders {

// The new-order window: writes the header row of one new order for the
// customer shown in the Customers window. It checks that customer when it
// becomes active, starts the new row with the customer's key and card number,
// copies the customer's address as ship-to address on request, takes the
// shipper and the employee from two lists, and on Save stores the row, closes
// and reloads the Customers window.
class Orders : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(Orders)
public:
    Orders();

    // The boxes by their design numbers, each named as the column it shows.
    enum Box {
        EmployeeID = 0, ShipVia = 1, ShipName = 2, ShippedDate = 3, OrderID = 4, OrderDate = 5, RequiredDate = 6,
        ShipAddress = 7, ShipCity = 8, ShipRegion = 9, ShipPostalCode = 10, ShipCountry = 11, CreditCardNumber = 12,
        Freight = 13, CustomerID = 100,
    };
    QVector<bind::TextBox*>& txtfields;

    patterns::DataCombo* DataCombo1 = nullptr; // shippers, under txtfields(1)
    patterns::DataCombo* DataCombo2 = nullptr; // employees, under txtfields(0)
    QPushButton* Command1 = nullptr;           // ship-to copy, in the help panel
    QPushButton* Command2 = nullptr;           // ship-to copy, on the ShipName row
    QFrame* Frame1 = nullptr;                  // the help panel
    QFrame* Frame2 = nullptr;                  // the shipped-date note

    std::unique_ptr<data::Recordset> adoprimaryrs1; // shippers
    std::unique_ptr<data::Recordset> adoprimaryrs2; // employees

    // The ship-to copy of both buttons.
    void copyShipTo();
    // The check that runs when the window first becomes active.
    void checkCustomer();

protected:
    // Cancel drops the new order and closes the window.
    void afterCancel() override;
    void onLoad() override;
    void onActivate() override;
    bool beforeSave() override;
    void afterSave(bool added) override;
    void layoutStrips() override;

private:
    void buildHelpPanel();
    bool m_checked = false;
};

} // namespace vh::orders
