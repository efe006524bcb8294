#pragma once
#include "common/bind/Binding.h"
#include "common/bind/MemoBox.h"
#include "common/bind/TextBox.h"
#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/data/RowRules.h"
#include "common/forms/Form.h"
#include "common/ui/Ui.h"

#include <QLabel>
#include <QIcon>
#include <QPushButton>
#include <QVector>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

namespace vh::patterns {

// One bound box of a record window: txtFields(index) shows column, with the
// label lblLabels(index) beside it.
struct FieldSpec {
    int index = 0;
    QString column = {};     // the box's data field; empty: an unbound box
    QString caption = {};    // the label's text; empty: no label
    QString format = {};     // display format ("" = as stored)
    bool locked = false;     // readable, not typeable
    bool grey = false;       // grey ground (boxes of keys the database assigns)
    int maxLength = 0;       // 0: no limit
    QString numeric = {};    // "Real" or "Int": typed keys go through the number filter
    // Several lines (a bind::MemoBox in memoFields, shown as stored; Enter
    // types a line break and the arrow keys move the caret, not the record).
    bool multiLine = false;
    bind::ScrollBars scrollBars = bind::ScrollBars::None; // of a multi-line box
};

// How Save reports a refused write.
enum class SaveFailure {
    FixedText, // "You must have something to add. ..." followed by the database's description
    Plain,     // the failure's own description (ReportError)
};

enum class DeleteKind {
    Confirmed,   // ask; delete; next record (the last one past the end)
    Unconfirmed, // ask nothing; delete; next record; a failure is reported
    BackToFirst, // ask the window's question; delete unless new; first record
};

// What Refresh does.
enum class RefreshKind {
    Requery,      // drop what was typed, read the rows again (or open them when the load
                  // could not), first record
    StayOnRecord, // as Requery, but the record shown stays current (found again by its key)
    Reload,       // the window loads again (reloadForm): a complete fresh load and activation
    Nothing,      // Refresh has no action
};

// How SetBrowseButtons switches the strips.
enum class BrowseSwitch {
    Full,        // Add/Edit/Delete/Close/Refresh against Save/Cancel, moves enabled or not
    WithoutSave, // as Full, but Save keeps its design-time visibility
    None,        // nothing switches; every button keeps its design-time state
};

// A guard on Add for tables that hold one row: while the guard box shows a
// value, Add only shows the message (first and second sentence joined by a
// carriage return, critical icon, OK only, the title). The table itself
// refuses a second row inside the write (db/Table.h, oneRow): Save of an added
// row that another window or program has beaten to it shows the database's
// refusal and keeps the window adding.
struct SingleRecordGuard {
    int box = 0;
    QString firstSentence;
    QString secondSentence;
    QString title;

