#pragma once
#include "common/bind/DataGrid.h"
#include "common/patterns/FindByLike.h"
#include "common/patterns/RecordForm.h"
#include "common/patterns/ShowHint.h"

#include <QLabel>
#include <QPushButton>

namespace vh::payables {

// The bills to pay: one bill at a time in the boxes, every bill in the grid
// beside them, ordered by payee name. The bill's rules (its required boxes,
// its balance from the amount and the four payments) are kept wherever a
// bill is stored (payables/rules). From here a bill is posted to the
// ledger, paid by check, started from the address book or reported on.
class Frmpayables : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(Frmpayables)
public:
    Frmpayables();
    bool isMdiChild() const override { return true; }

    // Boxes by the window's numbering (txtFields[...]).
    enum Box {
        bSupplierID = 1, bAmountDue = 2, bPaid = 3, bDate1 = 4, bDate2 = 5, bPaid3 = 6, bPaid2 = 7, bPaid1 = 8,
        bSupplierID1 = 9, bBusinessID = 13, bInvoice = 14, bName = 15, bAddress = 16, bCity = 17, bState = 18,
        bZip = 19, bPhone = 20, bDue = 22, bDate3 = 23, bBalance = 25,
    };
    QVector<bind::TextBox*>& Txtfields;

    bind::DataGrid* grdDataGrid = nullptr;
    QLabel* Label1 = nullptr;              // the required-field note across the top
    QPushButton* Command13 = nullptr;      // Find by record number
    QPushButton* Command2 = nullptr;       // Find by invoice number
    QPushButton* Command4 = nullptr;       // Check Register
    QPushButton* Command6 = nullptr;       // Post
    QPushButton* Command3 = nullptr;       // Report
    QPushButton* Command1 = nullptr;       // Address Book
    QPushButton* Command5 = nullptr;       // pay the balance by check
    patterns::ShowHint* Picture2 = nullptr; // what the supplier ID means

    patterns::FindBookmark FindBookmark;

    // Handlers.
    void findByInvoice();   // Command2
    void findByRecordId();  // Command13
    void showCheckRegister(); // Command4
    void payByCheck();      // Command5: a new check for the bill's balance
    void showPosting();     // Command6
    void showReportPrompt(); // Command3
    void showAddressBook(); // Command1

protected:
    void onLoad() override;
    bool beforeSave() override;
    void afterSave(bool added) override;
    void saveRefused(const QString& description) override;
    void showPosition() override;
    void layoutStrips() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildControls();
    void runFind(const patterns::FindByLike& find);
    QPushButton* button(const char* name, const QString& caption, int left, int top, int width, int height);
    // A picture button: one of the program's pictures, with its caption if it has one.
    QPushButton* pictureButton(const char* name, const QString& glyph, const QString& caption, int left, int top,
                               int width, int height);
    QLabel* caption(const QString& text, int left, int top, int width);
    patterns::FindByLike m_findInvoice;
    patterns::FindByLike m_findRecord;
};

} // namespace vh::payables
