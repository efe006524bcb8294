#pragma once
#include "common/forms/Form.h"
#include "common/patterns/DateRangeReport.h"
#include "payroll/DataReport2.h"

class QCalendarWidget;
class QLabel;
class QPushButton;

namespace vh::bind {
class FlexGrid;
class TextBox;
} // namespace vh::bind

namespace vh::payroll {

// "Find Payroll By Dates": the payroll rows paid within a typed range of pay
// dates with their gross pay ("Find Gross") or their net pay ("Find Net"), or
// the rows paid on a day clicked in the calendar, previewed in DataReport2.
// Reads only.
class PayrollByDate : public Form {
    Q_OBJECT
    VH_FORM(PayrollByDate)
public:
    PayrollByDate();

    QCalendarWidget* MonthView2 = nullptr;
    bind::TextBox* Txtfields48 = nullptr; // from
    bind::TextBox* Txtfields49 = nullptr; // to
    QPushButton* Command1 = nullptr;      // Find Gross
    QPushButton* Command7 = nullptr;      // Find Net
    QPushButton* Command8 = nullptr;      // Clear
    QLabel* Shape2 = nullptr;
    QLabel* Label4 = nullptr;
    bind::FlexGrid* MSHFlexGrid1 = nullptr; // below the visible area

    // The window's connection and the rows of its last search.
    patterns::ReportPrompt prompt;

    void findGross();
    void findNet();
    void clearDates();
    void dayClicked(const QDate& day);

    // The queries: the rows paid in a range (two parameters: the first day,
    // the day after the last) with the income gross or net, and those paid on
    // one day, by EmployeeID.
    static QString rangeQuery(PayShown shown);
    static QString dayQuery();

protected:
    void onLoad() override;
    void onUnload() override;

private:
    void findBetween(PayShown shown);
    void showRows(data::Recordset& rows, PayShown shown);
};

} // namespace vh::payroll
