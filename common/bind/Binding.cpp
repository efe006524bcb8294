/*
 * Carries values between form controls and the current row of a recordset, and runs the steps that
 * come before a row is left. Signals of the recordset lead to show(), which fills a control and
 * clears its flags; signals of the controls set those flags again, and commit() writes the dirty
 * ones into the row. leaveRow() joins this with the typing writers, the leave checks, the child
 * rows and the row's own update, and stops at the first step that fails. Binders, checks and
 * writers are found through static lists without locks, so all of this belongs on one thread.
 */
#include "common/bind/Binding.h"

#include "common/bind/MemoBox.h"
#include "common/forms/AccessibleNames.h"
#include "common/text/KeyDisplay.h"
#include "common/text/Text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QSet>
#include <QLineEdit>

#include <algorithm>

namespace vh::bind {
namespace {
// Every live binder, so that a move from anywhere can have their typed text written.
QList<Binder*>& allBinders()
{
    static QList<Binder*> list;
    return list;
}

// The owners' checks of the rows being left, by recordset.
QHash<const data::Recordset*, std::function<bool()>>& leaveChecks()
{
    // Keyed by address: setLeaveCheck() removes the entry when the recordset is destroyed, so a
    // later recordset at the same address does not inherit its check.
    static QHash<const data::Recordset*, std::function<bool()>> checks;
    return checks;
}

// Text typed outside the bound controls: its holder's writer and dropper.
struct TypingHolder {
    // Not empty in a stored holder, as setTypingWriter() removes the holder when given no writer;
    // drop may be empty and is tested before it is called.
    std::function<bool(data::Recordset*)> write;
    std::function<void(data::Recordset*)> drop;
};

// The holders of text typed outside the bound controls.
QHash<const QObject*, TypingHolder>& typingHolders()
{
    static QHash<const QObject*, TypingHolder> holders;
    return holders;
}

// Has the text typed for rs's current row outside the bound controls written
// before the row is left; with no current row there is no row to leave.
bool typingWritten(data::Recordset* rs) { return !rs->hasCurrent() || writeTyping(rs); }

// Forgets the text typed for rs's rows outside the bound controls.
void typingDropped(data::Recordset* rs)
{
    // values() gives a list of its own, so a dropper that adds or removes a holder does not
    // disturb the loop.
    const auto holders = typingHolders().values();
    for (const auto& holder : holders)
        if (holder.drop)
            holder.drop(rs);
}

// Whether the owner's check of rs lets its current row be left. A check that
// leaves a row of rs itself is not asked again meanwhile.
bool leaveCheckPasses(data::Recordset* rs)
{
    // Kept per recordset: while the check of one recordset runs, the check of another, such as its
    // child, is still asked.
    static QSet<const data::Recordset*> running;
    const auto it = leaveChecks().constFind(rs);
    if (it == leaveChecks().constEnd() || running.contains(rs) || !rs->hasCurrent())
        return true;
    // A copy, because the check may itself call setLeaveCheck(), which would change the hash and
    // destroy the function while it runs.
    const std::function<bool()> check = *it;
    running.insert(rs);
    const bool passes = check();
    running.remove(rs);
    return passes;
}
} // namespace

Binder::Binder(QObject* parent) : QObject(parent) { allBinders().append(this); }

Binder::~Binder() { allBinders().removeAll(this); }

void Binder::setRecordset(data::Recordset* rs)
{
    // Without this, a move in the recordset followed before would still refresh the controls.
    for (const auto& c : m_rsConnections)
        disconnect(c);
    m_rsConnections.clear();
    m_rs = rs;
    if (rs) {
        m_rsConnections << connect(rs, &data::Recordset::currentChanged, this, [this] { refresh(); });
        // The column positions are looked up again before anything is shown, as refresh() reads
        // values by position and the old ones may no longer fit.
        m_rsConnections << connect(rs, &data::Recordset::rowsChanged, this, [this] {
            resolveColumns();
            refresh();
        });
        m_rsConnections << connect(rs, &data::Recordset::rowChanged, this, [this](int index) {
            // Values of the shown row changed (a grid cell, an autonumber filled
            // in): show them, but keep what is typed and not yet written.
            if (m_showing || !m_rs || index != m_rs->currentIndex())
                return;
            for (auto& item : m_items)
                if (!item.dirty)
                    show(item);
        });
    }
    resolveColumns();
    refresh();
}

void Binder::add(QWidget* control, Kind kind, const QString& column, const QString& format)
{
    // Binding a control a second time replaces its first binding; otherwise it would have two
    // items and each signal would be handled twice.
    unbind(control);
    // What names the control for a screen reader when no caption does.
    control->setProperty(kBoundColumnProperty, column);
    Item item{control, kind, column, format};
    m_items.append(item);
    Item& it = m_items.last();
    it.columnIndex = m_rs ? m_rs->columnIndex(column) : -1;
    // The handler looks the item up by its control instead of keeping a reference to it, as items
    // move when the list grows or one is removed.
    auto markDirty = [this, control] {
        if (m_showing)
            return;
        for (auto& i : m_items)
            if (i.control == control)
                i.dirty = true;
    };
    // Only the person's own changes are edits: the signals below are not
    // sent for what the program sets.
    auto markEdited = [this, control] { this->markEdited(control); };
    switch (kind) {
    case Kind::Text:
        connect(static_cast<QLineEdit*>(control), &QLineEdit::textChanged, this, markDirty);
        connect(static_cast<QLineEdit*>(control), &QLineEdit::textEdited, this, markEdited);
        break;
    case Kind::Memo:
        connect(static_cast<MemoBox*>(control), &QPlainTextEdit::textChanged, this, markDirty);
        connect(static_cast<MemoBox*>(control), &MemoBox::edited, this, markEdited);
        break;
    case Kind::Check:
        connect(static_cast<QCheckBox*>(control), &QCheckBox::stateChanged, this, markDirty);
        connect(static_cast<QCheckBox*>(control), &QCheckBox::clicked, this, markEdited);
        break;
    case Kind::Combo: {
        auto* combo = static_cast<QComboBox*>(control);
        connect(combo, &QComboBox::currentTextChanged, this, markDirty);
        connect(combo, &QComboBox::editTextChanged, this, markDirty);
        // activated is also sent when the entry already shown is picked again. The item is then
        // marked edited, but holdsChanges() still compares the values and does not count it.
        connect(combo, &QComboBox::activated, this, markEdited);
        // The line edit exists only while the combo is editable, so a combo must be made editable
        // before it is bound for its typing to count as the person's.
        if (combo->lineEdit())
            connect(combo->lineEdit(), &QLineEdit::textEdited, this, markEdited);
        break;
    }
    }
    // The guarded pointer can already be null when destroyed is sent, so null entries are removed
    // along with a matching one.
    connect(control, &QObject::destroyed, this, [this, control] {
        m_items.removeIf([control](const Item& i) { return i.control.isNull() || i.control == control; });
    });
    show(it);
}

// These four overloads are the callers of add(), and each pairs a control type with its Kind. The
// static_casts chosen by kind rely on that pairing.
void Binder::bind(QLineEdit* box, const QString& column, const QString& format) { add(box, Kind::Text, column, format); }
void Binder::bind(MemoBox* box, const QString& column) { add(box, Kind::Memo, column, QString()); }
void Binder::bind(QCheckBox* box, const QString& column) { add(box, Kind::Check, column, QString()); }
void Binder::bind(QComboBox* box, const QString& column) { add(box, Kind::Combo, column, QString()); }

void Binder::unbind(QWidget* control)
{
    for (const auto& i : m_items) {
        if (i.control != control)
            continue;
        // Cuts every connection from the control to this binder, the one for destroyed included. A
        // combo's line edit is a sender of its own and is disconnected separately.
        disconnect(control, nullptr, this, nullptr);
        if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
            disconnect(combo->lineEdit(), nullptr, this, nullptr);
    }
    m_items.removeIf([control](const Item& i) { return i.control == control; });
}

void Binder::resolveColumns()
{
    for (auto& item : m_items)
        item.columnIndex = m_rs ? m_rs->columnIndex(item.column) : -1;
}

// An invalid value stands for no recordset, an unknown column or no current row; show() turns it
// into a blank box or an unticked check box.
QVariant Binder::valueOf(const Item& item) const
{
    if (!m_rs || item.columnIndex < 0 || !m_rs->hasCurrent())
        return QVariant();
    return m_rs->value(item.columnIndex);
}

void Binder::show(Item& item)
{
    if (!item.control)
        return;
    // The earlier state is put back at the end instead of false, so that a show() inside a
    // commit() does not end the commit's own protection.
    const bool was = m_showing;
    m_showing = true;
    const QVariant v = valueOf(item);
    switch (item.kind) {
    case Kind::Text: {
        auto* box = static_cast<QLineEdit*>(item.control.data());
        const QString t = text::format(v, item.format);
        // Setting equal text again would still move the cursor and clear the selection and the
        // undo history.
        if (box->text() != t) {
            box->setText(t);
            // A value longer than the box shows its beginning.
            box->setCursorPosition(0);
        }
        break;
    }
    case Kind::Memo: {
        auto* box = static_cast<MemoBox*>(item.control.data());
        const QString t = text::format(v, QString());
        if (box->text() != t)
            box->setText(t);
        break;
    }
    case Kind::Check:
        static_cast<QCheckBox*>(item.control.data())->setChecked(!v.isNull() && v.toBool());
        break;
    case Kind::Combo: {
        auto* combo = static_cast<QComboBox*>(item.control.data());
        const QString t = text::format(v, QString());
        if (combo->isEditable())
            combo->setEditText(t);
        else
            combo->setCurrentIndex(combo->findText(t, Qt::MatchFixedString));
        break;
    }
    }
    // Whatever was typed is forgotten here, which is why the rowChanged handler passes over dirty
    // items.
    item.dirty = false;
    item.edited = false;
    m_showing = was;
}

void Binder::refresh()
{
    for (auto& item : m_items)
        show(item);
}

void Binder::discard()
{
    refresh();
    if (m_rs)
        typingDropped(m_rs);
}

void Binder::discard(QWidget* control)
{
    for (auto& item : m_items)
        if (item.control == control)
            show(item);
}

void Binder::showText(QLineEdit* box, const QString& text)
{
    // While m_showing is set the box's change signal does not mark it dirty; the loop below also
    // clears a mark left by earlier typing.
    const bool was = m_showing;
    m_showing = true;
    box->setText(text);
    m_showing = was;
    for (auto& item : m_items)
        if (item.control == box)
            item.dirty = item.edited = false;
}

bool Binder::isDirty() const
{
    for (const auto& item : m_items)
        if (item.dirty)
            return true;
    return false;
}

bool Binder::isDirty(QWidget* control) const
{
    for (const auto& item : m_items)
        if (item.control == control)
            return item.dirty;
    return false;
}

void Binder::markEdited(QWidget* control)
{
    if (m_showing)
        return;
    for (auto& item : m_items)
        if (item.control == control)
            item.dirty = item.edited = true;
}

// The control must still exist: showsOtherValue(), valueToStore() and commit() test for that
// before they get here.
QVariant Binder::typedValue(const Item& item) const
{
    switch (item.kind) {
    case Kind::Text: return typedBack(static_cast<QLineEdit*>(item.control.data())->text(), item.format);
    case Kind::Memo: return static_cast<MemoBox*>(item.control.data())->text();
    case Kind::Check: return static_cast<QCheckBox*>(item.control.data())->isChecked();
    case Kind::Combo: return static_cast<QComboBox*>(item.control.data())->currentText();
    }
    return {};
}

bool Binder::convertedValue(const Item& item, QVariant* out) const
{
    return m_rs && item.columnIndex >= 0 && m_rs->convertForColumn(item.columnIndex, typedValue(item), out);
}

bool Binder::showsOtherValue(const Item& item) const
{
    if (!item.control || !m_rs || !m_rs->hasCurrent())
        return false;
    QVariant typed;
    if (!convertedValue(item, &typed))
        return true; // text the column cannot take is a change
    const QVariant stored = valueOf(item);
    // An emptied box and an empty or missing value are the same nothing.
    const auto empty = [](const QVariant& v) {
        return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
    };
    // An emptied box over a null is no change, since both sides are empty; "x" typed over a null
    // is one, since only one side is.
    if (empty(typed) || empty(stored))
        return empty(typed) != empty(stored);
    return typed != stored;
}

bool Binder::holdsChanges() const
{
    return std::any_of(m_items.cbegin(), m_items.cend(),
                       [this](const Item& item) { return item.edited && showsOtherValue(item); });
}

QVariant Binder::valueToStore(const QString& column) const
{
    for (const auto& item : m_items) {
        // Column names are compared without regard to case, and the first dirty control bound to
        // the column decides.
        if (!item.dirty || !item.control || item.column.compare(column, Qt::CaseInsensitive) != 0)
            continue;
        QVariant converted;
        return convertedValue(item, &converted) ? converted : typedValue(item);
    }
    return m_rs && m_rs->hasCurrent() ? m_rs->value(column) : QVariant();
}

QList<QWidget*> Binder::dirtyControls() const
{
    QList<QWidget*> controls;
    for (const auto& item : m_items)
        if (item.dirty && item.control)
            controls << item.control.data();
    return controls;
}

bool Binder::commit()
{
    m_error.clear();
    if (!m_rs || !m_rs->hasCurrent())
        return true;
    const bool was = m_showing;
    m_showing = true; // the row's change signals must not overwrite the other boxes
    bool ok = true;
    for (auto& item : m_items) {
        if (!item.dirty || !item.control)
            continue;
        // A changed control without a column stops the commit, so its text is reported and not
        // silently lost; an unchanged one does no harm.
        if (item.columnIndex < 0) {
            m_error = tr("The column %1 is not part of the query.").arg(item.column);
            ok = false;
            break;
        }
        // On failure the items before this one are already in the row and no longer dirty, while
        // this one and those after it stay dirty. With three changed boxes and the second refused,
        // the next commit() starts again at the second.
        if (!m_rs->setValue(item.columnIndex, typedValue(item))) {
            m_error = m_rs->lastError();
            ok = false;
            break;
        }
        item.dirty = item.edited = false;
    }
    m_showing = was;
    return ok;
}

bool Binder::commitAll(data::Recordset* rs, QString* error)
{
    // A copy, so that a binder created while a commit runs does not disturb the loop.
    const auto binders = allBinders();
    for (Binder* b : binders) {
        if (b->recordset() != rs)
            continue;
        if (!b->commit()) {
            if (error)
                *error = b->lastError();
            return false;
        }
    }
    return true;
}

// Works depth first: for each child its typing and check, then its own children, then its binders,
// and last its batch update. A failure ends the walk, and children stored before it are not undone
// here.
bool storeChildRows(data::Recordset* rs, QString* error)
{
    if (!rs)
        return true;
    for (data::Recordset* child : rs->children()) {
        // leaveRow() has already had this typing written; a direct call of storeChildRows() gets
        // it written here.
        if (!typingWritten(child) || !leaveCheckPasses(child)) {
            if (error)
                error->clear();
            return false;
        }
        if (!storeChildRows(child, error) || !Binder::commitAll(child, error))
            return false;
        // updateBatch() comes after the commit, as commitAll() may be what gives the child its
        // pending changes.
        if (child->hasPendingChanges() && !child->updateBatch()) {
            if (error)
                *error = child->lastError();
            return false;
        }
    }
    return true;
}

QString typedBack(const QString& text, const QString& fmt)
{
    const std::optional<qint64> key = text::keyFromDisplay(text, fmt);
    return key ? QString::number(*key) : text;
}

void setTypingWriter(QObject* holder, std::function<bool(data::Recordset*)> write,
                     std::function<void(data::Recordset*)> drop)
{
    if (!holder)
        return;
    if (!write) {
        typingHolders().remove(holder);
        return;
    }
    // Connected only when the holder is new to the hash, so replacing a writer adds no second
    // connection.
    if (!typingHolders().contains(holder))
        QObject::connect(holder, &QObject::destroyed, [holder] { typingHolders().remove(holder); });
    // Replaces both functions at once: a call without a dropper also removes the one set before.
    typingHolders().insert(holder, {std::move(write), std::move(drop)});
}

bool writeTyping(data::Recordset* rs)
{
    if (!rs)
        return true;
    // A copy, as a writer may add or remove holders. The first refusal ends the walk, and text
    // that earlier writers have written stays in its rows.
    const auto holders = typingHolders().values();
    for (const auto& holder : holders)
        if (!holder.write(rs))
            return false;
    // The rows that follow rs's current row (a grid of its orders) are
    // stored with it: what is typed into them is written before any check
    // runs, as a box a check shows would take the focus from the typing.
    for (data::Recordset* child : rs->children())
        if (!writeTyping(child))
            return false;
    return true;
}

void dropTyping(data::Recordset* rs)
{
    if (rs)
        typingDropped(rs);
}

void setLeaveCheck(data::Recordset* rs, std::function<bool()> check)
{
    if (!rs)
        return;
    if (!check) {
        leaveChecks().remove(rs);
        return;
    }
    if (!leaveChecks().contains(rs))
        QObject::connect(rs, &QObject::destroyed, [rs] { leaveChecks().remove(rs); });
    leaveChecks().insert(rs, std::move(check));
}

bool leaveRow(data::Recordset* rs, QString* error)
{
    if (!rs)
        return true;
    // The typing comes first so that the check sees the row as it will be stored. The error is
    // emptied because whoever refused has already told the person, and a caller would otherwise
    // show an old message.
    if (!typingWritten(rs) || !leaveCheckPasses(rs)) {
        if (error)
            error->clear();
        return false;
    }
    if (!storeChildRows(rs, error) || !Binder::commitAll(rs, error))
        return false;
    // A row without edits is left without a write to the database. With no current row the typing,
    // the check and this update are passed over, and only the child recordsets are still stored.
    if (rs->hasCurrent() && rs->editState() != data::EditState::None && !rs->update()) {
        if (error)
            *error = rs->lastError();
        return false;
    }
    return true;
}

} // namespace vh::bind
