#include "common/forms/Form.h"

#include "common/data/BusyTimeout.h"
#include "common/forms/AccessibleNames.h"
#include "common/forms/FitCaptions.h"
#include "common/procs/Procs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace vh {
namespace {
QHash<QString, Forms::Factory>& factories()
{
    static QHash<QString, Forms::Factory> f;
    return f;
}
QList<QPointer<Form>>& loaded()
{
    static QList<QPointer<Form>> l;
    return l;
}
// Child windows the area made active while they loaded (one opened maximised
// is activated then): their activation is still owed, and runs as they show.
QList<QPointer<Form>>& activatedWhileLoading()
{
    static QList<QPointer<Form>> l;
    return l;
}
QPointer<QMdiArea>& area()
{
    static QPointer<QMdiArea> a;
    return a;
}
std::function<void(Form*)>& modalHook()
{
    static std::function<void(Form*)> h;
    return h;
}
// The child window the client area made active last.
QPointer<QMdiSubWindow>& lastActiveChild()
{
    static QPointer<QMdiSubWindow> c;
    return c;
}
// The program's window the person was in last: the window that became active
// last, leaving out the message boxes, prompts and modal windows shown over a
// window (closing them gives it the focus back) and popups.
QPointer<QWidget>& lastActiveWindow()
{
    static QPointer<QWidget> w;
    return w;
}
// The frame of the last top-level window shown with one: it stands in for
// the frame of a window not shown yet.
QMargins& lastFrame()
{
    static QMargins m;
    return m;
}
// How often, and how far apart, a shown window looks for its frame: the
// window manager puts it on only after the window is mapped.
constexpr int kFrameWaits = 50;
constexpr int kFrameWaitMs = 20;
void prune()
{
    loaded().removeIf([](const QPointer<Form>& p) { return p.isNull() || p->isUnloading(); });
}
} // namespace

namespace {
// A window shown and not yet activated since: its next activation runs
// whatever window the person comes from.
const char* const kShownAnew = "vhShownAnew";
// A window made active coming from another window of the program: its
// activation runs with the activation change that follows.
const char* const kActivationOwed = "vhActivationOwed";
} // namespace

// Tells each window, as it becomes active, whether the person comes to it from
// another window of the program (or it is just shown): only then does its
// activation run. Closing a box or a modal window over it, or coming back from
// another program, gives it the focus back without running it again.
class ActivationWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Show && !e->spontaneous() && qobject_cast<Form*>(watched)) {
            watched->setProperty(kShownAnew, true);
            return false;
        }
        if (e->type() != QEvent::WindowActivate || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (w != QApplication::activeWindow() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            return false;
        if (auto* f = qobject_cast<Form*>(w); f && !f->subWindow()) {
            const bool fromAnother = !w->isModal() && lastActiveWindow() != w;
            f->setProperty(kActivationOwed, fromAnother || f->property(kShownAnew).toBool());
            f->setProperty(kShownAnew, false);
        }
        Forms::keepFocusInActiveChild(w);
        if (!w->isModal() && lastActiveWindow() != w)
            Forms::owePersonReturnsToActiveChild(w);
        if (!w->isModal())
            lastActiveWindow() = w;
        return false;
    }
};

// The main window becomes active: the window system gives the focus back to the
// widget that had it, or, with none, to the first widget in the tab order, which
// would make the first child window the active one instead of the child the
// person was in (or clicks on). With no focus widget, or one in another child
// window, the focus goes to the active child window.
void Forms::keepFocusInActiveChild(QWidget* window)
{
    QMdiArea* a = area();
    if (!a || a->window() != window)
        return;
    QMdiSubWindow* sub = a->activeSubWindow();
    if (!sub || !sub->isVisible())
        return;
    QWidget* focus = window->focusWidget();
    if (focus) {
        QWidget* p = focus;
        while (p && !(qobject_cast<QMdiSubWindow*>(p) && p->parentWidget() && p->parentWidget()->parentWidget() == a))
            p = p->parentWidget();
        if (!p || p == sub)
            return;
    }
    if (QWidget* inner = sub->widget() ? sub->widget()->focusWidget() : nullptr)
        inner->setFocus(Qt::ActiveWindowFocusReason);
    else
        sub->setFocus(Qt::ActiveWindowFocusReason);
}

