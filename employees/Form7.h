#pragma once
#include "common/forms/Form.h"
#include "common/patterns/DateRangeReport.h"

class QCalendarWidget;
class QLabel;
class QPushButton;

namespace vh::bind {
class TextBox;
}

namespace vh::employees {

// "Employee Schedule Report": the schedule report over the schedules whose
// whole period lies within two typed dates, or that begin on the day clicked
// in the calendar.
class Form7 : public Form {
    Q_OBJECT
    VH_FORM(Form7)
public:
    Form7();

    QCalendarWidget* MonthView2 = nullptr;
    QWidget* Shape2 = nullptr;
    QLabel* Label4 = nullptr;
    bind::TextBox* Txtfields48 = nullptr; // from
    bind::TextBox* Txtfields49 = nullptr; // to
    QPushButton* Command7 = nullptr;      // Find
    QPushButton* Command8 = nullptr;      // Clear

    // The window's connection and the rows of its last search.
    patterns::ReportPrompt prompt;

    void find();
    void clearDates();
    void dayClicked(const QDate& day);

protected:
    void onLoad() override;
    void onUnload() override;
};

} // namespace vh::employees
