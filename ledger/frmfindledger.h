#pragma once
#include "common/forms/Form.h"
#include "common/patterns/DateRangeReport.h"

class QLabel;
class QPushButton;

namespace vh::bind {
class TextBox;
}

namespace vh::ledger {

// "Report On Business Ledger": the ledger report over the entries of a range
// of transaction dates, both days included.
class frmfindledger : public Form {
    Q_OBJECT
    VH_FORM(frmfindledger)
public:
    frmfindledger();

    QLabel* Label2 = nullptr; // the heading
    QWidget* Shape2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    bind::TextBox* Txtfields48 = nullptr; // from
    bind::TextBox* Txtfields49 = nullptr; // to
    QPushButton* Command1 = nullptr;      // Find

    void find();

protected:
    void onUnload() override;

private:
    patterns::ReportPrompt m_prompt;
};

} // namespace vh::ledger
