#pragma once
#include "common/patterns/DatabaseGridForm.h"

namespace vh::employees {

// The employee grid viewer: the whole employee file in one grid, one row per
// employee in the order of their numbers, for browsing at a glance. It shows
// the grid alone: its button and move strips stay hidden.
class EmployeeDatabase : public patterns::DatabaseGridForm {
    Q_OBJECT
    VH_FORM(EmployeeDatabase)
public:
    EmployeeDatabase();

protected:
    void resizeEvent(QResizeEvent* e) override;
};

} // namespace vh::employees
