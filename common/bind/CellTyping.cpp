#include "common/bind/CellTyping.h"

#include "common/bind/DataGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QTimer>

namespace vh::bind {

namespace {

const char kDropsTyping[] = "dropsTyping";

// Whether a press on the widget goes to a button marked as dropping what
// was typed.
bool dropsTyping(QWidget* pressed)
{
    for (QWidget* w = pressed; w; w = w->parentWidget()) {
        if (w->property(kDropsTyping).toBool())
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

// The window a widget stands in: its own top-level window, or its window
// inside the main window's area.
QWidget* standsIn(QWidget* w)
{
    while (w && !w->isWindow() && !qobject_cast<QMdiSubWindow*>(w))
        w = w->parentWidget();
    return w;
}

} // namespace

CellTyping::CellTyping(DataGrid* grid) : QStyledItemDelegate(grid), m_grid(grid)
{
    connect(grid->recordsetModel(), &RecordsetModel::writeFailed, this, [this] { m_refused = true; });
}

QWidget* CellTyping::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    m_editor = editor;
    return editor;
}

QWidget* CellTyping::openEditor() const
{
    return m_grid->isEditingCell() && m_editor && m_editor->isVisible() ? m_editor.data() : nullptr;
}

bool CellTyping::write(EndEditHint then)
{
    QWidget* editor = openEditor();
    if (!editor || m_writing)
        return true;
    m_writing = true;
    m_refused = false;
    emit commitData(editor);
    m_writing = false;
    if (m_refused) {
        editor->setFocus();
        return false;
    }
    emit closeEditor(editor, then);
    return true;
}

void CellTyping::drop()
{
    m_holdClick = false;
    if (QWidget* editor = openEditor())
        emit closeEditor(editor, NoHint);
}

void CellTyping::markDropsTyping(QWidget* button, bool drops)
{
    if (button)
        button->setProperty(kDropsTyping, drops);
}

bool CellTyping::eventFilter(QObject* object, QEvent* event)
{
    if (object == m_editor) {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (endedByKey(static_cast<QKeyEvent*>(event)->key()))
                return true;
            break;
        case QEvent::FocusOut:
            if (focusLost(static_cast<QFocusEvent*>(event)->reason()))
                return true;
            break;
        default: break;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

bool CellTyping::endedByKey(int key)
{
    EndEditHint then = NoHint;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: then = SubmitModelCache; break;
    case Qt::Key_Tab: then = EditNextItem; break;
    case Qt::Key_Backtab: then = EditPreviousItem; break;
    default: return false;
    }
    write(then);
    return true;
}

bool CellTyping::focusLost(Qt::FocusReason reason)
{
    // A refusal being said takes the focus for its message.
    if (m_writing)
        return true;
    QWidget* own = standsIn(m_grid);
    QWidget* to = QApplication::focusWidget();
    // Its window inside the main window stopped being the active one: kept.
    auto* sub = qobject_cast<QMdiSubWindow*>(own);
    if (sub && (to ? to != sub && !sub->isAncestorOf(to) : !(sub->windowState() & Qt::WindowActive)))
        return true;
    // Its own window made inactive, by whatever took the activation: kept.
    if (own && own->isWindow() && reason == Qt::ActiveWindowFocusReason && !own->isActiveWindow())
        return true;
    if (reason != Qt::MouseFocusReason)
        return false;
    // A click in the grid: written here; refused, the click clicks nothing.
    if (to == m_grid || to == m_grid->viewport()) {
        if (!write())
            m_holdClick = true;
        return true;
    }
    // A click elsewhere in its window: the press decides.
    if (to && (to->isAncestorOf(m_grid) || (own && own->isAncestorOf(to) && !m_grid->isAncestorOf(to)))) {
        awaitPress(own);
        return true;
    }
    return false;
}

void CellTyping::awaitPress(QWidget* window)
{
    stopAwaiting();
    m_pressAwaited = true;
    if (window)
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            if (!m_grid->isAncestorOf(b))
                m_awaiting << connect(b, &QAbstractButton::pressed, this, [this, b] { judgePress(b); });
    // No button told of the press: the cell is written.
    QTimer::singleShot(0, this, [this] {
        if (!m_pressAwaited)
            return;
        stopAwaiting();
        write();
    });
}

void CellTyping::judgePress(QAbstractButton* pressed)
{
    stopAwaiting();
    if (dropsTyping(pressed))
        drop();
    else if (!write())
        pressed->setDown(false); // its release clicks nothing
}

void CellTyping::stopAwaiting()
{
    m_pressAwaited = false;
    for (const QMetaObject::Connection& c : std::as_const(m_awaiting))
        disconnect(c);
    m_awaiting.clear();
}

} // namespace vh::bind
