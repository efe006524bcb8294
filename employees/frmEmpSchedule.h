#pragma once
#include "common/patterns/SortableGridForm.h"

#include <QLabel>
#include <QPushButton>

namespace vh::bind {
class TextBox;
}

namespace vh::employees {

// The full schedule list ("EmpSchedule"): every schedule in a sortable,
// read-only grid, narrowed by Find to the schedules whose whole period lies
// within two typed dates; Reset lists them all again.
class frmEmpSchedule : public patterns::SortableGridForm {
    Q_OBJECT
    VH_FORM(frmEmpSchedule)
public:
    frmEmpSchedule();

    QLabel* Label3 = nullptr; // today's date
    QLabel* Label1 = nullptr; // how to search
    QWidget* Shape2 = nullptr;
    QPushButton* Command7 = nullptr; // Find
    QPushButton* Command8 = nullptr; // Clear
    QPushButton* Command1 = nullptr; // Reset
    bind::TextBox* Txtfields48 = nullptr; // from
    bind::TextBox* Txtfields49 = nullptr; // to

    void find();
    void reset();
    void clearDates();

protected:
    void onLoad() override;
    void layoutControls() override;
};

} // namespace vh::employees
