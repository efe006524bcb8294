#pragma once
#include "common/patterns/RecordForm.h"

namespace vh::payables {

// The company set-up: the one row of CompanyInformation with the firm's own
// name and address, the payer block of the checks. The check register reads
// the name and the four address boxes as they stand (saved or not), loading
// this window hidden when it is not loaded.
class CompanyInformation : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(CompanyInformation)
public:
    CompanyInformation();

    // The boxes by the window's numbering (txtFields[...]).
    enum Box {
        bSetupID = 0, bCompanyName = 1, bAddress = 2, bCity = 3, bState = 4, bPostalCode = 5, bCountry = 6,
        bPhone = 7, bFax = 8,
    };
};

} // namespace vh::payables
