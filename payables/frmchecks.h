#pragma once
#include "common/bind/DataGrid.h"
#include "common/patterns/FindByLike.h"
#include "common/patterns/RecordForm.h"
#include "common/print/PromptPrinter.h"

#include <QLineEdit>
#include <QPushButton>

namespace vh::payables {

// The check register: the checks the firm writes, one at a time in the boxes
// and all of them in the grid, ordered by account number. A check's amount is
// typed once into the amount entry box and turned into words; the payer block
// shows the firm's own name and address from the company set-up. From here a
// check is printed, posted to the ledger, found by name and reported by date.
class frmchecks : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(frmchecks)
public:
    frmchecks();

    // The boxes by the window's numbering (txtFields[...]).
    enum Box {
        bABA = 0, bDate = 1, bCheck = 2, bPayerName = 3, bAmount = 4, bWords = 5, bPayerAddress = 6,
        bPayerCity = 7, bPayerState = 8, bPayerZip = 9, bPayto = 10, bMemo = 11, bSignature = 12,
        bAccountNumber = 16,
    };

    QLineEdit* TxtNumber = nullptr; // the amount entry box
    QLineEdit* txtResult = nullptr; // hidden: the words of the check's amount
    QLineEdit* Textpayto = nullptr; // the locked caption "Pay To"
    QLineEdit* Textsign = nullptr;  // the locked caption "#"
    bind::DataGrid* Grddatagrid = nullptr;
    QPushButton* Command2 = nullptr; // Register Setup
    QPushButton* Command9 = nullptr; // Print
    QPushButton* Command1 = nullptr; // Report
    QPushButton* cmdfind = nullptr;  // Find
    QPushButton* Command6 = nullptr; // Post
    QPushButton* Command3 = nullptr; // the plain Save, on the place of cmdUpdate

    patterns::FindBookmark FindBookmark;
    print::PrintDialog CommonDialog1;

    // The payer block from the company set-up's boxes, as they stand.
    void FillPayerFromCompany();
    // Shown as the register by the payables window: the amount Save is
    // hidden, except while a check is being added, which can always be saved.
    void hideAmountSave();

    // Handlers.
    void SetBrowseButtons(bool browse) override;
    void plainSave();         // Command3
    void findByName();       // cmdfind
    void post();              // Command6
    void showCompanySetup();  // Command2
    void showReportPrompt();  // Command1
    void printCheck();        // Command9

    // The check's own rules' messages (payables/rules/CheckRegister.h).
    static const QString& kNoDate;
    static const QString& kNoCheckNumber;
    static const QString& kNoAba;
    static const QString kNoAmount;
    static const QString kPostWithoutDate;

protected:
    void onLoad() override;
    void onActivate() override;
    // Add fills the payer block and shows the check's own Save.
    void afterAdd() override;
    bool rowChecks() override;
    bool beforeSave() override;
    void afterSave(bool added) override;
    void afterCancel() override;
    // Refresh reads the company's block too when it could not be read before.
    void afterRefresh() override;
    bool keyMap(int key, Qt::KeyboardModifiers mods) override;
    void layoutStrips() override;

private:
    void buildControls();
    void amountTyped();
    void showStoredWords();
    QPushButton* button(const char* name, const QString& caption, int left, int top, int width, int height);
    QLineEdit* lockedCaption(const char* name, const QString& text, int left, int top, int width);
    patterns::FindByLike m_find;
    bool m_plainSave = false;
};

} // namespace vh::payables
