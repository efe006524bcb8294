#pragma once
#include "common/patterns/FindByLike.h"
#include "common/patterns/PickRecordByCombo.h"
#include "common/patterns/RecordForm.h"

#include <QPushButton>

namespace vh::employees {

// The employee chooser of a new schedule ("Employees"): browses the employee
// file read-only, by a pick from the list of last names, the moves or a find
// on the last name; Enter starts a schedule for the employee shown in the
// schedule window. It has no close box: Enter or Close leave it.
class Form3 : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(Form3)
public:
    Form3();

    // Boxes: 5 and 0 the employee's number, 1 the last name.
    enum Box { bEmployeeIdNarrow = 0, bLastName = 1, bEmployeeId = 5 };

    patterns::PickRecordByCombo* pick = nullptr; // DataCombo1 with Text1 over it
    QPushButton* bttnFind = nullptr;
    QPushButton* Command1 = nullptr; // Enter
    QPushButton* Command2 = nullptr; // &Close

    patterns::FindBookmark FindBookmark;

    void enter();
    void findByLastName();

protected:
    void onLoad() override;
    bool onQueryUnload() override;

private:
    patterns::FindByLike m_find;
};

} // namespace vh::employees