    // The texts of the tax windows (sales-tax rates, payroll tax settings).
    static SingleRecordGuard taxInformation(int box)
    {
        return {box, QStringLiteral("You have existing tax information fields in the database."),
                QStringLiteral("You must delete (or edit) any tax information before you can add new information!"),
                QStringLiteral("Set Tax information !")};
    }
    // The texts of the company set-up.
    static SingleRecordGuard companyInformation(int box)
    {
        return {box, QStringLiteral("You have existing Company information fields in the database."),
                QStringLiteral("You must delete (or edit) any information before you can add new information!"),
                QStringLiteral("Set Company information !")};
    }
};

// The child rows of a record window whose grid shows, beside the record, the
// rows of another table that belong to it: ChildCMD of adoPrimaryRS, the rows
// of sql whose childColumn equals the record's parentColumn.
struct ChildRows {
    QString sql;
    QString parentColumn;
    QString childColumn;
};

// What a record window does differently from the plain record window. Set in
// the window's constructor.
struct RecordVariants {
    SaveFailure saveFailure = SaveFailure::FixedText;
    DeleteKind deleteKind = DeleteKind::Confirmed;
    // The question of Delete (Confirmed and BackToFirst), its title and icon.
    QString deleteQuestion = QStringLiteral("Delete the Current Record");
    QString deleteTitle = QStringLiteral("Delete Record");
    ui::Icon deleteIcon = ui::Icon::Question;
    ui::Buttons deleteButtons = ui::Buttons::YesNo;
    // Empty: a delete the database refuses shows the database's description
    // and the window stays on the row. Otherwise this text is shown instead
    // (OK only, the program's name as title) and the window goes back as
    // Cancel does.
    QString deleteRefused = {};
    // Delete answered Yes with no current row (an empty table) counts as
    // refused: deleteRefused is shown. Otherwise nothing is said.
    bool deleteWithoutRowRefused = false;
    RefreshKind refresh = RefreshKind::Requery;
    // Cancel reads the rows again from the database before going back to the
    // row to return to (found again by its key; the first row when it is gone).
    bool cancelRereads = false;
    // Add appends the new row after the last one and stays in browse mode,
    // the status label keeping its text (a grid window, whose rows are typed
    // into the grid).
    bool addInBrowseMode = false;
    bool hasEdit = true;             // false: no Edit button, SetBrowseButtons leaves it out
    BrowseSwitch browseSwitch = BrowseSwitch::Full;
    bool keyPreview = true;          // false: the key map acts only when no control has the focus
    bool statusFollowsWidth = false; // lblStatus, cmdNext and cmdLast follow the window's width
    bool fitToScreen = false;        // FitFormToScreen on every resize
    bool topMost = true;             // MakeTopMost at load
    bool selectAllOnFocus = true;    // entering a box selects its whole text
    // The move buttons and keys ignore a failure of the move itself (a move
    // over no rows among them): nothing is said and the window stays where it
    // is. A refused write of the row being left is said all the same.
    bool silentMoves = false;
    std::optional<SingleRecordGuard> guard;
    // Child rows opened with the window's recordset (ChildCMD).
    std::optional<ChildRows> childRows;
};

// The move buttons' arrows (first, previous, next, last), as the record
// windows show them: drawn once a run.
std::array<QIcon, 4> moveArrows();

// The record window: one recordset adoPrimaryRS over one table or query, a
// column of bound boxes txtFields, the action strip picButtons, the move
// strip picStatBox with the status lblStatus, the key map and the two mode
// flags. A window subclasses it and says, in its constructor, its query, its
// boxes and labels, and what differs (variant, and the hooks the handlers
// run: the handlers themselves are the same for every window).
class RecordForm : public Form {
    Q_OBJECT
public:
    explicit RecordForm(QWidget* parent = nullptr);
    ~RecordForm() override;

    // Controls. txtFields and lblLabels are indexed as the window's design
    // numbers them; an index without a box holds nullptr.
    QVector<bind::TextBox*> txtFields;
    // The multi-line boxes, indexed as txtFields, which holds nullptr there.
    QVector<bind::MemoBox*> memoFields;
    // The box with this index, single- or multi-line; nullptr if none.
    QWidget* fieldBox(int index) const;
    // The text of that box ("" if none).
    QString fieldText(int index) const;
    QVector<QLabel*> lblLabels;
    QWidget* picButtons = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdClose = nullptr;
    QWidget* picStatBox = nullptr;
    QPushButton* cmdFirst = nullptr;
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdLast = nullptr;
    QLabel* lblStatus = nullptr;

    // State.
    std::unique_ptr<data::Connection> db;
    std::unique_ptr<data::Recordset> adoPrimaryRS;
    bool IsEditing = false;
    bool IsAdding = false;
    data::Bookmark ReturnBookmark = data::kNoBookmark; // saved by Add, used by Cancel

    // The boxes' bindings to adoPrimaryRS.
    bind::Binder& binder() { return *m_binder; }

