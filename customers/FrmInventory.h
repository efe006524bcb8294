#pragma once
#include "common/bind/DataGrid.h"
#include "common/patterns/FindByLike.h"
#include "common/patterns/RecordForm.h"
#include "customers/rules/Stock.h"

namespace vh::customers {

// The inventory and assets list: the business's own stock items and assets
// (TblProducts), one item in the boxes above the list of all items, with the
// total quantity and the total asset value, stock added or deducted, finds,
// the printable report and the comma-separated export.
class FrmInventory : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(FrmInventory)
public:
    FrmInventory();
    bool isMdiChild() const override { return true; }

    QLabel* lblTitle = nullptr;           // the title band
    bind::DataGrid* DataGrid1 = nullptr; // the list
    bind::DataGrid* DataGrid2 = nullptr; // the asset total
    bind::DataGrid* DataGrid3 = nullptr; // the quantity total
    QPushButton* Command5 = nullptr;      // "Deduct"
    QPushButton* Command4 = nullptr;      // "Add "
    QPushButton* CmdFind = nullptr;       // "Find"
    QPushButton* Command6 = nullptr;      // "Find ID"
    QPushButton* Command3 = nullptr;      // "Report"
    QPushButton* cmdExport = nullptr;     // "Export to CSV"
    QPushButton* Command1 = nullptr;      // hidden: the asset total
    QPushButton* Command2 = nullptr;      // hidden: the quantity total

    // "Deduct", "Add " and "&Refresh": apply the two amounts to the quantity,
    // store the item and read the list and the totals again.
    void ApplyInventoryChange();
    void RereadInventory();
    // The export behind "Export to CSV".
    void exportToCsv();
    // True when a normal file of that name exists.
    bool FileExists(const QString& fileName);

    void SetBrowseButtons(bool browse) override;

    data::Recordset* assetTotals() const { return m_assetTotals.get(); }
    data::Recordset* quantityTotals() const { return m_quantityTotals.get(); }

protected:
    bool connectionOpened(QString* error) override;
    void onLoad() override;
    void showPosition() override {}
    void afterAdd() override;
    // An empty or taken name is refused with Save's own text before anything
    // is written, by Save, by leaving the item and by the amounts alike.
    bool beforeSave() override { return rowChecks(); }
    bool rowChecks() override;
    void afterSave(bool added) override;
    // Cancel reads the list and the totals again and stays on the item shown.
    void afterCancel() override;
    void afterDelete(bool deleted) override;
    void saveRefused(const QString& description) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Each total is a one-row list, its query's sum over the table as stored.
    void assetTotal();
    void quantityTotal();
    void showTotals();
    bool openTotal(std::unique_ptr<data::Recordset>& rs, bind::DataGrid* grid, const QString& sql);
    bool writePendingItem(QString* error);
    // The item's refusal by the inventory's rules (customers/rules/RowChecks:
    // a name neither blank nor another item's) as typed, or an empty text.
    QString itemRefusal();
    void emptyAmounts();
    void runFind(const patterns::FindByLike& find);

    std::unique_ptr<data::Recordset> m_assetTotals;
    std::unique_ptr<data::Recordset> m_quantityTotals;
    patterns::FindByLike m_findItem;
    patterns::FindByLike m_findId;
    patterns::FindBookmark m_findBookmark;
    bool m_fileExists = false;
};

} // namespace vh::customers