// The person comes to the main window from another window of the program: the
// active child window that activates coming from any window runs its
// activation, once the area has settled which child is active (unless the
// area's own switch to it runs it first).
void Forms::owePersonReturnsToActiveChild(QWidget* window)
{
    QMdiArea* a = area();
    if (!a || a->window() != window)
        return;
    QMdiSubWindow* sub = a->activeSubWindow() ? a->activeSubWindow() : a->currentSubWindow();
    auto* f = sub ? qobject_cast<Form*>(sub->widget()) : nullptr;
    if (!f || !f->m_fromAnyWindow || !f->m_loaded || f->m_unloading)
        return;
    f->setProperty(kActivationOwed, true);
    QTimer::singleShot(0, f, [f] {
        if (!f->property(kActivationOwed).toBool())
            return;
        f->setProperty(kActivationOwed, false);
        QMdiArea* a = area();
        if (!a || a->activeSubWindow() != f->m_sub || !f->m_loaded || f->m_unloading ||
            !f->window()->isActiveWindow())
            return;
        lastActiveChild() = f->m_sub;
        f->onActivate();
        emit f->activated();
    });
}

Form::Form(QWidget* parent) : QWidget(parent)
{
    static QPointer<ActivationWatch> watch;
    if (!watch && qApp) {
        watch = new ActivationWatch(qApp);
        qApp->installEventFilter(watch);
    }
}

Form::~Form() = default;

QWidget* Form::frame() const
{
    if (m_sub)
        return m_sub;
    return const_cast<Form*>(this);
}

void Form::unloadMe() { Forms::unload(this); }

void Form::closeEvent(QCloseEvent* e)
{
    if (m_unloading) {
        e->accept();
        return;
    }
    if (!onQueryUnload()) {
        e->ignore();
        return;
    }
    e->ignore(); // the registry hides and destroys the window
    Forms::unload(this);
}

void Form::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() != QEvent::ActivationChange || !isActiveWindow() || m_sub || !property(kActivationOwed).toBool())
        return;
    setProperty(kActivationOwed, false);
    if (m_loaded && !m_unloading) {
        onActivate();
        emit activated();
    }
}

void Form::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    // Minimised, the window is told it is hidden as well, yet it stays open
    // (and a modal window modal).
    if (!isVisible())
        emit hidden();
}

void setFixedDialogFlags(QWidget* window)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setAttribute(Qt::WA_X11NetWmWindowTypeDialog);
}

void Form::setOuterSizeTwips(int widthTwips, int heightTwips, bool fixed)
{
    m_outer = QSize(tw(widthTwips), tw(heightTwips));
    m_outerFixed = fixed;
    applyOuterSize();
}

QMargins Form::frameMargins() const
{
    if (m_sub) {
        // The sub-window's frame and title bar, as its style draws them.
        const QRect inside = m_sub->contentsRect();
        return QMargins(inside.left(), inside.top(), m_sub->width() - inside.right() - 1,
                        m_sub->height() - inside.bottom() - 1);
    }
    const QWindow* handle = windowHandle();
    const QMargins known = handle && isVisible() ? handle->frameMargins() : QMargins();
    if (!known.isNull())
        return known;
    if (lastFrame().isNull())
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (w != this && w->isVisible() && w->windowHandle() && !w->windowHandle()->frameMargins().isNull())
                return w->windowHandle()->frameMargins();
    return lastFrame();
}

QSize Form::designedInside() const
{
    if (m_outer.isEmpty())
        return size();
    return m_outer.shrunkBy(frameMargins()).expandedTo(QSize(0, 0));
}

void Form::applyOuterSize()
{
    if (m_outer.isEmpty())
        return;
    const QSize inside = designedInside();
    if (m_outerFixed)
        setFixedSize(inside);
    else
        resize(inside);
    if (m_sub)
        m_sub->resize(m_outer);
}

void Form::awaitFrame()
{
    // Looks again until the window manager has framed the window; without a
    // frame after the last look the window has none, and keeps its size.
    if (m_outer.isEmpty() || m_sub || !isVisible() || m_frameWaits <= 0)
        return;
    const QWindow* handle = windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    if (frame.isNull()) {
        --m_frameWaits;
        QTimer::singleShot(kFrameWaitMs, this, [this] { awaitFrame(); });
        return;
    }
    m_frameWaits = 0;
    lastFrame() = frame;
    applyOuterSize();
}

bool Form::event(QEvent* e)
{
    const bool done = QWidget::event(e);
    // The first showing: the window takes its outer size with the frame it
    // gets; a later showing keeps the size the window has.
    if (e->type() == QEvent::Show && !m_outer.isEmpty() && !m_sub && isWindow() && !m_framed) {
        m_framed = true;
        applyOuterSize();
        m_frameWaits = kFrameWaits;
        awaitFrame();
    }
    return done;
}

