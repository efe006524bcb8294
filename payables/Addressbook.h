#pragma once
#include "common/patterns/FindByLike.h"
#include "common/patterns/RecordForm.h"

#include <QLabel>
#include <QPushButton>

namespace vh::payables {

// The payee address book: the businesses the firm pays. Entries are typed
// here or brought in from the vendor file by the supplier picker; "Enter"
// starts a new bill in the payables window with the entry's payee.
//
// Two Saves: Command3, the one a person uses (it wants a business name), and
// cmdUpdate, never shown, which the supplier picker presses and which
// answers "Supplier Entered" or, for a vendor already in the book, the
// duplicate message.
class Addressbook : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(Addressbook)
public:
    Addressbook();

    enum Box {
        bBusinessID = 0, bCompanyName = 1, bLastName = 2, bFirstName = 3, bMI = 4, bAddress = 5, bCity = 6,
        bState = 7, bZip = 8, bPhone = 9, bFax = 10, bEmail = 11, bReminder = 12, bMemo = 13, bBusinessID1 = 14,
    };

    QPushButton* Command1 = nullptr; // Enter: the payee into a new bill
    QPushButton* Command2 = nullptr; // Find by supplier ID
    QPushButton* Command3 = nullptr; // the entry Save
    QPushButton* Command4 = nullptr; // Suppliers: the picker
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Image1 = nullptr; // the picture on the yellow panel

    patterns::FindBookmark FindBookmark;

    static const QString kDuplicate;

    void SetBrowseButtons(bool browse) override;
    void saveEntry();       // Command3
    void saveFromPicker();  // cmdUpdate
    void enterIntoPayables(); // Command1
    void findBySupplierId();  // Command2
    void showSuppliers();     // Command4

protected:
    // Add and Edit show the entry Save (browse mode hides it again).
    void afterAdd() override;
    void afterEdit() override;
    bool beforeSave() override;
    void afterSave(bool added) override;
    // Refresh ends on the last entry.
    void afterRefresh() override;
    void saveRefused(const QString& description) override;
    void showPosition() override;

private:
    void buildControls();
    bool m_pickerSave = false;
    patterns::FindByLike m_find;
};

} // namespace vh::payables
