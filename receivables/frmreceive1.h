#pragma once
#include "common/bind/DataGrid.h"
#include "common/patterns/FindByLike.h"
#include "common/patterns/MaximisedChild.h"
#include "common/patterns/RecordForm.h"
#include "common/print/PromptPrinter.h"
#include "common/text/Currency.h"
#include "receivables/rules/Balance.h"
#include "receivables/rules/Flags.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace vh::receivables {

// The receivable detail window: what is owed on one order -- the order total
// as the starting balance, late or other charges, a down payment, up to three
// payments on account with their dates, the 30/60/90 terms, a memo -- and the
// balance owed, which it computes and stores. Beside them the order's lines.
// Whenever it becomes the active window it goes to the order selected in the
// accounts receivable window's grid.
class frmreceive1 : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(frmreceive1)
public:
    // The boxes take typing in browse mode too: a box typed and not saved
    // (or a change pending in the row) is unsaved, and Post refuses it.
    frmreceive1();
    ~frmreceive1() override;
    bool isMdiChild() const override { return true; }

    // The boxes by their design numbers (read by the post window and the
    // invoice), each named as the column it shows; the "30", "60" and "90"
    // beside the terms check boxes; the "YES" or "No" of the terms; the order
    // last taken from the accounts receivable window.
    enum Box {
        CustomerID = 0, OrderID1 = 1, TermsText = 2, Terms = 3, AllTotal = 4, PaidOnAccount = 5, BalanceOwed = 6,
        Days30 = 7, LastOrder = 8, TodaysDate = 9, ShipName = 12, OrderID = 13, Days60 = 14, OrderDate = 15,
        LateCharges = 16, Days90 = 18, Paid1 = 19, Paid2 = 20, Paid3 = 22, Date3 = 23, Date2 = 24, Date1 = 25,
        CreditCard = 36, Memo = 44,
    };
    QVector<bind::TextBox*>& txtfields;
    // The terms check boxes: 3 = Thirty, 2 = Sixty, 1 = Ninety.
    QVector<QCheckBox*> Chkfields;
    // 0 is the title; 1 to 6 are the flag labels (hidden).
    QVector<QLabel*> Label1;
    QPushButton* Command6 = nullptr; // "Invoice "
    QPushButton* Command2 = nullptr; // "Post"
    QPushButton* Command1 = nullptr; // find by order number (picture)
    QPushButton* Command4 = nullptr; // "Compute"
    QLabel* Label2 = nullptr;        // "Paid On account:"
    QLabel* Label4 = nullptr;        // "Dates Paid on accn't"
    QLabel* lblNotes = nullptr;      // the "Notes" picture
    QLabel* lblGrid = nullptr;       // "Products On this Order"
    QLabel* lblCreditCard = nullptr; // "Credit Card this Order:"
    bind::DataGrid* DataGrid1 = nullptr;
    print::PrintDialog CommonDialog1;

    // Reads the six amount boxes, writes the balance owed and every amount
    // back in the "Currency" form. When a box does not read as an amount,
    // nothing is written and false comes back.
    bool RecomputeBalance();
    // "YES" or "No" in box 2 from the order's Terms.
    void ShowTermsText();
    // Goes to the order selected in the accounts receivable window.
    void goToSelectedReceivable();
    // Opens the accounts receivable window again when it was closed, then
    // runs the activation's steps, the go-to reading its selection. Nothing
    // while this window is being unloaded.
    void reopenReceivables();
    void findByOrderId();
    void compute();
    void post();
    // "Invoice ": the balance recomputed as Compute does, then the invoice printed.
    void printInvoice();

    void closeWindow() override;
    void SetBrowseButtons(bool browse) override;

    // The date the window was loaded, as its boxes show it.
    QString loadDate() const;

protected:
    bool connectionOpened(QString* error) override;
    void onLoad() override;
    void onUnload() override;
    bool onQueryUnload() override;
    void onActivate() override;
    // Edit is given back by Save only: Cancel leaves it as it is.
    void afterEdit() override;
    void saveRefused(const QString& description) override;
    void afterCancel() override;
    bool beforeSave() override;
    bool beforeMove() override;
    void afterMove() override;
    void layoutStrips() override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void buildWindow();
    // What every activation does: the go-to, the load date, the flags, the
    // balance and the terms text.
    void activationSteps();
    // The overdue and reminder labels, from the current row's stored dates.
    void runFlags();
    // The six amount boxes read as money (an empty box is 0); nothing, with
    // the first unreadable box named, when one is not an amount.
    std::optional<ReceivableAmounts> typedAmounts(UnreadableAmount* unreadable = nullptr) const;
    // Whether every amount box reads as an amount; when one does not, says
    // which, followed by what was not done.
    bool amountsReadable(const QString& notDone);
    // The balance the amount boxes give (each read as whole cents); out of
    // range beyond money's range or when a box is not an amount.
    Currency balanceOfBoxes() const;
    FlagInputs flagInputs() const;

    bool m_saveRefused = false; // since the last Cancel
    bool m_reopening = false;   // opening the accounts receivable window again
    patterns::FindBookmark FindBookmark;
    patterns::FindByLike m_findOrder;
    patterns::MaximisedChild m_maximised;
};

} // namespace vh::receivables
