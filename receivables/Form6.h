#pragma once
#include "common/forms/Form.h"
#include "common/patterns/DateRangeReport.h"

class QCalendarWidget;
class QLabel;
class QToolButton;

namespace vh::bind {
class FlexGrid;
}

namespace vh::receivables {

// "Quick view of shipped products by dates.": the orders shipped on the day
// clicked on the calendar, in a grid, which "View as web page" writes as
// temp.htm in the program's folder and opens in the browser. Reads only.
class Form6 : public Form {
    Q_OBJECT
    VH_FORM(Form6)
public:
    Form6();

    QLabel* Label1 = nullptr;
    QLabel* Image1 = nullptr;
    QCalendarWidget* MonthView2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Image2 = nullptr;
    QToolButton* cmdshowhtml = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label2 = nullptr; // today's date, over the grid
    bind::FlexGrid* MSHFlexGrid1 = nullptr;

    // The window's connection and adoPrimaryRS, the last day's rows.
    patterns::ReportPrompt prompt;

    void dayClicked(const QDate& day);
    // Writes the grid as temp.htm and opens it; false when it could not be written.
    bool showHtml();

protected:
    void onLoad() override;
    void onUnload() override;
};

} // namespace vh::receivables
