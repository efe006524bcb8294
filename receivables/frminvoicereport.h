#pragma once
#include "common/forms/Form.h"
#include "common/patterns/DateRangeReport.h"

class QCalendarWidget;
class QLabel;
class QPushButton;

namespace vh::bind {
class FlexGrid;
class TextBox;
} // namespace vh::bind

namespace vh::receivables {

// "Invoice / Report  Customers": the customer invoice report over the orders
// of a range of order dates, or of the day clicked on the calendar.
class frminvoicereport : public Form {
    Q_OBJECT
    VH_FORM(frminvoicereport)
public:
    frminvoicereport();

    QLabel* Label1 = nullptr;
    QCalendarWidget* MonthView2 = nullptr;
    QPushButton* Command7 = nullptr; // Find
    QPushButton* Command8 = nullptr; // Clear
    QLabel* Shape2 = nullptr;
    QLabel* Label4 = nullptr;
    bind::TextBox* Txtfields48 = nullptr;
    bind::TextBox* Txtfields49 = nullptr;
    bind::FlexGrid* MSHFlexGrid1 = nullptr; // each search's rows

    // The window's current connection and adoPrimaryRS, the last search's rows.
    patterns::ReportPrompt prompt;

    void find();
    void clearDates();
    void dayClicked(const QDate& day);

protected:
    void onLoad() override;
    void onUnload() override;

private:
    // The range search's grid layout: set widths, merged cells, sorted rows,
    // bold header and every second column silver.
    void layOutGrid();
};

} // namespace vh::receivables