bool Forms::registerForm(const QString& name, Factory factory)
{
    factories().insert(name, std::move(factory));
    return true;
}

Form* Forms::make(const QString& name, const std::function<Form*()>& create)
{
    // Another program holding the database costs the window's opening one wait.
    const data::OneBusyWait oneWait;
    Form* f = create();
    attach(f, name);
    return f;
}

bool Forms::isRegistered(const QString& name) { return factories().contains(name); }

QStringList Forms::registeredNames()
{
    QStringList names = factories().keys();
    names.sort();
    return names;
}

void Forms::setMdiArea(QMdiArea* a)
{
    area() = a;
    if (!a)
        return;
    readScrollBars(a);
    // A child window opened maximised stays maximised while another child is
    // active, and so when that one closes: the area does not restore it.
    a->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, true);
    QObject::connect(a, &QMdiArea::subWindowActivated, a, [](QMdiSubWindow* sub) {
        if (!sub)
            return;
        auto* f = qobject_cast<Form*>(sub->widget());
        if (!f || f->m_unloading)
            return;
        // A child window's activation runs as it first shows and when the
        // person switches to it from another child window; the focus coming
        // back from a separate window (a box, a prompt, a top-level window)
        // leaves the same child active and runs nothing.
        const bool fromAnotherChild = lastActiveChild() != sub;
        lastActiveChild() = sub;
        const bool owed = f->property(kActivationOwed).toBool();
        if (!fromAnotherChild && !owed && !f->property(kShownAnew).toBool())
            return;
        f->setProperty(kShownAnew, false);
        f->setProperty(kActivationOwed, false);
        activatedWhileLoading().removeIf([f](const QPointer<Form>& p) { return p.isNull() || p == f; });
        if (!f->m_loaded) {
            activatedWhileLoading().append(f);
            return;
        }
        f->onActivate();
        emit f->activated();
    });
}

QMdiArea* Forms::mdiArea() { return area(); }

void Forms::attach(Form* form, const QString& name)
{
    form->m_name = name;
    form->setObjectName(name);
    if (form->isMdiChild() && area()) {
        form->m_sub = area()->addSubWindow(form);
        form->m_sub->setAttribute(Qt::WA_DeleteOnClose, false);
        form->applyOuterSize();
        FollowChildWindowState(form->m_sub);
        form->m_sub->hide();
    } else {
        form->setParent(nullptr);
        form->setWindowFlag(Qt::Window, true);
    }
    loaded().append(form);
    form->onLoad();
    // A window may close itself while it loads (it did its work, or could not):
    // it then stays unloaded and is never shown.
    form->m_loaded = !form->m_unloading;
    if (form->m_loaded) {
        fitCaptions(form);
        nameOwnControls(form);
    }
}

void Forms::adopt(Form* form, const QString& name) { attach(form, name); }

Form* Forms::find(const QString& name)
{
    prune();
    for (const auto& p : loaded())
        if (p->m_name == name)
            return p;
    return nullptr;
}

Form* Forms::load(const QString& name)
{
    if (Form* f = find(name))
        return f;
    auto it = factories().constFind(name);
    if (it == factories().constEnd())
        return nullptr;
    return make(name, *it);
}

void Forms::showForm(Form* form)
{
    if (!form || form->m_unloading)
        return;
    if (form->m_sub) {
        form->show();
        form->m_sub->show();
        area()->setActiveSubWindow(form->m_sub);
        form->m_sub->raise();
        // Still active since its load, the area does not activate it again.
        if (activatedWhileLoading().removeAll(form) > 0 && area()->activeSubWindow() == form->m_sub &&
            form->m_loaded && !form->m_unloading) {
            form->setProperty(kShownAnew, false);
            form->onActivate();
            emit form->activated();
        }
    } else {
        keepAboveTopMostOwner(form);
        placeOnFirstShow(form);
        form->show();
        // An open window the person minimised comes back as it was.
        if (form->isMinimized())
            form->setWindowState(form->windowState() & ~Qt::WindowMinimized);
        form->raise();
        form->activateWindow();
    }
}

void Forms::keepAboveTopMostOwner(Form* form)
{
    // A window opened from a top-most window (the product picker) stays above
    // it: a click on the picker would otherwise bury it.
    QWidget* owner = QApplication::activeWindow();
    if (form->isVisible() || !owner || owner == form || !isTopMost(owner))
        return;
    keepAbove(form, owner);
}

