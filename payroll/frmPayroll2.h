#pragma once
#include "common/patterns/FindByLike.h"
#include "common/patterns/RecordForm.h"
#include "common/patterns/ShowHint.h"
#include "payroll/rules/PayCalculation.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

namespace vh::payroll {

// Payroll entry: one payroll row at a time. A new row is started through the
// employee chooser, which fills in the employee's pay data; the user types the
// period, the hours and the deductions, and Compute works out every amount
// (through the pay calculation) and stores the row. Opening the window, its
// activation, the moves, Cancel and Refresh only show rows: they store
// nothing.
class frmPayroll2 : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(frmPayroll2)
public:
    frmPayroll2();
    bool isMdiChild() const override { return true; }

    // The boxes by the window's numbering.
    enum Box {
        EmployeeID = 0, LastName = 1, From = 2, Gross = 3, FirstName = 4, Medicare = 5, MiscDed = 6,
        AllowanceAmount = 7, StateTax = 8, Fica = 9, Medical = 10, Hours = 11, PayRate = 12, CityTax = 13,
        StateTaxRate = 14, SsRate = 15, MedicareRate = 16, Allowance = 17, CityTaxRate = 18, Dependents = 19,
        Net = 20, PayRateShown = 21, TypeRate = 22, Subject = 23, PayrollIDHidden = 24, Deductions = 25,
        Single = 26, Married = 27, FederalTax = 28, OverTime = 29, Xtra = 30, PayPeriod = 31, PayrollID = 32,
        PayrollIDCopy = 33, PayrollIDCopy2 = 34, To = 36,
    };

    QPushButton* Command1 = nullptr;  // "ADD": starts a new row through the chooser
    QPushButton* Command2 = nullptr;  // "Schedule"
    QPushButton* Command3 = nullptr;  // "Calculator"
    QPushButton* Command4 = nullptr;  // "Compute"
    QPushButton* Command5 = nullptr;  // the padlock: unlocks the hours of a flat rate
    QPushButton* Command8 = nullptr;  // "Post"
    QPushButton* Command9 = nullptr;  // the payroll grid
    QPushButton* Command13 = nullptr; // find by payroll number
    QRadioButton* Option1 = nullptr;  // "Hourly"
    QRadioButton* Option2 = nullptr;  // "Flat"
    patterns::ShowHint* Picture2 = nullptr;
    QLabel* Label1 = nullptr;         // the banner
    QLabel* Label16 = nullptr;        // "Payroll Database"
    QLabel* Label17 = nullptr;        // the note on the withholding allowances
    patterns::FindBookmark FindBookmark;

    // Handlers (the buttons run these).
    void startAdd();                  // "ADD"
    // Compute: works out every amount of the row shown and stores it. False
    // when it stopped (a message said why) and stored nothing.
    bool compute();
    void findPayrollId();
    void ApplyRateTypeLocks();
    void UnlockFlatHours();
    void SetNavigationEnabled(bool enabled);

    // The settings and the inputs as the boxes hold them, for readPay.
    PaySettingTexts settingTexts() const;
    PayTexts payTexts() const;

protected:
    void onLoad() override;
    void onActivate() override;
    // Add (the hidden Add the chooser presses) drops what was typed into the
    // row shown and not stored; while adding or editing the moves are off.
    bool beforeAdd() override;
    void afterAdd() override;
    void afterEdit() override;
    void afterCancel() override;
    void afterRefresh() override;
    bool beforeSave() override;
    void afterSave(bool added) override;
    void saveRefused(const QString& description) override;
    bool beforeMove() override;
    void afterMove() override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void layoutStrips() override;

private:
    void buildControls();
    void copySettings(bool all);
    void showAmounts(const PayReading& read, const PayAmounts& a);
    void showRow();
    void dropTypedChanges();
    // A store refused before or by the database: the message; a browsed row
    // keeps browsing, its boxes as they stand.
    void refuseStore(const QString& message);
    void keepBrowsingAfterRefusal();
    void setBox(int box, const QString& text);
    void lockHours(bool locked);
    // The employee of the row shown, from its identifier box.
    std::optional<qint64> shownEmployeeId() const;
    patterns::FindByLike m_find;
    QString m_federalTaxShown;   // the federal tax as the window last showed it
    int m_buttonsWidth = 0;      // the record buttons' strip (twips)
    bool m_skipClick = false;    // the mouse press's Compute stopped: the click does not run it again
};

} // namespace vh::payroll
