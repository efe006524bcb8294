#pragma once
#include "common/patterns/FindByLike.h"
#include "common/patterns/PickRecordByCombo.h"
#include "common/patterns/RecordForm.h"

#include <QPushButton>

namespace vh::payroll {

class frmPayroll2;

// The employee chooser of payroll entry: the employee file, read only, one
// employee at a time, found by name, by identifier or by moving. "Enter"
// starts a new payroll row in payroll entry with the employee's pay data;
// "&Close" gives up and cancels there. It never writes the employee file.
class frmEmployees1a : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(frmEmployees1a)
public:
    frmEmployees1a();

    // The boxes by the window's numbering.
    enum Box {
        EmployeeID = 0, LastName = 1, Single = 2, Married = 3, FirstName = 4, EmployeeIDShown = 5,
        PayRate = 12, Dependents = 19, PayRateShown = 21, TypeRate = 22, EmployeeID1 = 35,
    };

    QPushButton* Command1 = nullptr; // "Enter"
    QPushButton* Command2 = nullptr; // "&Close"
    QPushButton* Command3 = nullptr; // find by identifier
    QPushButton* bttnFind = nullptr; // find by last name
    patterns::PickRecordByCombo* picker = nullptr;
    patterns::DataCombo* DataCombo1 = nullptr;
    QLineEdit* Text1 = nullptr;
    patterns::FindBookmark FindBookmark;

    void enter();
    void closeChooser();
    void findById();
    void findByName();

protected:
    void onLoad() override;
    void onUnload() override;

private:
    // Payroll entry when it is open (never loaded from here).
    static frmPayroll2* payrollEntry();
    void runFind(const patterns::FindByLike& find);
    patterns::FindByLike m_findId;
    patterns::FindByLike m_findName;
};

} // namespace vh::payroll
