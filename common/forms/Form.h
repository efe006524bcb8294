#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

#include <QMdiArea>
#include <QMdiSubWindow>

namespace vh {

// 15 twips make one pixel (96 dpi).
constexpr int tw(int twips) { return (twips + (twips >= 0 ? 7 : -7)) / 15; }
constexpr int toTwips(int pixels) { return pixels * 15; }

// Put VH_FORM(Name) in the class body of every window: it gives the window its
// registry name, which is the class name.
#define VH_FORM(Name) \
public:               \
    static QString staticFormName() { return QStringLiteral(#Name); }

// Put VH_REGISTER_FORM(Name) in the window's .cpp so that navigation and the
// close lists can load the window by its name.
#define VH_REGISTER_FORM(Name)                              \
    static const bool vh_registered_##Name = ::vh::Forms::registerForm( \
        Name::staticFormName(), [] { return static_cast<::vh::Form*>(new Name); })

// A window of the program. The registry (Forms) creates it, runs its load,
// and destroys it on unload. Child windows live in the main window's client
// area; the rest are top-level windows.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    QString formName() const { return m_name; }
    // Windows that open inside the main window's client area override this.
    virtual bool isMdiChild() const { return false; }
    // The frame the window system moves: the MDI sub-window, or this window.
    QWidget* frame() const;
    QMdiSubWindow* subWindow() const { return m_sub; }
    bool isUnloading() const { return m_unloading; }

    // Unload this window (as the window's own Close button does).
    void unloadMe();

signals:
    void activated();
    // Hidden (closed, unloaded or hidden), never only minimised.
    void hidden();

protected:
    // The window's load: runs once, right after the registry creates it and
    // before it is shown (the window may stay hidden).
    virtual void onLoad() {}
    // Runs when the window is unloaded, before it is destroyed.
    virtual void onUnload() {}
    // The close box: return false to keep the window.
    virtual bool onQueryUnload() { return true; }
    // The window has really become the active window.
    virtual void onActivate() {}
    // A child window's activation runs as it first shows and when the person
    // switches to it from another child window. With this set it also runs
    // when the person comes back to it from any other window of the program
    // (a top-level window such as a chooser); a message box, a prompt or a
    // modal window closed over it, or another program, still runs nothing.
    void setActivatesFromAnyWindow(bool on) { m_fromAnyWindow = on; }

    // Where the registry places a top-level window the first time it shows it
    // (unless the window has placed itself): centred over its owner, centred
    // on the screen, or at the place its design gives it on the screen.
    enum class FirstPlace { OverOwner, OnScreen, AsDesigned };
    void setFirstPlace(FirstPlace place) { m_firstPlace = place; }
    // The place the design gives: the window's top left corner, in twips
    // from the screen's top left (kept on the screen).
    void setFirstPlace(int leftTwips, int topTwips)
    {
        m_firstPlace = FirstPlace::AsDesigned;
        m_designedPlace = QPoint(leftTwips, topTwips);
    }

    // The window's size as its design gives it: the outer size, frame and
    // title bar included. A child window's frame is its sub-window's; a
    // top-level window's frame is the window manager's, known only once the
    // window shows: until then the frame of the last window shown stands in,
    // and the inside is set again as soon as the real frame is known. A fixed
    // window keeps that size.
    void setOuterSizeTwips(int widthTwips, int heightTwips, bool fixed = false);
    // The inside that the outer size gives with the frame as known now (the
    // window's size when it has no outer size).
    QSize designedInside() const;

    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool event(QEvent* e) override;

private:
    friend class Forms;
    QString m_name;
    QPointer<QMdiSubWindow> m_sub;
    bool m_unloading = false;
    bool m_loaded = false;
    bool m_fromAnyWindow = false;
    FirstPlace m_firstPlace = FirstPlace::OverOwner;
    QPoint m_designedPlace; // twips, with FirstPlace::AsDesigned
    QSize m_outer;          // pixels; empty without an outer size
    bool m_outerFixed = false;
    bool m_framed = false; // shown once, looking for its frame
    int m_frameWaits = 0;  // looks left for the frame
    QMargins frameMargins() const;
    void applyOuterSize();
    void awaitFrame();
};

// A fixed dialog's title bar: a dialog of the window system with its close
// box and neither minimise nor maximise. (The window system has no title bar
// without any box: a window that asks for none is given them all.)
void setFixedDialogFlags(QWidget* window);

// The window registry: at most one shared instance per window name (documents
// are the exception: Forms::adopt adds further instances under one name).
class Forms {
public:
    using Factory = std::function<Form*()>;

    static bool registerForm(const QString& name, Factory factory);
    static bool isRegistered(const QString& name);
    // Every registered window name, sorted.
    static QStringList registeredNames();

    // The main window's client area, where child windows open.
    static void setMdiArea(QMdiArea* area);
    static QMdiArea* mdiArea();

    // Typed access: loads the window hidden when it is not loaded.
    template <class T>
    static T& get()
    {
        if (Form* f = find(T::staticFormName()))
            return *static_cast<T*>(f);
        return *static_cast<T*>(make(T::staticFormName(), [] { return new T; }));
    }
    template <class T>
    static T& show()
    {
        T& t = get<T>();
        showForm(&t);
        return t;
    }
    template <class T>
    static void unload() { unload(T::staticFormName()); }
    template <class T>
    static bool isLoaded() { return isLoaded(T::staticFormName()); }

    // By name (navigation, close lists). nullptr when no such window is built.
    static Form* find(const QString& name);
    static Form* load(const QString& name);
    static Form* show(const QString& name);
    // Shows the window modally and returns when it is hidden or unloaded.
    static void showModal(Form* form);
    static Form* showModal(const QString& name);
    // Unloads every loaded window of that name; nothing when none is loaded.
    static void unload(const QString& name);
    static void unload(Form* form);
    static bool isLoaded(const QString& name);
    // Names of the loaded windows, in load order (a name once per instance).
    static QStringList loadedNames();
    static QList<Form*> loadedForms();

    // Adds a window of a kind that has several instances (documents).
    static void adopt(Form* form, const QString& name);
    static void showForm(Form* form);

    // Tests: called instead of blocking in showModal, with the shown window.
    static void setModalHook(std::function<void(Form*)> hook);

    // Whether w is a window kept above the others (top-most).
    static bool isTopMost(const QWidget* w);
    // Makes a top-level window the window manager's transient of owner, so
    // that it stays above owner however the person clicks: a window opened
    // by a top-most window, or a modal box while a top-most window shows.
    static void keepAbove(QWidget* window, QWidget* owner);

private:
    // Makes the window with create and loads it (attach) under name: a lock
    // another program holds is waited for once in all (data::OneBusyWait).
    static Form* make(const QString& name, const std::function<Form*()>& create);
    static void attach(Form* form, const QString& name);
    static void placeOnFirstShow(Form* form);
    static void keepAboveTopMostOwner(Form* form);
    // The person comes to window from another window of the program.
    static void owePersonReturnsToActiveChild(QWidget* window);
    // The main window becomes active: the focus stays in its active child.
    static void keepFocusInActiveChild(QWidget* window);
    friend class ActivationWatch;
};

} // namespace vh
