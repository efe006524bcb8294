// The record window's key map: the keys that move the record or close the
// window, and where a key the map acted on goes no further.
#include "common/patterns/RecordForm.h"

#include "common/bind/DataGrid.h"
#include "common/bind/MemoBox.h"
#include "common/procs/ModifierKeys.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>

namespace vh::patterns {
namespace {

// Keys that move the caret inside a multi-line box; in a single-line box the
// key map moves the record with them.
bool movesTheCaret(const QWidget* focus, int key)
{
    if (!qobject_cast<const bind::MemoBox*>(focus))
        return false;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: return false;
    }
}

// Whether the focused control is a data grid of the window, or the cell being
// typed in one.
bool inDataGrid(const QWidget* focus, const QWidget* window)
{
    for (const QWidget* w = focus; w && w != window; w = w->parentWidget())
        if (qobject_cast<const bind::DataGrid*>(w))
            return true;
    return false;
}

// Whether the focused control is a combo of the window with its list closed
// (an open list is a window of its own and takes the keys before the map).
bool inClosedCombo(const QWidget* focus, const QWidget* window)
{
    for (const QWidget* w = focus; w && w != window; w = w->parentWidget())
        if (const auto* combo = qobject_cast<const QComboBox*>(w))
            return !combo->view() || !combo->view()->isVisible();
    return false;
}

} // namespace

bool RecordForm::keyMap(int key, Qt::KeyboardModifiers mods)
{
    if (IsEditing || IsAdding)
        return false;
    const bool toAnEnd = ctrlAlone(mods);
    switch (key) {
    case Qt::Key_Escape: closeWindow(); return true;
    case Qt::Key_End: moveLast(); return true;
    case Qt::Key_Home: moveFirst(); return true;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        toAnEnd ? moveFirst() : movePrevious();
        return true;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        toAnEnd ? moveLast() : moveNext();
        return true;
    default: return false;
    }
}

bool RecordForm::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() != QEvent::KeyPress || !watched->isWidgetType() || isUnloading())
        return Form::eventFilter(watched, e);
    auto* w = static_cast<QWidget*>(watched);
    if (w != this && !isAncestorOf(w))
        return false;
    // A key reaches the focused control first and then climbs to its
    // parents; the map acts once, on its first delivery.
    QWidget* focus = focusWidget();
    const bool focusInside = focus && (focus == this || isAncestorOf(focus)) && focus->isVisible();
    const QWidget* first = focusInside ? focus : this;
    if (w != first)
        return false;
    if (!variant.keyPreview && first != this)
        return false; // without key preview the window sees keys only when no control has the focus
    auto* ke = static_cast<QKeyEvent*>(e);
    if (movesTheCaret(w, ke->key()))
        return false;
    const QPointer<QWidget> target(w);
    switch (ke->key()) {
    case Qt::Key_Escape:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        if (!IsEditing && !IsAdding)
            beforeKeyMap();
        break;
    default: break;
    }
    const bool acted = keyMap(ke->key(), ke->modifiers());
    if (acted && (!target || isUnloading()))
        return true; // the window has gone with its controls
    // One key, one move: a focused grid never takes the key as well. Over the
    // window's own rows it would move them a second time; over other rows
    // (the record's child rows, a list to pick from) it would move on from
    // where the record's move left it. A closed combo neither: it would step
    // to another entry, taken as a pick into the row the map just reached.
    if (acted && (inDataGrid(w, this) || inClosedCombo(w, this)))
        return true;
    return false; // the key still reaches the control
}

} // namespace vh::patterns
