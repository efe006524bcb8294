#pragma once
#include <QList>
#include <QPointer>
#include <QStyledItemDelegate>

#include <utility>

class QAbstractButton;

namespace vh::bind {

class DataGrid;

// The data grid's delegate: it draws and opens a cell as Qt's own does, and
// decides what becomes of the text typed into an open cell -- written into
// its row, kept open, refused or dropped.
//
// Written, the cell closes; refused (the row's column will not take the
// text), the refusal is said once and the cell stays open with what was
// typed and the focus: nothing moves, nothing else happens.
//
// - Enter and Tab (Shift+Tab) write the cell; written, Tab goes on to the
//   next (previous) cell. Escape drops it, as Qt's delegate does.
// - The grid's own moves (the arrows up and down, Page Up and Down,
//   Ctrl+Home and Ctrl+End) and a click on another of its rows write it
//   first; a click in the grid that found the cell refused clicks nothing.
// - Whoever leaves the row (the window's move buttons and keys, Add, a find,
//   a pick, Delete not answered Yes) writes it first, through the grid's
//   typing writer (bind::setTypingWriter), and so does every record window's
//   Save, by button or key, before its checks (bind::writeTyping), also for
//   a grid over the rows that follow the record's (a customer's orders).
//   Refused, that action stops there, with the one message.
// - A click elsewhere in the grid's own window that takes the focus from the
//   cell -- on a button that takes no focus (the record windows' buttons:
//   the click gives the focus to the window), on the window's background, or
//   on a control that takes the focus (Find, Clear) -- is judged by what it
//   presses. A button whose action drops what was typed (markDropsTyping:
//   the record windows' Cancel, Refresh and Close, and Delete where it asks
//   nothing; the focusable Close and Refresh of the payroll history,
//   receivables, orders and order search windows) closes the cell
//   unwritten, without a word, and goes on to act, as its key does: a
//   Delete that asks nothing deletes the row with the cell typed in it. Any
//   other press writes the cell first (a Delete that asks, too, before its
//   question); refused, the button is let go unclicked and does nothing. A
//   press on no button (the background, a box) writes the cell once the
//   press is handled; refused, the cell takes the focus back. (In a window
//   of its own a button that takes no focus leaves the focus in the cell:
//   its action alone writes or drops it, as above.)
// - A binder's discard() (Cancel, Refresh) drops the open cell of a grid
//   over the same rows (bind::dropTyping); Close drops it with the window.
// - A grid whose window inside the main window stops being the active one
//   (the side bar shows another area), or whose own window beside the main
//   window is made inactive (a click in the main window), keeps the cell
//   open, unwritten: closed with its window it goes as on Close, kept it is
//   there on return.
// - Any other loss of the focus (a control the program focuses) writes the
//   cell and closes it, as Qt's delegate does.
class CellTyping : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CellTyping(DataGrid* grid);

    // The cell editor open in the grid, if any.
    QWidget* openEditor() const;
    // Writes the open cell into its row and closes it with the hint (a Tab
    // goes on to the next cell): true when written or nothing is typed;
    // refused, false, said, and the cell stays open with the focus.
    bool write(EndEditHint then = NoHint);
    // Closes the open cell without writing it.
    void drop();
    // Whether the grid's press now under way found the cell refused (it then
    // clicks nothing); asked once.
    bool takeHeldClick() { return std::exchange(m_holdClick, false); }

    // See DataGrid::markDropsTyping.
    static void markDropsTyping(QWidget* button, bool drops);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // The editor lost the focus for the reason given: true when the cell is
    // dealt with here (kept open or written), false to let Qt's delegate
    // write and close it.
    bool focusLost(Qt::FocusReason reason);
    // Enter and Tab end the typing: written, and closed unless refused.
    bool endedByKey(int key);
    // A click in the grid's window took the focus from the cell: the press
    // under way is judged when a button of the window tells of it, else
    // (the window's background, a box) once it has been handled.
    void awaitPress(QWidget* window);
    void judgePress(QAbstractButton* pressed);
    void stopAwaiting();

    DataGrid* m_grid;
    mutable QPointer<QWidget> m_editor;
    bool m_writing = false;
    bool m_refused = false;   // the cell last written was refused
    bool m_holdClick = false; // the press that took the focus found it refused
    QList<QMetaObject::Connection> m_awaiting; // the window's buttons, while a press is judged
    bool m_pressAwaited = false;
};

} // namespace vh::bind
