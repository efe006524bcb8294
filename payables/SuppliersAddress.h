#pragma once
#include "common/patterns/FindByLike.h"
#include "common/patterns/RecordForm.h"
#include "common/patterns/ShowHint.h"

#include <QPushButton>

namespace vh::payables {

// The supplier picker of the address book: the vendor file, read only, one
// vendor at a time. "Enter" copies the vendor shown into a new address-book
// entry and stores it there; the picker stays open on the same vendor.
class SuppliersAddress : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(SuppliersAddress)
public:
    SuppliersAddress();

    enum Box {
        bSupplierID = 0, bCompanyName = 1, bContactName = 2, bContactTitle = 3, bAddress = 4, bCity = 5,
        bRegion = 6, bPostalCode = 7, bCountry = 8, bPhone = 9, bFax = 10, bHomePage = 11, bSupplierID1 = 12,
    };

    QPushButton* Command1 = nullptr; // Enter: into the address book
    QPushButton* Command2 = nullptr; // Find by supplier ID
    QPushButton* Command3 = nullptr; // Close
    patterns::ShowHint* Picture2 = nullptr;

    patterns::FindBookmark FindBookmark;

    void enterIntoAddressBook(); // Command1
    void findBySupplierId();     // Command2

private:
    void buildControls();
    patterns::FindByLike m_find;
};

} // namespace vh::payables
