#pragma once
#include "common/data/Connection.h"
#include "common/data/RowStore.h"
#include "common/data/Value.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vh::data {

// A saved position in a recordset. It stays valid while its row exists, across
// adds and deletes of other rows; a requery makes every bookmark invalid.
using Bookmark = qint64;
inline constexpr Bookmark kNoBookmark = 0;

enum class CursorMode {
    Static,      // every row read at open into the recordset; moves work on that copy
    ForwardOnly, // read-only lists and reports: moves forward only (and back to the first
                 // row), recordCount() is -1; rows are read at open so no lock is held
};

// Where find starts looking.
enum class FindFrom { First, Current, Next };

// The state of a row's changes that are not yet stored.
enum class EditState { None, Edited, New };

// Rows of a query, read into the client at open, with a current row, moves,
// bookmarks, finds, edits stored by update/updateBatch with an optimistic check,
// and child recordsets that follow the current row.
//
// Writes: a column that comes straight from a table is writable; computed columns
// ([Quantity]*[Price] AS Totals), autonumbers and every column of a grouped or
// distinct query are read-only. Values are converted and checked by the column's
// kind on setValue. update()/updateBatch() write only if the stored row still
// holds what was read; otherwise nothing is written and they fail. Each row
// written runs its table's store rules (StoreRules.h) in the same transaction,
// and is then read back, so the derived figures the rules store show at once.
//
// Every method that can fail returns false and leaves a description a person can
// read in lastError(). Signals: currentChanged() after every change of the current
// row (moves, requery, add, delete, cancel); rowsChanged() after rows were added,
// removed or re-read; rowChanged(row) after one row's values changed;
// rowsWritten() after rows were stored or deleted through the recordset, once
// per update, updateBatch or del that wrote something.
class Recordset : public QObject {
    Q_OBJECT
public:
    explicit Recordset(QObject* parent = nullptr);
    ~Recordset() override;

    // Declares the kind of a computed column (for example "Totals" as Currency)
    // before open; plain columns take the kind their table declares. Child
    // recordsets added later take these declarations too.
    void declareKind(const QString& column, ColumnKind kind);

    // Sees each row as it is read, by open and requery: its cells in the
    // order of the columns (a text's bytes last only for the call). For work
    // out of every row done while the row is at hand, not in a second walk
    // over the rows; an empty function stops it.
    using ReadWatch = std::function<void(const StoredCell* cells)>;
    void setReadWatch(ReadWatch watch) { m_readWatch = std::move(watch); }

    // Runs the query with bound parameters and reads its rows. The first row is current.
    // The connection must outlive the recordset.
    bool open(Connection& connection, const QString& sql, const QVariantList& params = {},
              CursorMode mode = CursorMode::Static);
    void close();
    bool isOpen() const { return m_open; }
    CursorMode mode() const { return m_mode; }
    Connection* connection() const { return m_conn; }
    QString sql() const { return m_sql; }

    // Re-runs the query (with new parameters if given), discarding every row and
    // pending change; the first row becomes current.
    bool requery();
    bool requery(const QVariantList& params);
    // Re-runs the query as requery() does, then makes current again the row
    // that was current, found by its key (its own number in the query's first
    // table), wherever the rows read now put it. The first row when there was
    // no current row, it was new and not stored, or it is gone.
    bool requeryStayingOnRecord();
    // True when reading the rows again would give the same rows: no row of the
    // database has been written since they were read (by this connection or any
    // other) and none has pending changes here.
    bool unchangedSinceRead() const;

    // Columns.
    int columnCount() const { return int(m_cols.size()); }
    QString columnName(int column) const;
    QStringList columnNames() const;
    // -1 when there is none; names ignore case. Each name asked for is looked up once
    // per query and then remembered, so reading a value by name row after row costs
    // one hash lookup.
    int columnIndex(const QString& name) const;
    ColumnKind columnKind(int column) const;
    int columnSize(int column) const;            // text size, 0 when not limited
    bool isReadOnly(int column) const;           // computed, autonumber or not writable
    // Whether the columns the database numbers (autonumbers) count as
    // read-only, as they do unless a window says otherwise. Not read-only, a
    // grid lets the person type over such a cell; the typed value is still
    // refused (setValue) with the description of a field the database
    // numbers, and the stored number stays. Kept through requeries.
    void setAutoNumbersReadOnly(bool on) { m_autoNumbersReadOnly = on; }
    bool isComputed(int column) const;           // an expression, not a table column
    QString baseTable(int column) const;         // the table the column comes from, if any
    QString baseColumn(int column) const;

