#pragma once
#include "common/bind/DataGrid.h"
#include "common/patterns/DeleteGridRow.h"
#include "common/patterns/FindByLike.h"
#include "common/patterns/PickRecordByCombo.h"
#include "common/patterns/RecordForm.h"
#include "common/patterns/ShowHint.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace vh::payroll {

// "Employee Payroll": the payroll history, one employee at a time with every
// pay row of that employee in the grid, the employee's gross and net totals,
// seven deduction totals and the taxable income of the chosen pay period. The
// pay rows are the child rows of the employee rows, so the grid and every
// total always belong to the employee shown. A browse-only record window: the
// boxes are locked; the moves, the key map, the employee pick, the search by
// pay dates and last name, the search by ID and the pay-period delete remain.
class frmPayroll : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(frmPayroll)
public:
    frmPayroll();
    ~frmPayroll() override;
    bool isMdiChild() const override { return true; }

    // The boxes by their design numbers: 7 and 0 EmployeeID, 1 EmployeeSS,
    // 2 LastName, 3 FirstName, 4 Dependents, 13 Married, 14 Single, 35 the
    // hidden EmployeeID1; 48 and 49 the dates of Find; 11 the taxable income;
    // the deduction totals 18 Medicare, 19 MiscDed, 6 Medical, 5 SS tax,
    // 8 StateTax, 9 extra taxes, 10 CityTax.
    QVector<bind::TextBox*>& Txtfields;

    patterns::PickRecordByCombo* picker = nullptr;
    patterns::DataCombo* DataCombo1 = nullptr;
    QLineEdit* Text1 = nullptr;          // the last name Find searches
    bind::DataGrid* GrdDataGrid = nullptr; // the pay rows
    bind::TextBox* DataGrid2 = nullptr;  // "Total Gross Pay:"
    bind::TextBox* DataGrid1 = nullptr;  // "Total Net Pay:"
    QPushButton* Command7 = nullptr;     // Find
    QPushButton* Command8 = nullptr;     // Clear
    QPushButton* Command13 = nullptr;    // find by employee ID
    QPushButton* Command6 = nullptr;     // "X": delete the highlighted pay period
    QPushButton* Command2 = nullptr;     // "Add "
    QPushButton* Command9 = nullptr;     // "Set Taxes "
    QPushButton* Command5 = nullptr;     // "Rpt Dates"
    QPushButton* Command3 = nullptr;     // "Refresh"
    QPushButton* Command4 = nullptr;     // "Close"
    patterns::ShowHint* Image1 = nullptr;

    // The pay rows of the employee shown (nullptr before load).
    data::Recordset* payRows() const;

    // Recomputes the seven deduction totals and the gross and net totals
    // from every pay row of the employee shown.
    void SumGrid();
    // The taxable income of the grid's current pay row into box 11; emptied
    // when that row has no gross or allowance (or there is no row).
    void ShowTaxableIncome();

    // Handlers.
    void pickEmployee();
    void findByDates();
    void findById();
    void clearDates();
    void deletePayPeriod();
    void addPay();
    void setTaxes();
    void reportDates();

protected:
    void onLoad() override;
    void onUnload() override;
    void onActivate() override;
    bool openRecordset(QString* error) override;
    bool beforeMove() override;
    void afterMove() override;
    bool keyMap(int key, Qt::KeyboardModifiers mods) override;
    void layoutStrips() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildWindow();
    QLabel* caption(const QString& text, int left, int top, int width, int height);
    // Opens the employees and their pay rows; on success they replace what
    // the window shows, otherwise nothing changes. employeeParams bind the
    // employees query, payParams the pay-row query.
    bool openHistory(const QString& employeesSql, const QVariantList& employeeParams, bool inRange,
                     const QVariantList& payParams, QString* error);
    // Makes the employee with this key current; false when the rows hold none.
    bool moveToEmployee(const QVariant& employeeId);
    // The totals and the taxable income of the employee now shown, of the
    // grid's current pay row (after a move, the first).
    void showEmployee();
    // The same, with the grid's current pay row the last one the grid shows:
    // what a pick and each activation show.
    void showEmployeeAtLastShownPay();

    // The pick list: every employee at opening. The window's own rows read at
    // opening, until a Find replaces those; then kept here (or, when the
    // employees could not be read, the names alone).
    data::Recordset* m_employeeList = nullptr;
    std::unique_ptr<data::Recordset> m_ownEmployeeList;
    patterns::FindBookmark m_findBookmark;
    patterns::FindByLike m_findId;
    patterns::DeleteGridRowTexts m_deletePay;
    // After a step to the next or previous employee: the two beeps more
    // when it stayed on the first or last one.
    void beepPastEnd();

    QLabel* m_navy = nullptr; // the title band
    int m_rowBeforeMove = -1;
    bool m_stayedOnEnd = false; // the last move stayed on the first or last employee
    QWidget* m_moves = nullptr;
};

} // namespace vh::payroll
