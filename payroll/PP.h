#pragma once
#include "common/patterns/RecordForm.h"

#include <QComboBox>
#include <QFrame>
#include <QPushButton>

namespace vh::payroll {

// The payroll tax settings: the one row of SetTaxRate with the pay period,
// the amount of one withholding allowance and the Medicare and Social Security
// rates. Payroll entry reads the four boxes as they stand (saved or not),
// loading this window hidden when it is not loaded.
class PP : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(PP)
public:
    PP();

    // The boxes by the window's numbering.
    enum Box { PayPeriod = 0, Allowance = 1, MedicareRate = 2, SsRate = 3 };

    QComboBox* Combo1 = nullptr;  // the eight pay-period words
    QFrame* Picture1 = nullptr;   // lies over the combo's text: only its button shows
    QPushButton* Command1 = nullptr; // "Clear"

    void clearBoxes();

protected:
    bool beforeSave() override;
    void afterSave(bool added) override;
    void layoutStrips() override;

private:
    QLabel* m_note = nullptr;
};

} // namespace vh::payroll
