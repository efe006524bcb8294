#pragma once
#include "common/bind/DataGrid.h"
#include "common/patterns/PickRecordByCombo.h"
#include "common/patterns/RecordForm.h"
#include "common/patterns/ShowHint.h"
#include "common/print/PromptPrinter.h"

#include <QLabel>
#include <QPushButton>

#include <memory>

namespace vh::ledger {

// "BusinessLedger": the cash ledger's entries, typed here or posted from the
// other areas, with the deposit and debit totals and the balance over every
// entry, the account-type picker, the grid of all entries with its delete
// button, the grid print, and the buttons to the account types and the report.
class BusinessLedger : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(BusinessLedger)
public:
    BusinessLedger();
    bool isMdiChild() const override { return true; }

    // The boxes by the window's numbering (txtFields[...]).
    enum Box {
        bPaymentId = 1, bAccountType = 2, bDeposit = 3, bDate = 4, bDescription = 5, bDebit = 6,
        bDepositCopy = 8, bWithdrawalCopy = 9, bNotes = 10, bBalance = 11, bDepositTotals = 12,
        bDebitTotals = 13,
    };
    // The four money boxes of an entry, in the order they are filled: the
    // deposit, the debit and their two copies.
    static constexpr int kAmountBoxes[] = {bDeposit, bDebit, bDepositCopy, bWithdrawalCopy};

    QWidget* Picture2 = nullptr;   // the dark strip at the top
    QWidget* Picture3 = nullptr;   // the grey button panel
    patterns::PickRecordByCombo* accountTypePicker = nullptr;
    patterns::DataCombo* DataCombo1 = nullptr;
    QLineEdit* Text1 = nullptr;
    bind::DataGrid* Grddatagrid = nullptr;
    QPushButton* Command12 = nullptr; // "X": delete the grid's row
    QPushButton* Command1 = nullptr;  // "Account Type"
    QPushButton* Command2 = nullptr;  // "Report"
    QPushButton* Command16 = nullptr; // print the grid
    patterns::ShowHint* Picture1 = nullptr;
    QLabel* Label2 = nullptr;         // the note on negative balances
    print::PrintDialog CommonDialog1;

    std::unique_ptr<data::Recordset> adoprimaryrs1; // the account-type names

    // The row being added or edited shows its deposit and withdrawal copies
    // as its transaction amounts read now, and "$0.00" in each empty amount
    // box; a row only browsed is left as stored. The copies are only shown:
    // the database keeps them with the row's write.
    void ApplyLedgerDefaults();
    // The deposit and debit totals and the balance, over every entry. Shown
    // again whenever a row is stored or deleted, whatever stored it, and at
    // load, activation, Refresh, Cancel and a cell typed in the grid.
    void SumGrid();
    // The X button: asks, then has the grid delete its row.
    void deleteGridRow();
    // The print button: the entries as they stand now, over as many pages as
    // they need.
    void printGrid();

    // The entry's own rules' messages (ledger/rules/LedgerEntry.h).
    static const QString& kNoPaymentId;
    static const QString& kNoAccountType;
    static const QString& kNoDate;
    static const QString kHint;
    static const QString kPayrollUnsaved;
    static const QString kPayrollSaveWaits;

protected:
    // A new row's amount boxes are empty until Save fills them; the totals
    // follow every change of the rows.
    void afterAdd() override { showEmptyAmountsAsZero(false); }
    void afterCancel() override;
    void afterDelete(bool deleted) override;
    void afterRefresh() override;
    void onLoad() override;
    void onActivate() override;
    void onUnload() override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    bool beforeSave() override;
    void afterSave(bool added) override;
    void layoutStrips() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Before the payroll windows close: payroll entry's unsaved input is
    // saved, dropped, or the ledger stays closed. False: stay.
    bool closePayrollWindows();
    void pickAccountType();
    // Reads the account-type names for the picker, unless read already.
    void readAccountTypes();
    bool editingRow() const { return IsAdding || IsEditing; }
    // The deposit and withdrawal boxes show the transaction amounts' texts.
    void showAmountCopies();
    // The totals over every entry, then the last row the grid displays made
    // current (not while a row is being added or edited, which would store it
    // unchecked), then the defaults: at load, on activation, after Refresh.
    void showTotalsAtLastDisplayedRow();
    // An empty amount box reads "$0.00" on screen (on), or empty (off, a row
    // being added). Only shown: the row keeps its empty amount, so browsing
    // stores nothing.
    void showEmptyAmountsAsZero(bool on);
};

} // namespace vh::ledger