    // The handlers of the buttons (the key map calls the same ones). A
    // window changes them through the hooks below (beforeAdd, afterAdd,
    // afterEdit, beforeSave, afterSave, afterCancel, afterDelete,
    // afterRefresh, beforeMove, afterMove), never by overriding them.
    //
    // Add: true when a new row was started and the window is adding; false
    // when the window's beforeAdd, the single-row guard, the write of the row
    // being left or the new row itself stopped it (a failure is reported).
    bool addRecord();
    void editRecord();
    // Save: the text still being typed for the rows outside the boxes (a
    // data grid's open cell, bind::writeTyping), the window's checks
    // (beforeSave), the write of the pending add or edit, then browse mode
    // and afterSave. True when the row was stored;
    // a refusal is reported and the window keeps its mode and typed values.
    bool saveRecord();
    // Cancel: browse mode, what was typed dropped, back to the row shown
    // before Add (else the first), then afterCancel. Every step runs;
    // failures are not reported.
    void cancelRecord();
    // Delete as the variant's deleteKind says, then afterDelete.
    void deleteRecord();
    // Refresh as the variant's refresh says, then afterRefresh.
    void refreshRecords();
    // Reads the rows that could not be read when the window opened (another
    // program held the database): true when they are read now or were read
    // before, false with *error saying why not. A window whose boxes another
    // reads (hidden) is asked by that window's Refresh.
    bool readRowsNotRead(QString* error);
    virtual void closeWindow();
    // The move buttons and keys: beforeMove, then the row being left is
    // written, then the move, then afterMove.
    void moveFirst();
    void movePrevious();
    void moveNext();
    void moveLast();

    // Switches the strips between browse mode (true) and edit mode (false).
    virtual void SetBrowseButtons(bool browse);
    // A message box with the failure's description, OK only, no icon, the
    // program's name as title. An empty description shows nothing: the
    // failure has said why itself (a row's checks refused it).
    static void ReportError(const QString& description);

    const RecordVariants& variants() const { return variant; }

    // Whether the window holds changes that are not stored, the one question
    // every guard asks (a Post's "save first", a question before the window
    // goes): an add under way, values written into the row and not stored,
    // or a bound box the person changed to another value than the row's.
    // Boxes that are not the row's (finds, entry boxes of their own) and what
    // the window writes into its boxes by itself (a load, a format, a copy)
    // never count; nor does Edit pressed with nothing changed.
    bool holdsUnsavedChanges() const;
    // The values the row would be stored with: each column as its bound box
    // shows it, where the box holds a change, else as the row holds it. What
    // a window's checks judge, by the rules of the row's table
    // (data::rowRefusal).
    data::RowValues rowAsTyped() const;

protected:
    // --- what a window says in its constructor ---
    void setQuery(const QString& sql) { m_query = sql; }
    QString query() const { return m_query; }
    // Adds boxes and labels; in the default layout they stand in one column,
    // in the order given.
    void addFields(std::initializer_list<FieldSpec> fields);
    void addField(const FieldSpec& field);
    // The window's inner size in twips.
    void setSizeTwips(int width, int height);
    // Places a control in twips (converted once, here).
    static void place(QWidget* w, int left, int top, int width, int height);
    // A sizable window without a maximise button.
    void withoutMaximizeButton();
    // A move strip whose status label has no width: the record's position is
    // never seen, and the moves to the next and last records follow the
    // move to the previous one.
    void statusWithoutWidth();
    // Where the default field column starts (twips from the top).
    void setFieldsTop(int twips) { m_fieldsTop = twips; }
    RecordVariants variant;

