#include "common/forms/AccessKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>

namespace vh {

namespace {

QMdiSubWindow* childWindowOf(QWidget* w)
{
    for (; w && !w->isWindow(); w = w->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return sub;
    }
    return nullptr;
}

// The one shown, enabled button of the child window whose caption gives the
// key; none when there is none or more than one.
QAbstractButton* buttonForKey(QMdiSubWindow* child, const QKeySequence& key)
{
    QAbstractButton* found = nullptr;
    for (QAbstractButton* b : child->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || !b->isEnabled() || childWindowOf(b) != child)
            continue;
        if (QKeySequence::mnemonic(b->text()) != key)
            continue;
        if (found)
            return nullptr;
        found = b;
    }
    return found;
}

// A key typed with Alt (not with Ctrl or the Windows key, which AltGr can
// stand for) that gives a character.
bool typesWithAlt(const QKeyEvent& ke)
{
    const Qt::KeyboardModifiers mods = ke.modifiers();
    if (!(mods & Qt::AltModifier) || (mods & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    const QString text = ke.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

class ChildWindowKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if ((e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress) && watched->isWidgetType())
            m_keyForAMenu = qobject_cast<QMenu*>(watched) != nullptr;
        if (e->type() == QEvent::KeyPress)
            return typedWithAltOutsideAMenu(watched, *static_cast<QKeyEvent*>(e));
        if (e->type() != QEvent::Shortcut)
            return false;
        auto* se = static_cast<QShortcutEvent*>(e);
        // A key typed into an open menu (which closes itself on a letter none
        // of its items gives, and passes the key on) or while a popup list is
        // open is the menu's: no button behind it is pressed.
        QWidget* popup = QApplication::activePopupWidget();
        if (m_keyForAMenu || popup) {
            auto* b = qobject_cast<QAbstractButton*>(watched);
            return b && !(popup && popup->isAncestorOf(b));
        }
        if (!se->isAmbiguous())
            return false;
        QMdiSubWindow* child = childWindowOf(QApplication::focusWidget());
        QAbstractButton* button = child ? buttonForKey(child, se->key()) : nullptr;
        if (!button)
            return false;
        if (!button->isDown())
            button->animateClick();
        return true;
    }

private:
    bool m_keyForAMenu = false; // the key being handled was sent to a menu

    // An unclaimed Alt+letter reaching a window's control is dropped; a menu
    // (open, or the menu bar holding the focus) still takes it for its items.
    static bool typedWithAltOutsideAMenu(QObject* watched, const QKeyEvent& ke)
    {
        if (!watched->isWidgetType() || !typesWithAlt(ke) || QApplication::activePopupWidget())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        return !qobject_cast<QMenuBar*>(w) && !qobject_cast<QMenu*>(w);
    }
};

void pressTheChildWindowsOwnKeys()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(new ChildWindowKeys(app));
}
Q_COREAPP_STARTUP_FUNCTION(pressTheChildWindowsOwnKeys)

} // namespace

} // namespace vh
