#include "common/forms/AccessKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMdiSubWindow>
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

class ChildWindowKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Shortcut)
            return false;
        auto* se = static_cast<QShortcutEvent*>(e);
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
};

void pressTheChildWindowsOwnKeys()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(new ChildWindowKeys(app));
}
Q_COREAPP_STARTUP_FUNCTION(pressTheChildWindowsOwnKeys)

} // namespace

} // namespace vh