bool Forms::isTopMost(const QWidget* w)
{
    return w && w->isWindow() && (w->windowFlags() & Qt::WindowStaysOnTopHint);
}

void Forms::keepAbove(QWidget* window, QWidget* owner)
{
    if (!window || !owner || !window->isWindow() || window == owner->window())
        return;
    owner = owner->window();
    // The window system passes the relation on only for a dialog-type window.
    if (window->windowType() == Qt::Window)
        window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    window->createWinId();
    owner->createWinId();
    if (QWindow* handle = window->windowHandle())
        handle->setTransientParent(owner->windowHandle());
}

void Forms::placeOnFirstShow(Form* form)
{
    // Modeless and modal windows alike. A window that placed itself stays
    // where it put itself; any other opens centred over its owner (the
    // program's window that is active, else the main window), kept on the
    // screen, or centred on the screen when it asks for that or has no owner,
    // or at the place its design gives it on its owner's screen.
    if (form->isVisible() || form->testAttribute(Qt::WA_Moved))
        return;
    const auto usable = [form](QWidget* w) { return w && w != form && w->isVisible() ? w : nullptr; };
    QWidget* owner = nullptr;
    if (form->m_firstPlace != Form::FirstPlace::OnScreen) {
        owner = usable(QApplication::activeWindow());
        if (!owner)
            owner = usable(area() ? area()->window() : nullptr);
    }
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!owner && !screen)
        return;
    QRect r(QPoint(0, 0), form->size());
    if (form->m_firstPlace == Form::FirstPlace::AsDesigned && screen) {
        const QPoint designed(tw(form->m_designedPlace.x()), tw(form->m_designedPlace.y()));
        r.moveTopLeft(screen->geometry().topLeft() + designed);
    } else {
        r.moveCenter(owner ? owner->geometry().center() : screen->availableGeometry().center());
    }
    if (screen) {
        const QRect avail = screen->availableGeometry();
        r.moveLeft(std::clamp(r.left(), avail.left(), std::max(avail.left(), avail.right() - r.width())));
        r.moveTop(std::clamp(r.top(), avail.top(), std::max(avail.top(), avail.bottom() - r.height())));
    }
    form->move(r.topLeft());
}

Form* Forms::show(const QString& name)
{
    Form* f = load(name);
    showForm(f);
    return f;
}

void Forms::showModal(Form* form)
{
    if (!form || form->m_unloading)
        return;
    if (form->m_sub) {
        // A modal window cannot live in the client area: take it out.
        form->m_sub->setWidget(nullptr);
        form->m_sub->deleteLater();
        form->m_sub = nullptr;
        form->setParent(nullptr);
        form->setWindowFlag(Qt::Window, true);
    }
    form->setWindowModality(Qt::ApplicationModal);
    keepAboveTopMostOwner(form);
    placeOnFirstShow(form);
    if (modalHook()) {
        form->show();
        modalHook()(form);
        return;
    }
    QEventLoop loop;
    QPointer<Form> guard(form);
    QObject::connect(form, &Form::hidden, &loop, &QEventLoop::quit);
    QObject::connect(form, &QObject::destroyed, &loop, &QEventLoop::quit);
    form->show();
    form->raise();
    form->activateWindow();
    if (guard && guard->isVisible())
        loop.exec();
    if (guard)
        guard->setWindowModality(Qt::NonModal);
}

Form* Forms::showModal(const QString& name)
{
    Form* f = load(name);
    showModal(f);
    return f;
}

void Forms::unload(Form* form)
{
    if (!form || form->m_unloading)
        return;
    form->m_unloading = true;
    prune();
    form->onUnload();
    form->hide();
    if (form->m_sub) {
        QMdiSubWindow* sub = form->m_sub;
        sub->hide();
        sub->setWidget(nullptr);
        sub->deleteLater();
        form->m_sub = nullptr;
    }
    form->deleteLater();
}

void Forms::unload(const QString& name)
{
    prune();
    const auto copy = loaded();
    for (const auto& p : copy)
        if (p && p->m_name == name)
            unload(p.data());
}

bool Forms::isLoaded(const QString& name) { return find(name) != nullptr; }

QStringList Forms::loadedNames()
{
    prune();
    QStringList names;
    for (const auto& p : loaded())
        names << p->m_name;
    return names;
}

QList<Form*> Forms::loadedForms()
{
    prune();
    QList<Form*> list;
    for (const auto& p : loaded())
        list << p.data();
    return list;
}

void Forms::setModalHook(std::function<void(Form*)> hook) { modalHook() = std::move(hook); }

} // namespace vh