    // --- steps a window may extend ---
    // Load: MakeTopMost, open the connection and the query, bind the boxes.
    void onLoad() override;
    void onUnload() override;
    // Opens adoPrimaryRS on db with the query, and its child rows when the
    // window has them; false with the description.
    virtual bool openRecordset(QString* error);
    // --- hooks ---
    // The connection is open and nothing is read yet: what the window's
    // queries need on it (their SQL functions) is defined here; false, with
    // the description, stops the load.
    virtual bool connectionOpened(QString* error) { return true; }
    // Save: the window's checks before the write (and values it fills in);
    // false stops Save, which then stores nothing and keeps the mode.
    virtual bool beforeSave() { return true; }
    // The checks a changed row must pass before leaving it stores it (a move,
    // Add, Delete not answered Yes, a find or pick, the window's activation,
    // a grid over the window's rows): false, with its message shown, keeps
    // the window on the row with what was typed, and nothing is written. By
    // default the whole of beforeSave. A window whose beforeSave does more
    // than check (starts a row, takes in what only its Save takes, depends on
    // which Save was pressed) keeps its checks here and runs them from
    // beforeSave.
    virtual bool rowChecks() { return beforeSave(); }
    // Save stored the row and the window is back in browse mode; added: the
    // row was a new one.
    virtual void afterSave(bool added) {}
    // Save was refused with this description (the database's, or the
    // binding's for a typed value that does not convert): the message the
    // variant's saveFailure names.
    virtual void saveRefused(const QString& description);
    // A move button or move key, before anything moves: the window's own
    // step (clear a strip, store a grid row); false stops the move.
    virtual bool beforeMove() { return true; }
    // A move button or move key moved: the window's display steps for the
    // row now current. Not run when the move failed.
    virtual void afterMove() {}
    // Which move the last move button or key made (afterMove may differ by it).
    enum class Move { First, Previous, Next, Last };
    Move lastMove() const { return m_lastMove; }
    // Add, before anything else: the window's own step (drop what was typed
    // and not computed); false stops Add, which then starts nothing.
    virtual bool beforeAdd() { return true; }
    // Add started a new row: the window is adding and the boxes are empty.
    // Not run when Add did not start.
    virtual void afterAdd() {}
    // Edit switched the window to editing.
    virtual void afterEdit() {}
    // Cancel is done: browse mode, the typed values dropped, the row to
    // return to current. Also run when a refused delete goes back as Cancel.
    virtual void afterCancel() {}
    // Delete, before its question: the window's own step; false stops Delete,
    // which then asks and deletes nothing (afterDelete does not run).
    virtual bool beforeDelete() { return true; }
    // Delete is done, whatever happened: deleted is true when the row shown
    // went (a new row not yet stored is dropped); false when the question was
    // not answered Yes (or OK), the database refused (that was shown), or
    // there was no row.
    virtual void afterDelete(bool deleted) {}
    // Refresh is done (a failure to read was shown). Not run by Reload (the
    // window is a new one) nor by Nothing.
    virtual void afterRefresh() {}
    // Status after a move: "Record: " and the position.
    virtual void showPosition();
    // The rows adoPrimaryRS holds get the window's leave check and status:
    // those read at load, and those a window opens in their place (a search
    // that reads other rows into a new recordset).
    void watchRows();
    void setStatus(const QString& text);

    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

    // Runs a move of adoPrimaryRS: first the row being left is written
    // (leaveRecord), then the move; a failure of either ends the move and
    // is reported (the move's own not with variant.silentMoves).
    bool runMove(const std::function<bool()>& move);
    // Writes the row shown before the window leaves it (bind::leaveRow): a
    // changed row only when it passes rowChecks, and without what is stored
    // only by Save. False when it was refused (said) or the write failed
    // (reported); the window stays on the row with what was typed.
    bool leaveRecord();
    // A bound box whose typed value is stored only by Save: leaving the row
    // drops it instead.
    void storedOnlyBySave(QWidget* box);
    // Before a move the window allows while adding or editing (a find, a
    // pick from a list): a pending add or edit is saved first, with the
    // window's checks, and the move may go on only when that worked; in
    // browse mode the row being left is written. False stops the move.
    bool readyToLeaveRecord();
    // The same for the move buttons, between beforeMove and afterMove.
    bool runButtonMove(const std::function<bool()>& move);
    // Runs before the key map looks at a key.
    virtual void beforeKeyMap() {}
    // The key map; true when it acted. A key it acted on still goes on to the
    // focused control, unless that is (in) a data grid of the window, which
    // would move as well. A window may map further keys.
    virtual bool keyMap(int key, Qt::KeyboardModifiers mods);
    // Delete's end in the variant with delete back to the first record.
    void backToFirst();
    // Delete after its question: the current row, or what a refusal shows;
    // true when a stored row was removed.
    bool deleteCurrent();
    void deleteRefusedShown();
    // Places the strips at the bottom, full width (on every resize); a window
    // with its strips elsewhere overrides it.
    virtual void layoutStrips();
    // With a single-row guard: whether Add must be refused (the guard box
    // shows a value), and the refusal's message.
    bool guardRefuses();
    void showGuardMessage();

private:
    void buildStrips();
    // Whether the row being left may be stored: rowChecks when it holds a
    // change, then what only Save stores is dropped.
    bool rowMayBeLeft();
    QList<QPointer<QWidget>> m_savedOnlyBySave;
    QString m_query;
    int m_fieldsTop = 120;
    int m_nextRow = 0;
    std::unique_ptr<bind::Binder> m_binder;
    bool m_moving = false;
    Move m_lastMove = Move::First;
};

} // namespace vh::patterns
