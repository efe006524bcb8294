#pragma once
#include "common/forms/Form.h"
#include "common/patterns/DateRangeReport.h"

class QLabel;
class QPushButton;

namespace vh::bind {
class DataGrid;
class TextBox;
} // namespace vh::bind

namespace vh::receivables {

// "Find Customer with Terms by OrderDates": the orders of a range of order
// dates, or all orders, with their terms flag and their three payment dates.
// Reads only.
class Form8 : public Form {
    Q_OBJECT
    VH_FORM(Form8)
public:
    Form8();

    bind::TextBox* txtfields0 = nullptr; // from date
    QLabel* Label10 = nullptr;
    bind::TextBox* txtfields1 = nullptr; // to date
    QLabel* Label26 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command3 = nullptr; // Clear
    QPushButton* Command2 = nullptr; // Close
    QPushButton* Command1 = nullptr; // Get Customers
    QPushButton* Command4 = nullptr; // Refresh
    QLabel* gridCaption = nullptr;
    bind::DataGrid* DataGrid1 = nullptr;

    // The connection and adoPrimaryRS of the last search, and its query text.
    patterns::ReportPrompt prompt;
    QString query;

    void getCustomers();
    void refresh();
    void clearDates();

protected:
    void onLoad() override;
    void onUnload() override;

private:
    // Binds the grid to the last search's rows, Terms as "Yes"/"No".
    void showRows(data::Recordset& rs);
};

} // namespace vh::receivables
