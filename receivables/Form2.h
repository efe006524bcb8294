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

// "Find By dates ordered and dates shipped": the orders report over a range of
// ship dates, a range of order dates, or the order date clicked on the calendar.
class Form2 : public Form {
    Q_OBJECT
    VH_FORM(Form2)
public:
    Form2();

    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    QCalendarWidget* MonthView2 = nullptr;
    bind::FlexGrid* MSHFlexGrid1 = nullptr; // shown by the first day click, never filled
    QPushButton* Command8 = nullptr;        // Clear
    QLabel* Shape2 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Command1 = nullptr; // Find Shipped
    QPushButton* Command7 = nullptr; // Find Ordered
    bind::TextBox* Txtfields48 = nullptr;
    bind::TextBox* Txtfields49 = nullptr;

    // The window's connection and the rows of its last search.
    patterns::ReportPrompt prompt;

    void findShipped();
    void findOrdered();
    void clearDates();
    void dayClicked(const QDate& day);

protected:
    void onLoad() override;
    void onUnload() override;

private:
    void findBetween(const QString& column);
};

} // namespace vh::receivables
