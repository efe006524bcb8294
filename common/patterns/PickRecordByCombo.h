#pragma once
#include "common/data/Recordset.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace vh::patterns {

// The entries of a data combo: the rows of a recordset where the recordset holds
// them, one per row in its order, showing the list column as text and the row's
// bookmark as user data. An entry's text is made when it is asked for, so a
// change of the rows costs the same however many there are.
class RecordsetListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit RecordsetListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}
    void setSource(data::Recordset* rs, const QString& listField);
    // The rows were added, removed or read again.
    void reset();
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void rowChanged(int row);
    QPointer<data::Recordset> m_rs;
    QString m_field;
    int m_col = -1;
    int m_rows = 0;
    QList<QMetaObject::Connection> m_conns;
};

// The drop-down list of a data combo: one entry per row of a recordset, in
// the recordset's order, showing the list column. It is bound to no column of
// the rows, so choosing an entry writes nothing into them.
class DataCombo : public QComboBox {
    Q_OBJECT
public:
    explicit DataCombo(QWidget* parent = nullptr);

    // The rows' source and the column each entry shows; the bound column is
    // the value boundText() gives for the chosen entry.
    void setRowSource(data::Recordset* rs, const QString& listField, const QString& boundColumn = QString());
    data::Recordset* rowSource() const { return m_rs; }
    QString listField() const { return m_listField; }
    QString boundColumn() const { return m_boundColumn; }

    // The bookmark of the entry chosen last; kNoBookmark before any choice.
    data::Bookmark selectedItem() const { return m_chosen; }
    // The text of the entry chosen last ("" before any choice).
    QString selectedText() const;
    // The bound column's value of the chosen entry's row.
    QVariant boundText() const;
    // Shows the recordset's rows again (after they were added, removed or read again).
    void refill();
    // Takes back the last choice: the one before it is chosen and shown again.
    void takeBackChoice();

    // Sized by its place in the window: its least size holds a line of the
    // font, whatever the entries are.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;
    void hidePopup() override;

signals:
    // A click on the combo: an entry chosen from the list, or the list opened
    // and closed again without a choice (the last choice stands).
    void clicked();

private:
    void chosen(int index);
    RecordsetListModel* m_model = nullptr;
    QPointer<data::Recordset> m_rs;
    QString m_listField;
    QString m_boundColumn;
    data::Bookmark m_chosen = data::kNoBookmark;
    data::Bookmark m_chosenBefore = data::kNoBookmark;
    bool m_popupOpen = false;
    bool m_activatedSincePopup = false;
    QList<QMetaObject::Connection> m_conns;
};

// Picking a window's current record from a drop-down list of its own
// recordset: DataCombo1, with the read-only box Text1 laid over its edit part
// so that only the drop-down button shows. A click runs, each step skipped
// when it fails: bind the view again (the window's hook), move the recordset
// to the chosen entry's row, put the entry's text without leading and
// trailing blanks into Text1, and the window's further steps (its hook).
// Where the record shown may not be left (beforeMove refuses) the click
// does nothing more: the view, the record and what was typed stay, and the
// combo shows its choice before the click again.
class PickRecordByCombo : public QWidget {
    Q_OBJECT
public:
    explicit PickRecordByCombo(QWidget* parent = nullptr);

    DataCombo* DataCombo1 = nullptr;
    QLineEdit* Text1 = nullptr;

    // Set-up at load, after the recordset is opened. A picker its window did
    // not name is read by the column it lists, in words.
    void setUp(data::Recordset* rs, const QString& listField, const QString& boundColumn);

    // The name a screen reader reads for the picker: the list and the box
    // over it that shows the pick are one control to the person.
    void setName(const QString& name);

    // Step 1: binds the window's view again (its grid or its boxes).
    std::function<void()> rebindView;
    // Runs first when an entry is chosen; returning false leaves the record
    // where it is and runs no other step (a window that is editing saves here
    // and moves only when that succeeds). It says itself why it refused.
    std::function<bool()> beforeMove;
    // Step 4: the window's own further steps.
    std::function<void()> afterPick;

    // What a click on the combo does.
    void pick();

    // The employee choosers' look: the picked name in bold white on navy.
    void showPickWhiteOnNavy();

    // How much narrower Text1 is than the combo: the drop-down button's width.
    static constexpr int kButtonTwips = 270;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void layoutText();
};

} // namespace vh::patterns