    // Position.
    bool bof() const;
    bool eof() const;
    bool hasCurrent() const;                      // not BOF/EOF and the row not deleted
    int recordCount() const;                      // -1 for forward-only
    int currentIndex() const;                     // 0-based; -1 without a current row
    int absolutePosition() const;                 // 1-based; 0 without a current row
    bool setAbsolutePosition(int position);       // 1-based
    bool moveTo(int index);                       // 0-based
    bool moveFirst();
    bool moveLast();
    bool moveNext();
    bool movePrevious();
    bool move(int offset);                        // move(0) re-shows the current row

    Bookmark bookmark() const;                    // kNoBookmark without a current row
    Bookmark bookmarkAt(int index) const;
    bool isValidBookmark(Bookmark b) const;
    bool moveToBookmark(Bookmark b);
    int indexOfBookmark(Bookmark b) const;        // -1 when the row is gone

    // Moves to the first row (from the start, the current row or the one after it)
    // whose column contains text, ignoring case. Every character of text is plain:
    // * % _ [ and apostrophes match themselves. Returns false and stays put when no
    // row matches (lastError() stays empty), or when the column does not exist.
    bool find(const QString& column, const QString& text, FindFrom from = FindFrom::First);

    // Values of the current row, or of row index (0-based) for grids.
    QVariant value(int column) const;
    QVariant value(const QString& column) const;
    QVariant valueAt(int index, int column) const;
    // The current row's own number in the first table of the query (its rowid,
    // the key of a table without a key column); 0 without a current row or for
    // a new row not yet stored.
    qint64 rowId() const;
    // The cell of row index as the database stored it when the rows were read (or
    // last stored), before pending changes; a Null cell for a new row. Its text
    // points into the recordset and stays valid until the rows change.
    StoredCell storedAt(int index, int column) const;
    // The cells of row index for the columns asked for (ascending, each one of the
    // recordset's), as storedAt gives them, in one pass over the row.
    void storedCellsAt(int index, const std::vector<int>& columns, StoredCell* cells) const;

    bool isNull(const QString& column) const { return value(column).isNull(); }

    // Writes a value into the current row (or row index), checked and converted by the
    // column's kind; stored by update()/updateBatch().
    bool setValue(int column, const QVariant& value);
    bool setValue(const QString& column, const QVariant& value);
    bool setValueAt(int index, int column, const QVariant& value);
    // The value setValue would write into column for in, converted and checked
    // as it would be, without writing it; false with *error when it would be
    // refused.
    bool convertForColumn(int column, const QVariant& in, QVariant* out, QString* error = nullptr) const;

    // Editing.
    EditState editState() const;                  // of the current row
    EditState editStateAt(int index) const;
    bool hasPendingChanges() const { return m_pending > 0; }
    int pendingCount() const { return m_pending; }
    // Appends a new empty row and makes it current (child rows get their parent's key).
    bool addNew();
    // Stores the current row's pending changes (insert or update) now.
    bool update();
    // Stores every pending row in one transaction; on failure nothing is stored and
    // every row keeps its pending changes. New rows get their autonumbers.
    bool updateBatch();
    // Drops the current row's pending changes; a new row is removed and the row that
    // was current before addNew becomes current again (or the first row).
    bool cancelUpdate();
    // Drops every pending change and new row.
    bool cancelBatch();
    // Deletes the current row from the database at once. The position stays where the
    // row was: moveNext goes to the row after it, movePrevious to the row before it.
    bool del();
    // Reads the current row again as the database now stores it (another window may
    // have changed it since the rows were read), so that it shows, and a later write is
    // checked against, what is stored. Only a row without pending changes; false with a
    // description otherwise, or when the row is gone (it then stays as read).
    bool resync();

    // Parent-child rows: a child recordset over childSql whose childColumn equals this
    // recordset's parentColumn on the current row. It follows every move and is
    // refreshed on requery; its new rows get the parent's value. Kinds declared on this
    // recordset apply to the child's columns of the same names. Owned by this recordset.
    Recordset* addChild(const QString& name, const QString& childSql, const QString& parentColumn,
                        const QString& childColumn);
    Recordset* child(const QString& name) const;
    std::vector<Recordset*> children() const;
    Recordset* parentRecordset() const { return m_parentRs; }

    QString lastError() const { return m_error; }

signals:
    void currentChanged();
    void rowsChanged();
    void rowChanged(int index);
    void rowsWritten();

private:
    friend class Connection;
    // The connection closed or went away: drop the statement and every row.
    void connectionClosed();
    void setConnection(Connection* c);

