#pragma once
#include "common/forms/ClickLabel.h"
#include "common/forms/Form.h"

#include <array>

namespace vh::receivables {

// "Reports": six entries, one per report of the suite run from one place.
// Each entry is a picture, a navy rounded plate and a caption on it; a click
// on a caption opens its report (the first entry's picture does the same).
// The launcher keeps no state and passes nothing to what it opens.
class Form4 : public Form {
    Q_OBJECT
    VH_FORM(Form4)
public:
    Form4();

    // Picture1 .. Picture6 and Label1 .. Label6, top to bottom.
    std::array<ClickLabel*, 6> Picture{};
    std::array<ClickLabel*, 6> Label{};
    std::array<QWidget*, 6> Shape{};

    // The six entries, as their captions run them.
    static void reportByDates();      // Form2, modally; a failure is skipped
    static void customerInvoices();   // DataReport4 over every order
    static void payablesReport();     // frmfindpayablesreport, not modally
    static void employeeReport();     // the employee report
    static void productsReport();     // DataReport3 over every product
    static void ordersAndItemsSold(); // RelationReport, modally; a failure is skipped
};

} // namespace vh::receivables
