#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

#include "common/data/Recordset.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace vh::bind {

class MemoBox;

// Binds text boxes (single- and multi-line), check boxes and combos to the columns of one recordset.
// Every control shows its column of the current row after each move (with
// the box's display format); what is typed (or set by code) into a control
// is written back into the row by commit(), which the record window runs
// before each move and before each update. Text that does not convert to the
// column's kind makes commit() fail with the data layer's description; the
// control keeps the text.
class Binder : public QObject {
    Q_OBJECT
public:
    explicit Binder(QObject* parent = nullptr);
    ~Binder() override;

    // The recordset to follow; nullptr unbinds (the controls go blank).
    void setRecordset(data::Recordset* rs);
    data::Recordset* recordset() const { return m_rs; }

    void bind(QLineEdit* box, const QString& column, const QString& format = QString());
    // A multi-line box shows its column as stored, line breaks included.
    void bind(MemoBox* box, const QString& column);
    void bind(QCheckBox* box, const QString& column);
    // An editable combo shows and writes its edit text; a list-only combo
    // selects the entry with the column's text.
    void bind(QComboBox* box, const QString& column);
    void unbind(QWidget* control);

    // Shows the current row in every control and forgets what was typed.
    void refresh();
    // Forgets what was typed and shows the stored values again; text typed
    // for the rows outside the bound controls (a data grid's open cell) is
    // dropped as well.
    void discard();
    // The same for one control: it shows its column's stored value again.
    void discard(QWidget* control);
    // Shows text in a bound box as a value of the row, not as typed: commit()
    // does not write it (a copy the database keeps, shown before the write
    // that makes it). The next refresh shows the stored value again.
    void showText(QLineEdit* box, const QString& text);
    // Writes the changed controls into the current row. Nothing to write (or
    // no current row) is success.
    bool commit();
    QString lastError() const { return m_error; }
    // Whether a control holds text that is not yet in the row: typed, or
    // written by the program (a copy, a figure) to be stored with it.
    bool isDirty() const;
    bool isDirty(QWidget* control) const;
    // The controls that hold such text.
    QList<QWidget*> dirtyControls() const;
    // Whether the person changed a control (typed, pasted, ticked, picked)
    // since the row was shown, and it now shows a value other than the row's.
    // What the program writes into a control by itself (a load, a format, a
    // copy, a figure) never counts; a value typed back to the row's does not
    // either.
    bool holdsChanges() const;
    // A control the program wrote for the person (a pick from a list or a
    // calendar, a button that clears it) counts as changed by the person.
    void markEdited(QWidget* control);
    // The value the control bound to column would store (converted as the
    // column takes it), or the row's own value when no control holds a change
    // for it. Text that does not convert comes back as typed.
    QVariant valueToStore(const QString& column) const;

    // Commits every binder that follows rs.
    static bool commitAll(data::Recordset* rs, QString* error);

private:
    enum class Kind { Text, Memo, Check, Combo };
    struct Item {
        QPointer<QWidget> control;
        Kind kind;
        QString column;
        QString format;
        int columnIndex = -1;
        bool dirty = false;  // differs from the row's value: commit writes it
        bool edited = false; // and the person changed it
    };
    void add(QWidget* control, Kind kind, const QString& column, const QString& format);
    void show(Item& item);
    void resolveColumns();
    QVariant valueOf(const Item& item) const;
    // What the control holds, as commit() would write it (before conversion).
    QVariant typedValue(const Item& item) const;
    // The control's value converted for its column; false when it does not convert.
    bool convertedValue(const Item& item, QVariant* out) const;
    bool showsOtherValue(const Item& item) const;

    QPointer<data::Recordset> m_rs;
    QList<Item> m_items;
    QList<QMetaObject::Connection> m_rsConnections;
    QString m_error;
    bool m_showing = false;
};

// What a bound box's or a grid cell's text writes into its column, shown
// under the display format fmt: a key shown through a key's display format is
// written as the key ("E1223" under "E1220" is 3, text::keyFromDisplay); any
// other text as it stands.
QString typedBack(const QString& text, const QString& fmt);

// What happens before a recordset leaves its current row, whoever moves it
// (a window's move buttons and keys, a click in a grid): first the check its
// owner set (setLeaveCheck); then the typed text of every control bound to it
// is written into the row, and a row with pending changes is stored in the
// database, after the rows typed under it in its child recordsets. On failure
// the row stays current, with what was typed, and *error says why; *error is
// empty when the owner's check refused the row, which has said why itself.
bool leaveRow(data::Recordset* rs, QString* error);

// What a row of rs must pass before leaving it stores it (the window over its
// own rows: the checks of its Save). The check runs at the start of every
// leaveRow of rs with a current row, not again while it runs; false keeps
// the row current and nothing is written. It shows its own message. An
// empty check removes it; the check goes with rs.
void setLeaveCheck(data::Recordset* rs, std::function<bool()> check);

// Text typed for rs's current row outside the bound controls (a data grid's
// cell still being typed) is written by its holder's writer at the start of
// every leaveRow of rs, before the owner's check sees the row. The writer
// returns false when the text is refused, having said why itself; the row
// then stays current with the text still being typed. The writer goes with
// its holder; it is asked about every recordset and answers true for rows
// that are not its own. The dropper, where there is one, forgets that text
// when a binder of rs discards what was typed (Cancel, Refresh); it too is
// asked about every recordset.
void setTypingWriter(QObject* holder, std::function<bool(data::Recordset*)> write,
                     std::function<void(data::Recordset*)> drop = {});

// Has the text typed for rs's rows and for the rows that follow its current
// row (its child recordsets, and theirs) outside the bound controls (a data
// grid's cell still being typed over them) written into them by the writers set with
// setTypingWriter, as leaveRow does first; a record window's Save runs it
// before its checks see the row, so that what Save checks and stores is what
// the person sees typed, whichever way Save was reached (a click, a key).
// False when a writer refused its text, having said why itself: the text
// stays being typed and nothing else is written.
bool writeTyping(data::Recordset* rs);
// Has that text forgotten by the droppers set with setTypingWriter, as a
// binder's discard does: a row deleted goes with what was typed into it.
void dropTyping(data::Recordset* rs);

// Stores what was typed into the rows that follow rs's current row (its child
// recordsets, and theirs) before rs stores or leaves that row; on failure nothing
// moves and *error says why.
bool storeChildRows(data::Recordset* rs, QString* error);

} // namespace vh::bind