    struct Column {
        QString name;
        ColumnKind kind = ColumnKind::Unknown;
        int size = 0;
        int table = -1; // index into m_tables, -1 when computed or not writable
        QString baseTable;
        QString baseColumn;
        bool computed = false;
        bool readOnly = false;
        bool autoNumber = false;
    };
    struct BaseTable {
        QString name;
        int rowidSlot = -1; // index in Row::values of its hidden rowid
        QString autoColumn; // its INTEGER PRIMARY KEY column, if any
    };
    struct Row;
    struct Edit;
    struct OwnedCell;
    using CellRow = std::vector<OwnedCell>;

    bool fail(const QString& message);
    // Clears the last error; false, saying so, when the recordset is not open.
    bool requireOpen();
    // False, saying so, when the list can only move forward (a move back, a find).
    bool requireScrollable();
    bool prepareAndRead(const QVariantList& params);
    bool analyse(const QString& sql);
    bool readAll();
    bool readOne(Row& row);
    void clearRows();
    QVariant cellValue(const Row& row, int slot) const;
    std::vector<QVariant> decodeRow(const Row& row) const;
    // A row's pending changes (nullptr when it has none) and its edit state.
    Edit* editOf(const Row& row) const;
    EditState stateOf(const Row& row) const;
    // Gives the row a fresh, empty entry of pending changes; dropEdit takes it away.
    Edit& startEdit(Row& row);
    void dropEdit(Row& row);
    // A row's cells as read (or last stored), copied out of the store.
    CellRow ownedCells(const Row& r) const;
    bool writeRow(int index, QHash<int, CellRow>* fill);
    bool insertRow(Row& row, QHash<int, CellRow>* fill, int index);
    bool updateRowTable(Row& row, int tableIndex);
    bool rereadRow(int tableIndex, qint64 rowid, CellRow* cells);
    // Runs the table's store rules (StoreRules.h) on the row just written.
    bool applyRules(int tableIndex, qint64 rowid, const QStringList* changed = nullptr);
    // Judges the row about to be written into table t by the table's row
    // rules (RowRules.h) before the statement runs; rowid 0 for a row added.
    bool rowRulesPass(const Row& row, int tableIndex, qint64 rowid, const QStringList& changed);
    QStringList changedColumns(const Row& row, int tableIndex) const;
    // The row as stored now, read and converted as the first read did, still holds
    // the values the edit started from.
    bool storedAsRead(const Row& row, int tableIndex);
    bool storePending(const std::vector<int>& indexes);
    void commitRow(int index, const CellRow* stored = nullptr);
    void emitCurrent();
    void refreshChildren();
    void reloadAsChild();
    bool requireCurrent(const char* what);
    bool requireWritable();

    Connection* m_conn = nullptr;
    QString m_sql;
    QString m_execSql; // with the hidden rowid columns
    QVariantList m_params;
    CursorMode m_mode = CursorMode::Static;
    bool m_open = false;
    sqlite3_stmt* m_stmt = nullptr;
    int m_hidden = 0; // hidden rowid columns at the start of the statement's columns
    bool m_updatable = false;
    bool m_autoNumbersReadOnly = true;

    Connection::ChangeStamp m_readStamp; // where the database stood when the rows were read
    std::vector<Column> m_cols;
    // Names asked of columnIndex, as they were asked, with their index (or -1).
    mutable QHash<QString, int> m_indexByName;
    std::vector<BaseTable> m_tables;
    QHash<QString, ColumnKind> m_declared;

    // Rows stay in the order of their bookmarks (read order, new rows last), so a
    // bookmark is found by a binary search.
    std::vector<Row> m_rows;
    std::unordered_map<Bookmark, std::unique_ptr<Edit>> m_edits; // rows with pending changes
    RowStore m_store;
    std::vector<StoredCell> m_scratch; // one row on its way from the statement into the store
    ReadWatch m_readWatch;
    int m_pos = -1;            // -1: BOF; m_rows.size(): EOF
    bool m_onDeleted = false;  // the current row was deleted; m_pos is the row after it
    qint64 m_nextBookmark = 1;
    int m_pending = 0;
    Bookmark m_beforeAdd = kNoBookmark;
    QString m_error;

    // Children and parent link.
    struct ChildLink {
        QString name;
        Recordset* rs;
        int parentColumn;
    };
    std::vector<ChildLink> m_children;
    Recordset* m_parentRs = nullptr;
    int m_parentColumn = -1;
    int m_childColumn = -1;
    QVariant m_parentValue;
};

} // namespace vh::data
