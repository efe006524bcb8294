// A seeded monkey: every window the program registers is loaded over a fresh
// working database with the example data and driven by random typing, clicks and
// keys; every box a person would answer is answered at random. Nothing may crash,
// and afterwards the database must be sound: integrity and foreign keys hold, and
// every column holds values of its declared kind (money as 1/10000 counts).
//
// Environment knobs for longer local hunts (the defaults are what CTest runs):
//   VARNHOLT_MONKEY_SEED=<n>     the seed (each window derives its own from it)
//   VARNHOLT_MONKEY_STEPS=<n>    steps per window
//   VARNHOLT_MONKEY_TRACE=1      print every action to stderr (for reproducing a crash)
//   VARNHOLT_MONKEY_PRINT=1      print dialogs sometimes accept, printing to a PDF
//   VARNHOLT_MONKEY_MESSAGES=1   print the text of every message box to stderr
//   VARNHOLT_MONKEY_EMPTY=1      over an empty database instead of the example data
//   VARNHOLT_MONKEY_LOCKED=1     another program holds the database now and then (slow:
//                                every write waits out the busy timeout)
//   VARNHOLT_MONKEY_NODB=1       the working database is missing (=2: not a database)
//   VARNHOLT_MONKEY_TRAPWARN=1   stop at the first warning (run under a debugger for its stack)
// One window alone: tst_monkey window:<name>
#include "app/MDIForm1.h"
#include "common/bind/DataGrid.h"
#include "common/data/BusyTimeout.h"
#include "common/data/Connection.h"
#include "common/forms/Form.h"
#include "common/ui/Ui.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <cstdio>

using namespace vh;

namespace {

quint64 envNumber(const char* name, quint64 fallback)
{
    bool ok = false;
    const quint64 v = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? v : fallback;
}

// Types text as key presses, one character at a time, stopping when the widget goes.
void typeChars(QWidget* widget, const QString& text)
{
    QPointer<QWidget> w(widget);
    for (QChar c : text) {
        if (!w)
            return;
        if (c.unicode() < 128 && c.unicode() >= 32)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

bool tracing() { return qEnvironmentVariableIntValue("VARNHOLT_MONKEY_TRACE") != 0; }

quint64 nameHash(const QString& s)
{
    quint64 h = 1469598103934665603ULL; // FNV-1a: stable across runs and platforms
    for (QChar c : s) {
        h ^= c.unicode();
        h *= 1099511628211ULL;
    }
    return h;
}

// What a person might type: amounts, dates good and bad, characters that mean
// something to SQL or to LIKE, very long text and nothing at all.
const QStringList& samples()
{
    static const QStringList s = {
        QString(), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("42"), QStringLiteral("-7"),
        QStringLiteral("3.14159"), QStringLiteral("0.00005"), QStringLiteral("1e308"), QStringLiteral("-0"),
        QStringLiteral("99999999999999999999"), QStringLiteral("922337203685477.5807"),
        QStringLiteral("922337203685478"), QStringLiteral("-922337203685477.5808"), QStringLiteral("2147483648"),
        QStringLiteral("$1,234.50"), QStringLiteral("(3.20)"), QStringLiteral("($3.20)"), QStringLiteral("$-5"),
        QStringLiteral("1,2,3"), QStringLiteral("12abc"), QStringLiteral("abc"), QStringLiteral("Zebra"),
        QStringLiteral("2/30/2024"), QStringLiteral("13/45/99"), QStringLiteral("2/29/2024"), QStringLiteral("12/31/1899"),
        QStringLiteral("1/1/100"), QStringLiteral("1/1/0001"), QStringLiteral("12/31/9999"), QStringLiteral("3/5/24"),
        QStringLiteral("10:30 AM"), QStringLiteral("25:61"), QStringLiteral("12:61 PM"),
        QStringLiteral("O'Brien"), QStringLiteral("'"), QStringLiteral("''"), QStringLiteral("\""),
        QStringLiteral("'; DROP TABLE Customers; --"), QStringLiteral("%"), QStringLiteral("_"), QStringLiteral("*"),
        QStringLiteral("?"), QStringLiteral("#"), QStringLiteral("["), QStringLiteral("]"), QStringLiteral("100%"),
        QStringLiteral("a_b*c?"), QStringLiteral(" "), QStringLiteral("-"), QStringLiteral("."), QStringLiteral(","),
        QStringLiteral("\u00dcn\u00efc\u00f6d\u00e9 \u2713"), QStringLiteral("\\"), QStringLiteral("&&"),
        QString(300, QLatin1Char('x')), QString(40, QLatin1Char('9')), QString(1000, QLatin1Char('W')),
    };
    return s;
}

// The services a careless person gives: any offered button, any text or none,
// no file, and (unless asked otherwise) cancel in the print dialogs. Nothing is fatal.
class MonkeyUi : public ui::Services {
public:
    explicit MonkeyUi(QRandomGenerator& rng) : m_rng(rng) {}

    QString pdfFolder; // set: print dialogs accept half the time, printing into this folder
    int boxes = 0;
    QStringList log;

    QString text()
    {
        const int r = m_rng.bounded(10);
        if (r < 2)
            return QString();
        if (r < 8)
            return samples().at(m_rng.bounded(samples().size()));
        static const QString chars = QStringLiteral("0123456789abcXYZ$,.()/'%_*-: ");
        QString s;
        const int n = m_rng.bounded(25);
        for (int i = 0; i < n; ++i)
            s += chars.at(m_rng.bounded(chars.size()));
        return s;
    }

    ui::Answer messageBox(const QString& text, ui::Buttons buttons, ui::Icon, const QString&, ui::TextAlign) override
    {
        using A = ui::Answer;
        QList<A> offered;
        switch (buttons) {
        case ui::Buttons::Ok: offered = {A::Ok}; break;
        case ui::Buttons::OkCancel: offered = {A::Ok, A::Cancel}; break;
        case ui::Buttons::YesNo: offered = {A::Yes, A::No}; break;
        case ui::Buttons::YesNoCancel: offered = {A::Yes, A::No, A::Cancel}; break;
        case ui::Buttons::RetryCancel: offered = {A::Retry, A::Cancel}; break;
        case ui::Buttons::AbortRetryIgnore: offered = {A::Abort, A::Retry, A::Ignore}; break;
        }
        // A Retry answered for ever would never end: after a few, stop retrying.
        if (++m_retries > 20)
            offered.removeAll(A::Retry);
        if (offered.isEmpty())
            offered = {A::Cancel};
        const A a = offered.at(m_rng.bounded(offered.size()));
        if (a != A::Retry)
            m_retries = 0;
        note(QStringLiteral("message box \"%1\" -> %2").arg(text.left(80)).arg(int(a)));
        if (qEnvironmentVariableIntValue("VARNHOLT_MONKEY_MESSAGES"))
            std::fprintf(stderr, "MESSAGE: %s\n", qPrintable(QString(text).replace(QLatin1Char('\r'), QLatin1Char('|')).replace(QLatin1Char('\n'), QLatin1Char('|'))));
        return a;
    }
    QString inputBox(const QString& prompt, const QString&, const QString& defaultText) override
    {
        const QString t = m_rng.bounded(4) == 0 ? defaultText : text();
        note(QStringLiteral("input box \"%1\" -> \"%2\"").arg(prompt.left(60), t.left(40)));
        return t;
    }
    // Set: the file dialogs sometimes choose a file there (see fileChoices).
    QString fileFolder;

    // Files a person might pick: a document, rubbish, the working database
    // itself, a folder, names that do not exist.
    void makeFiles()
    {
        if (fileFolder.isEmpty())
            return;
        QFile good(fileFolder + QStringLiteral("/letter.rtf"));
        if (good.open(QIODevice::WriteOnly))
            good.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Dear \\b O'Brien\\b0 ,\\par $1,234.50\\par}");
        QFile junk(fileFolder + QStringLiteral("/junk.rtf"));
        if (junk.open(QIODevice::WriteOnly)) {
            QByteArray b;
            for (int i = 0; i < 3000; ++i)
                b += char(m_rng.bounded(256));
            junk.write("{\\rtf1 " + b);
        }
        QDir(fileFolder).mkpath(QStringLiteral("folder.rtf"));
    }
    QString chosenFile(bool forSaving)
    {
        if (fileFolder.isEmpty() || m_rng.bounded(3) == 0)
            return QString();
        QStringList names = {QStringLiteral("Varnholt2.mdb"), QStringLiteral("folder.rtf"), QStringLiteral("no/such/folder/x.rtf")};
        if (forSaving)
            names << QStringLiteral("saved-%1.rtf").arg(m_rng.bounded(3)) << QStringLiteral("Varnholt2.mdb-journal")
                  << QStringLiteral("letter.rtf");
        else
            names << QStringLiteral("letter.rtf") << QStringLiteral("junk.rtf") << QStringLiteral("missing.rtf");
        return fileFolder + QLatin1Char('/') + names.at(m_rng.bounded(names.size()));
    }
    QString openFileName(const QString& title, const QString&, const QString&) override
    {
        const QString f = chosenFile(false);
        note(QStringLiteral("open dialog \"%1\" -> \"%2\"").arg(title, QFileInfo(f).fileName()));
        return f;
    }
    QString saveFileName(const QString& title, const QString&, const QString&) override
    {
        const QString f = chosenFile(true);
        note(QStringLiteral("save dialog \"%1\" -> \"%2\"").arg(title, QFileInfo(f).fileName()));
        return f;
    }
    bool printDialog(QPrinter& printer, const QString& title) override
    {
        const bool accept = !pdfFolder.isEmpty() && m_rng.bounded(2) == 0;
        if (accept) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdfFolder + QStringLiteral("/monkey-%1.pdf").arg(++m_pdfs));
        }
        note(QStringLiteral("print dialog \"%1\" -> %2").arg(title, accept ? QStringLiteral("PDF") : QStringLiteral("cancel")));
        return accept;
    }
    bool pageSetup(QPrinter&) override
    {
        note(QStringLiteral("page set-up -> cancel"));
        return false;
    }
    bool openUrl(const QUrl& url) override
    {
        note(QStringLiteral("open %1").arg(url.toString()));
        return m_rng.bounded(2) == 0;
    }
    void setClipboardText(const QString& text) override { m_clipboard = text; }
    QString clipboardText() override { return m_rng.bounded(3) == 0 ? text() : m_clipboard; }
    void beep() override {}

private:
    void note(const QString& what)
    {
        ++boxes;
        log << what;
        if (log.size() > 40)
            log.removeFirst();
        if (tracing())
            std::fprintf(stderr, "    ui: %s\n", qPrintable(what));
    }
    QRandomGenerator& m_rng;
    QString m_clipboard;
    int m_retries = 0;
    int m_pdfs = 0;
};

// The monkey itself: random actions on the controls of one window.
class Monkey {
public:
    Monkey(QRandomGenerator& rng, MonkeyUi& ui) : m_rng(rng), m_ui(ui) {}

    QStringList trail; // the last actions, for the failure report
    int reloads = 0;
    int modals = 0;

    // One random action on a control of the window (or on the window itself).
    void step(QWidget* form)
    {
        QPointer<QWidget> guard(form);
        if (!guard)
            return;
        const int r = m_rng.bounded(100);
        if (r < 28)
            typeText(guard);
        else if (r < 46)
            pressButton(guard);
        else if (r < 57)
            useGrid(guard);
        else if (r < 64)
            pickCombo(guard);
        else if (r < 75)
            pressKey(guard);
        else if (r < 84)
            clickSomewhere(guard);
        else if (r < 87)
            triggerAction(guard);
        else if (r < 89)
            pickTab(guard);
        else if (r < 92)
            resize(guard);
        else if (r < 95)
            drag(guard);
        else if (r < 97)
            wheel(guard);
        else if (r < 98)
            rightClick(guard);
        else
            closeBox(guard);
    }

    // Modal windows: a few actions on them, then they close (or hide, when their
    // close box refuses), so the code that showed them goes on.
    void modal(Form* form)
    {
        ++modals;
        QPointer<Form> guard(form);
        record(QStringLiteral("modal window %1 shown").arg(form ? form->formName() : QString()));
        if (m_depth < 2) {
            ++m_depth;
            const int n = m_rng.bounded(6);
            for (int i = 0; i < n && guard && guard->isVisible() && !guard->isUnloading(); ++i) {
                step(guard);
                QCoreApplication::processEvents();
            }
            --m_depth;
        }
        if (guard && guard->isVisible() && !guard->isUnloading()) {
            if (m_rng.bounded(2) == 0) {
                record(QStringLiteral("modal %1: close box").arg(guard->formName()));
                guard->close();
            }
            if (guard && guard->isVisible() && !guard->isUnloading()) {
                record(QStringLiteral("modal %1: hidden").arg(guard->formName()));
                guard->hide();
            }
        }
        if (guard)
            guard->setWindowModality(Qt::NonModal);
    }

private:
    template <class T>
    QList<T*> usable(QWidget* form)
    {
        QList<T*> out;
        for (T* w : form->findChildren<T*>())
            if (w->isVisible() && w->isEnabled() && w->window() == form->window())
                out << w;
        return out;
    }
    template <class T>
    T* pick(const QList<T*>& list)
    {
        return list.isEmpty() ? nullptr : list.at(m_rng.bounded(list.size()));
    }
    QString text() { return m_ui.text(); }

    void record(const QString& what)
    {
        trail << what;
        if (trail.size() > 30)
            trail.removeFirst();
        if (tracing())
            std::fprintf(stderr, "  %s\n", qPrintable(what));
        std::fflush(stderr);
    }
    static QString nameOf(QWidget* w)
    {
        QString n = w->objectName();
        if (n.isEmpty())
            n = QStringLiteral("<%1>").arg(QString::fromLatin1(w->metaObject()->className()));
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            n += QStringLiteral(" \"%1\"").arg(b->text());
        return n;
    }

    void focus(QWidget* w)
    {
        QApplication::setActiveWindow(w->window());
        w->setFocus(Qt::OtherFocusReason);
    }

    void finishTyping(QWidget* w)
    {
        QPointer<QWidget> g(w);
        const int r = m_rng.bounded(6);
        if (!g)
            return;
        if (r == 0) {
            record(QStringLiteral("  then Return"));
            QTest::keyClick(g, Qt::Key_Return);
        } else if (r == 1) {
            record(QStringLiteral("  then Tab"));
            QTest::keyClick(g, Qt::Key_Tab);
        }
    }

    void typeText(QWidget* form)
    {
        QList<QWidget*> boxes;
        for (auto* w : usable<QLineEdit>(form))
            if (!qobject_cast<QAbstractSpinBox*>(w->parentWidget()) && !qobject_cast<QComboBox*>(w->parentWidget()))
                boxes << w;
        for (auto* w : usable<QAbstractSpinBox>(form))
            boxes << w;
        for (auto* w : usable<QTextEdit>(form))
            boxes << w;
        for (auto* w : usable<QPlainTextEdit>(form))
            boxes << w;
        for (auto* w : usable<QComboBox>(form))
            if (w->isEditable())
                boxes << w;
        QPointer<QWidget> box = pick(boxes);
        if (!box) {
            pressKey(form);
            return;
        }
        const QString t = text();
        const bool replace = m_rng.bounded(4) != 0;
        record(QStringLiteral("type \"%1\"%2 into %3")
                   .arg(t.left(40), t.size() > 40 ? QStringLiteral("...(%1)").arg(t.size()) : QString(),
                        nameOf(box))
                   + (replace ? QStringLiteral(" (replacing)") : QString()));
        focus(box);
        if (replace && box) {
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            if (box)
                QTest::keyClick(box, Qt::Key_Delete);
        }
        if (box && !t.isEmpty())
            typeChars(box, t);
        if (box)
            finishTyping(box);
    }

    void pressButton(QWidget* form)
    {
        const QList<QAbstractButton*> buttons = usable<QAbstractButton>(form);
        QPointer<QAbstractButton> b = pick(buttons);
        // A window that closes all the time is never deep in its work: closing
        // buttons are picked less often than the others.
        static const QRegularExpression closing(QStringLiteral("close|exit|cancel|ok|done"),
                                                QRegularExpression::CaseInsensitiveOption);
        if (b && b->text().contains(closing) && m_rng.bounded(3) != 0)
            b = pick(buttons);
        if (!b) {
            clickSomewhere(form);
            return;
        }
        record(QStringLiteral("press %1").arg(nameOf(b)));
        if (m_rng.bounded(4) == 0) {
            focus(b);
            if (b)
                QTest::mouseClick(b, Qt::LeftButton);
        } else {
            b->click();
        }
    }

    void useGrid(QWidget* form)
    {
        QPointer<QAbstractItemView> v = pick(usable<QAbstractItemView>(form));
        if (!v || !v->model()) {
            clickSomewhere(form);
            return;
        }
        QAbstractItemModel* m = v->model();
        const int rows = m->rowCount(v->rootIndex()), cols = m->columnCount(v->rootIndex());
        if (rows > 0 && cols > 0) {
            const QModelIndex idx = m->index(m_rng.bounded(rows), m_rng.bounded(cols), v->rootIndex());
            v->scrollTo(idx);
            const QRect rect = v->visualRect(idx);
            if (rect.isValid()) {
                const bool dbl = m_rng.bounded(5) == 0;
                record(QStringLiteral("%1 cell %2,%3 of %4")
                           .arg(dbl ? QStringLiteral("double-click") : QStringLiteral("click"))
                           .arg(idx.row())
                           .arg(idx.column())
                           .arg(nameOf(v)));
                focus(v);
                if (v && dbl)
                    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, rect.center());
                else if (v)
                    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, rect.center());
            }
        }
        if (!v)
            return;
        static const Qt::Key keys[] = {Qt::Key_Delete, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right,
                                       Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown, Qt::Key_PageUp,
                                       Qt::Key_Return, Qt::Key_Escape, Qt::Key_F2, Qt::Key_Tab};
        const int n = m_rng.bounded(3);
        for (int i = 0; i < n && v; ++i) {
            if (m_rng.bounded(4) == 0) {
                const QString t = text();
                record(QStringLiteral("  type \"%1\" in the grid").arg(t.left(40)));
                focus(v);
                QWidget* target = v ? QApplication::focusWidget() : nullptr;
                if (target && !t.isEmpty())
                    typeChars(target, t);
            } else {
                const Qt::Key k = keys[m_rng.bounded(int(std::size(keys)))];
                const Qt::KeyboardModifiers mods = m_rng.bounded(6) == 0 ? Qt::ControlModifier : Qt::NoModifier;
                record(QStringLiteral("  key %1%2 in the grid")
                           .arg(mods ? QStringLiteral("Ctrl+") : QString(), QKeySequence(k).toString()));
                focus(v);
                QWidget* target = v ? QApplication::focusWidget() : nullptr;
                if (target)
                    QTest::keyClick(target, k, mods);
            }
        }
    }

    void pickCombo(QWidget* form)
    {
        QPointer<QComboBox> c = pick(usable<QComboBox>(form));
        if (!c || c->count() == 0) {
            typeText(form);
            return;
        }
        const int i = m_rng.bounded(c->count());
        record(QStringLiteral("pick entry %1 \"%2\" of %3").arg(i).arg(c->itemText(i).left(40), nameOf(c)));
        focus(c);
        if (!c)
            return;
        if (m_rng.bounded(3) == 0) {
            // By keys, as a person scrolls through a closed list.
            QTest::keyClick(c, m_rng.bounded(2) ? Qt::Key_Down : Qt::Key_Up);
            return;
        }
        c->setCurrentIndex(i);
        if (c)
            emit c->activated(i);
        if (c)
            emit c->textActivated(c->itemText(i));
    }

    void pressKey(QWidget* form)
    {
        struct K { Qt::Key key; Qt::KeyboardModifiers mods; };
        static const K keys[] = {
            {Qt::Key_Escape, {}}, {Qt::Key_Home, {}}, {Qt::Key_End, {}}, {Qt::Key_PageDown, {}},
            {Qt::Key_PageUp, {}}, {Qt::Key_Down, Qt::ControlModifier}, {Qt::Key_Up, Qt::ControlModifier},
            {Qt::Key_Home, Qt::ControlModifier}, {Qt::Key_End, Qt::ControlModifier}, {Qt::Key_Return, {}},
            {Qt::Key_Enter, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Delete, {}},
            {Qt::Key_Insert, {}}, {Qt::Key_Up, {}}, {Qt::Key_Down, {}}, {Qt::Key_F2, {}}, {Qt::Key_F3, {}},
            {Qt::Key_F4, {}}, {Qt::Key_F5, {}}, {Qt::Key_F1, {}}, {Qt::Key_Backspace, {}},
            {Qt::Key_A, Qt::AltModifier}, {Qt::Key_D, Qt::AltModifier}, {Qt::Key_F, Qt::AltModifier},
            {Qt::Key_C, Qt::AltModifier}, {Qt::Key_S, Qt::AltModifier}, {Qt::Key_N, Qt::AltModifier},
            {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_X, Qt::ControlModifier},
        };
        const K k = keys[m_rng.bounded(int(std::size(keys)))];
        QApplication::setActiveWindow(form->window());
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != form->window())
            target = form;
        record(QStringLiteral("key %1 on %2").arg(QKeySequence(k.key | k.mods).toString(), nameOf(target)));
        QTest::keyClick(target, k.key, k.mods);
    }

    void clickSomewhere(QWidget* form)
    {
        QList<QWidget*> all = usable<QWidget>(form);
        all << form;
        QPointer<QWidget> w = pick(all);
        if (!w || w->width() <= 0 || w->height() <= 0)
            return;
        const QPoint p(m_rng.bounded(w->width()), m_rng.bounded(w->height()));
        const bool dbl = m_rng.bounded(4) == 0;
        record(QStringLiteral("%1 %2 at %3,%4")
                   .arg(dbl ? QStringLiteral("double-click") : QStringLiteral("click"), nameOf(w))
                   .arg(p.x())
                   .arg(p.y()));
        if (dbl)
            QTest::mouseDClick(w, Qt::LeftButton, {}, p);
        else
            QTest::mouseClick(w, Qt::LeftButton, {}, p);
    }

    void triggerAction(QWidget* form)
    {
        QList<QAction*> actions;
        for (QAction* a : form->findChildren<QAction*>())
            if (a->isEnabled() && a->isVisible() && !a->isSeparator() && !a->menu())
                actions << a;
        QPointer<QAction> a = pick(actions);
        if (!a) {
            pressKey(form);
            return;
        }
        record(QStringLiteral("menu item %1 \"%2\"").arg(a->objectName(), a->text()));
        a->trigger();
    }

    void pickTab(QWidget* form)
    {
        QPointer<QTabBar> t = pick(usable<QTabBar>(form));
        if (!t || t->count() == 0) {
            pressButton(form);
            return;
        }
        const int i = m_rng.bounded(t->count());
        record(QStringLiteral("tab %1").arg(i));
        t->setCurrentIndex(i);
    }

    // The frame dragged to any size, tiny or huge, or minimised, maximised, restored.
    void resize(QWidget* w)
    {
        QWidget* frame = w;
        if (auto* form = qobject_cast<Form*>(w))
            frame = form->frame();
        const int r = m_rng.bounded(6);
        if (r == 0) {
            record(QStringLiteral("minimise %1").arg(w->objectName()));
            frame->setWindowState(frame->windowState() | Qt::WindowMinimized);
        } else if (r == 1) {
            record(QStringLiteral("maximise %1").arg(w->objectName()));
            frame->setWindowState(Qt::WindowMaximized);
        } else if (r == 2) {
            record(QStringLiteral("restore %1").arg(w->objectName()));
            frame->setWindowState(Qt::WindowNoState);
        } else {
            static const int sizes[] = {0, 1, 10, 50, 120, 300, 640, 1024, 3000};
            const QSize size(sizes[m_rng.bounded(int(std::size(sizes)))], sizes[m_rng.bounded(int(std::size(sizes)))]);
            record(QStringLiteral("resize %1 to %2x%3").arg(w->objectName()).arg(size.width()).arg(size.height()));
            frame->resize(size);
        }
    }

    // A press, a move and a release somewhere else (a column border, a selection).
    void drag(QWidget* form)
    {
        QList<QWidget*> all = usable<QWidget>(form);
        QPointer<QWidget> w = pick(all);
        if (!w || w->width() <= 0 || w->height() <= 0)
            return;
        const QPoint a(m_rng.bounded(w->width()), m_rng.bounded(w->height()));
        const QPoint b(m_rng.bounded(-20, w->width() + 20), m_rng.bounded(-20, w->height() + 20));
        record(QStringLiteral("drag on %1 from %2,%3 to %4,%5").arg(nameOf(w)).arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y()));
        QTest::mousePress(w, Qt::LeftButton, {}, a);
        if (w)
            QTest::mouseMove(w, b);
        if (w)
            QTest::mouseRelease(w, Qt::LeftButton, {}, b);
    }

    void wheel(QWidget* form)
    {
        QList<QWidget*> all = usable<QWidget>(form);
        QPointer<QWidget> w = pick(all);
        if (!w || w->width() <= 0 || w->height() <= 0)
            return;
        static const int deltas[] = {120, -120, 960, -960, 100000, -100000, 1, -1};
        const int delta = deltas[m_rng.bounded(int(std::size(deltas)))];
        const QPoint p(m_rng.bounded(w->width()), m_rng.bounded(w->height()));
        record(QStringLiteral("wheel %1 on %2").arg(delta).arg(nameOf(w)));
        QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton,
                      m_rng.bounded(4) == 0 ? Qt::ControlModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    }

    // A context menu opens and is closed again (the guard's timer closes it).
    void rightClick(QWidget* form)
    {
        QList<QWidget*> all = usable<QWidget>(form);
        QPointer<QWidget> w = pick(all);
        if (!w || w->width() <= 0 || w->height() <= 0)
            return;
        const QPoint p(m_rng.bounded(w->width()), m_rng.bounded(w->height()));
        record(QStringLiteral("right-click %1").arg(nameOf(w)));
        QTest::mouseClick(w, Qt::RightButton, {}, p);
        if (w) {
            QContextMenuEvent e(QContextMenuEvent::Mouse, p, w->mapToGlobal(p));
            QApplication::sendEvent(w, &e);
        }
    }

    void closeBox(QWidget* w)
    {
        record(QStringLiteral("close box of %1").arg(w->objectName()));
        if (auto* form = qobject_cast<Form*>(w))
            form->frame()->close();
        else
            w->close();
    }

    QRandomGenerator& m_rng;
    MonkeyUi& m_ui;
    int m_depth = 0;
};

// A list a click opened (a combo's drop-down, a menu) is closed after each step, as a
// person closes it again. A modal dialog that did not come through the UI services
// would block a person's program: it is closed and counted as a fault (a timer
// finds it inside the event loop it blocks in).
class StrayDialogGuard : public QObject {
public:
    QStringList strays;
    StrayDialogGuard()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            closePopups(); // a context menu's own loop
            closeStrayDialogs();
        });
        m_timer.start(100);
    }
    static void closePopups()
    {
        for (int i = 0; i < 5; ++i)
            if (QWidget* p = QApplication::activePopupWidget())
                p->close();
    }
    void closeStrayDialogs()
    {
        if (QWidget* m = QApplication::activeModalWidget(); m && !qobject_cast<Form*>(m)) {
            strays << QStringLiteral("modal %1 \"%2\"").arg(QString::fromLatin1(m->metaObject()->className()), m->windowTitle());
            if (auto* d = qobject_cast<QDialog*>(m))
                d->reject();
            else
                m->close();
        }
    }

private:
    QTimer m_timer;
};

struct Failure {
    QStringList problems;
    void add(const QString& s) { problems << s; }
};

// Every column must hold what its declared kind allows.
QString storedKindRule(const QString& declared)
{
    const QString t = declared.toUpper();
    if (t == QLatin1String("CURRENCY") || t == QLatin1String("INTEGER") || t == QLatin1String("YESNO"))
        return QStringLiteral("typeof(%1) <> 'integer'");
    if (t == QLatin1String("DOUBLE"))
        return QStringLiteral("typeof(%1) NOT IN ('integer', 'real')");
    if (t == QLatin1String("DATE"))
        return QStringLiteral("(typeof(%1) <> 'text' OR date(%1) IS NOT %1)");
    if (t == QLatin1String("TIME"))
        return QStringLiteral("(typeof(%1) <> 'text' OR time(%1) IS NOT %1)");
    if (t == QLatin1String("DATETIME"))
        return QStringLiteral("(typeof(%1) <> 'text' OR NOT (date(%1) IS %1 OR time(%1) IS %1 OR datetime(%1) IS %1))");
    if (t.startsWith(QLatin1String("TEXT")))
        return QStringLiteral("typeof(%1) <> 'text'");
    return QString();
}

QStringList tableNames(data::Connection& c)
{
    QStringList tables;
    data::Statement s(c, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name"));
    while (s.next())
        tables << s.value(0).toString();
    return tables;
}

QString quotedName(QString n) { return QLatin1Char('"') + n.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); }

// Each table's rows as one text, to tell which tables the monkey changed.
QMap<QString, QString> contents(data::Connection& c)
{
    QMap<QString, QString> out;
    for (const QString& table : tableNames(c)) {
        data::Statement s(c, QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(quotedName(table)));
        QString all;
        while (s.next())
            for (int i = 0; i < s.columnCount(); ++i)
                all += s.value(i).toString() + QLatin1Char('\x1f');
        out.insert(table, all);
    }
    return out;
}

QStringList changedTables(const QMap<QString, QString>& before, const QMap<QString, QString>& after)
{
    QStringList out;
    for (auto it = after.begin(); it != after.end(); ++it)
        if (before.value(it.key()) != it.value())
            out << it.key();
    return out;
}

// Between two actions of a person no window may hold the database: a lock held
// while the program waits for the person makes every other window's writes fail.
// Returns the description when something holds it.
QString heldBetweenActions(data::Connection& c)
{
    if (c.exec(QStringLiteral("BEGIN EXCLUSIVE"))) {
        c.exec(QStringLiteral("ROLLBACK"));
        return QString();
    }
    return c.lastError();
}

void checkDatabase(data::Connection& c, Failure& fail)
{
    // With every window gone, nothing may still hold the database: no write
    // transaction left open, nothing left to roll back.
    if (!c.exec(QStringLiteral("BEGIN IMMEDIATE")))
        fail.add(QStringLiteral("the database is still locked after every window unloaded: ") + c.lastError());
    else
        c.exec(QStringLiteral("ROLLBACK"));
    if (QFile::exists(c.path() + QStringLiteral("-journal")))
        fail.add(QStringLiteral("a rollback journal is left beside the database"));
    {
        const auto v = c.scalar(QStringLiteral("PRAGMA integrity_check"));
        if (!v || v->toString() != QLatin1String("ok"))
            fail.add(QStringLiteral("integrity_check: %1").arg(v ? v->toString() : c.lastError()));
    }
    {
        data::Statement s(c, QStringLiteral("PRAGMA foreign_key_check"));
        while (s.next())
            fail.add(QStringLiteral("foreign_key_check: %1 row %2 refers to a missing %3 row")
                         .arg(s.value(0).toString(), s.value(1).toString(), s.value(2).toString()));
    }
    const QStringList tables = tableNames(c);
    for (const QString& table : tables) {
        const QString qt = quotedName(table);
        QList<QPair<QString, QString>> columns;
        {
            data::Statement s(c, QStringLiteral("PRAGMA table_info(%1)").arg(qt));
            while (s.next())
                columns << qMakePair(s.value(1).toString(), s.value(2).toString());
        }
        for (const auto& [name, declared] : columns) {
            const QString rule = storedKindRule(declared);
            if (rule.isEmpty())
                continue;
            const QString qc = quotedName(name);
            data::Statement s(c, QStringLiteral("SELECT rowid, %1, typeof(%1) FROM %2 WHERE %1 IS NOT NULL AND %3 LIMIT 3")
                                     .arg(qc, qt, rule.arg(qc)));
            while (s.next())
                fail.add(QStringLiteral("%1.%2 (%3) row %4 holds %5 %6")
                             .arg(table, name, declared, s.value(0).toString(), s.value(2).toString(),
                                  s.value(1).toString().left(60)));
            if (s.failed())
                fail.add(QStringLiteral("checking %1.%2 failed: %3").arg(table, name, c.lastError()));
        }
    }
}

// The start of a hunt: every box answered by the monkey's services, files for
// its file dialogs, modal windows driven by the monkey. Returns what the
// database held before.
QMap<QString, QString> startHunt(test::TestEnv& env, test::TestDb& db, MonkeyUi& mui, Monkey& monkey)
{
    db.exec(QStringLiteral("PRAGMA busy_timeout = 0")); // a held database shows at once
    const auto before = contents(db.connection());
    ui::setServices(&mui); // answers everything; TestEnv's own services come back after
    if (qEnvironmentVariableIntValue("VARNHOLT_MONKEY_PRINT"))
        mui.pdfFolder = env.folder();
    mui.fileFolder = env.folder();
    mui.makeFiles();
    Forms::setModalHook([&monkey](Form* f) { monkey.modal(f); });
    return before;
}

void endHunt(test::TestEnv& env)
{
    Forms::setModalHook(nullptr);
    ui::setServices(&env.ui);
}

// After one step: pop-ups closed and events run. False, with the failure,
// when a window still holds the database (unless checkHeld is off).
bool afterStep(int step, data::Connection& c, Failure& fail, bool checkHeld = true)
{
    StrayDialogGuard::closePopups();
    test::settle();
    if (const QString held = checkHeld ? heldBetweenActions(c) : QString(); !held.isEmpty()) {
        fail.add(QStringLiteral("after step %1 the database is held: %2").arg(step).arg(held));
        return false;
    }
    return !QTest::currentTestFailed();
}

// With every window gone, the database as the next start of the program opens
// it: through a fresh connection at the working database's name.
void checkAfterHunt(const QString& path, const QMap<QString, QString>& before, Failure& fail, QStringList* changed)
{
    data::Connection fresh;
    if (!fresh.open(path)) {
        fail.add(QStringLiteral("the working database no longer opens: ") + fresh.lastError());
        return;
    }
    checkDatabase(fresh, fail);
    *changed = changedTables(before, contents(fresh));
}

// What a failed hunt says: its problems, the last actions and the last boxes.
// Empty when nothing failed.
QString huntReport(const QString& title, quint64 seed, int steps, Failure& fail, const StrayDialogGuard& strays,
                   const Monkey& monkey, const MonkeyUi& mui)
{
    for (const QString& s : strays.strays)
        fail.add(QStringLiteral("a dialog that did not come through the UI services: ") + s);
    if (fail.problems.isEmpty())
        return QString();
    return QStringLiteral("%1 (seed %2, %3 steps):\n  %4\nLast actions:\n  %5\nLast boxes:\n  %6")
        .arg(title)
        .arg(seed)
        .arg(steps)
        .arg(fail.problems.join(QStringLiteral("\n  ")), monkey.trail.join(QStringLiteral("\n  ")),
             mui.log.join(QStringLiteral("\n  ")));
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The offscreen platform cannot raise or grab; thousands of such lines would
        // bury what matters.
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& msg) {
            if (type == QtWarningMsg && msg.startsWith(QLatin1String("This plugin does not support")))
                return;
            if (qEnvironmentVariableIntValue("VARNHOLT_MONKEY_TRAPWARN"))
                __builtin_trap();
            previous(type, context, msg);
        });
    }

    void window_data() { windows(); }
    // Each window as a top-level window, without the main window.
    void window()
    {
        QFETCH(QString, name);
        run(name, false);
    }

    void childWindow_data() { windows(Kind::Child); }
    // The child windows once more inside the main window's client area.
    void childWindow()
    {
        QFETCH(QString, name);
        run(name, true);
    }

    // Each window that holds a data grid, loaded while another program holds
    // the database past the busy wait, so that its rows do not open, and then
    // driven while the other program lets go of the database and takes it
    // again now and then.
    void gridWindowLockedAtLoad_data() { windows(Kind::WithGrid); }
    void gridWindowLockedAtLoad()
    {
        QFETCH(QString, name);
        run(name, false, true);
    }

    // Every window open at once, in the main window, each step on one of them:
    // what one window changes under another (a row deleted, a stock moved) must
    // not break the other.
    void allTogether()
    {
        const quint64 seed = envNumber("VARNHOLT_MONKEY_SEED", 20261214);
        const int steps = int(envNumber("VARNHOLT_MONKEY_STEPS", 300)) * 4;
        QRandomGenerator rng(quint32(seed * 1000003ULL ^ 0x5eedULL));
        MonkeyUi mui(rng);
        Monkey monkey(rng, mui);
        StrayDialogGuard strays;
        Failure fail;
        QStringList changed;
        QElapsedTimer clock;
        clock.start();
        if (tracing())
            std::fprintf(stderr, "== all together seed %llu steps %d\n", seed, steps);
        {
            test::TestEnv env;
            test::TestDb db(env, content());
            QVERIFY(db.isValid());
            const auto before = startHunt(env, db, mui, monkey);
            QPointer<app::MDIForm1> main = new app::MDIForm1;
            main->show();
            const QStringList names = Forms::registeredNames();
            for (const QString& name : names)
                Forms::show(name);
            test::settle();
            for (int i = 0; i < steps; ++i) {
                const QString name = names.at(rng.bounded(names.size()));
                QPointer<Form> form = Forms::find(name);
                if (!form) {
                    if (tracing())
                        std::fprintf(stderr, " step %d: load %s\n", i, qPrintable(name));
                    form = Forms::show(name);
                    ++monkey.reloads;
                    test::settle();
                    continue;
                }
                if (!form->isVisible() || (form->subWindow() && !form->subWindow()->isVisible()))
                    Forms::showForm(form);
                else if (form->subWindow())
                    Forms::mdiArea()->setActiveSubWindow(form->subWindow());
                if (tracing())
                    std::fprintf(stderr, " step %d on %s\n", i, qPrintable(name));
                monkey.step(form);
                if (!afterStep(i, db.connection(), fail))
                    break;
            }
            test::TestEnv::unloadAll();
            checkAfterHunt(db.path(), before, fail, &changed);
            delete main;
            test::settle();
            endHunt(env);
        }
        qInfo("all together: %d steps, %d loads, %d modal windows, %d boxes answered, changed: %s, %lld ms", steps,
              monkey.reloads, monkey.modals, mui.boxes, qPrintable(changed.join(QLatin1Char(' '))), qint64(clock.elapsed()));
        if (const QString report = huntReport(QStringLiteral("all together"), seed, steps, fail, strays, monkey, mui);
            !report.isEmpty())
            QFAIL(qPrintable(report));
    }

    // The main window itself: its menus, toolbar and side bar open the windows,
    // and the monkey goes on in whatever they opened in its client area. A main
    // window that was closed (the program's end) is made again.
    void mainWindow()
    {
        const quint64 seed = envNumber("VARNHOLT_MONKEY_SEED", 20261214);
        const int steps = int(envNumber("VARNHOLT_MONKEY_STEPS", 300)) * 2;
        QRandomGenerator rng(quint32(seed * 1000003ULL ^ 0x3a1dULL));
        MonkeyUi mui(rng);
        Monkey monkey(rng, mui);
        StrayDialogGuard strays;
        Failure fail;
        QStringList changed;
        int starts = 0;
        QElapsedTimer clock;
        clock.start();
        if (tracing())
            std::fprintf(stderr, "== main window seed %llu steps %d\n", seed, steps);
        {
            test::TestEnv env;
            test::TestDb db(env, content());
            QVERIFY(db.isValid());
            const auto before = startHunt(env, db, mui, monkey);
            QPointer<app::MDIForm1> main;
            for (int i = 0; i < steps; ++i) {
                if (!main || !main->isVisible()) {
                    delete main;
                    test::TestEnv::unloadAll();
                    main = new app::MDIForm1;
                    main->show();
                    ++starts;
                    if (tracing())
                        std::fprintf(stderr, "  (main window made)\n");
                }
                if (tracing())
                    std::fprintf(stderr, " step %d\n", i);
                monkey.step(main);
                if (!afterStep(i, db.connection(), fail))
                    break;
            }
            test::TestEnv::unloadAll();
            delete main;
            test::settle();
            checkAfterHunt(db.path(), before, fail, &changed);
            endHunt(env);
        }
        qInfo("main window: %d steps, %d starts, %d modal windows, %d boxes answered, changed: %s, %lld ms", steps, starts,
              monkey.modals, mui.boxes, qPrintable(changed.join(QLatin1Char(' '))), qint64(clock.elapsed()));
        if (const QString report = huntReport(QStringLiteral("main window"), seed, steps, fail, strays, monkey, mui);
            !report.isEmpty())
            QFAIL(qPrintable(report));
    }

private:
    // VARNHOLT_MONKEY_EMPTY=1: over an empty database instead of the example data.
    static test::TestDb::Content content()
    {
        return qEnvironmentVariableIntValue("VARNHOLT_MONKEY_EMPTY") ? test::TestDb::Empty : test::TestDb::ExampleData;
    }

    // Every registered window, or those of a kind: the windows that open in
    // the main window's client area, or that hold a data grid.
    enum class Kind { Any, Child, WithGrid };
    static void windows(Kind kind = Kind::Any)
    {
        QTest::addColumn<QString>("name");
        const QStringList names = kind == Kind::Child      ? windowKinds().children
                                  : kind == Kind::WithGrid ? windowKinds().withGrid
                                                           : Forms::registeredNames();
        QVERIFY(!names.isEmpty());
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << name;
    }

    // Whether a window is a child window or holds a data grid shows only once it
    // is made: each is made once, hidden, over the database the hunts start
    // from, anything it asks answered at random.
    struct WindowKinds {
        QStringList children;
        QStringList withGrid;
    };
    static const WindowKinds& windowKinds()
    {
        static const WindowKinds kinds = [] {
            WindowKinds k;
            test::TestEnv env;
            test::TestDb db(env, content());
            QRandomGenerator rng(1);
            MonkeyUi mui(rng);
            Monkey monkey(rng, mui);
            startHunt(env, db, mui, monkey);
            for (const QString& name : Forms::registeredNames()) {
                const QPointer<Form> form = Forms::load(name);
                if (form && form->isMdiChild())
                    k.children << name;
                if (form && form->findChild<bind::DataGrid*>())
                    k.withGrid << name;
                test::TestEnv::unloadAll();
            }
            test::settle();
            endHunt(env);
            return k;
        }();
        return kinds;
    }

    static void run(const QString& name, bool inMainWindow, bool lockedAtLoad = false)
    {
        const quint64 seed = envNumber("VARNHOLT_MONKEY_SEED", 20261214);
        // Under a lock every read waits: fewer steps.
        const int steps = int(envNumber("VARNHOLT_MONKEY_STEPS", 300)) / (lockedAtLoad ? 4 : 1);
        QRandomGenerator rng(quint32((seed * 1000003ULL ^ nameHash(name)) + (inMainWindow ? 7 : 0) + (lockedAtLoad ? 13 : 0)));
        MonkeyUi mui(rng);
        Monkey monkey(rng, mui);
        StrayDialogGuard strays;
        Failure fail;
        QStringList changed;
        QElapsedTimer clock;
        clock.start();
        if (tracing())
            std::fprintf(stderr, "== %s%s seed %llu steps %d\n", qPrintable(name),
                         inMainWindow ? " (in the main window)" : "", seed, steps);
        {
            test::TestEnv env;
            test::TestDb db(env, content());
            QVERIFY(db.isValid());
            const auto before = startHunt(env, db, mui, monkey);
            // VARNHOLT_MONKEY_NODB=1: the working database is missing (=2: a file that is
            // not one); each window must say so and go on. Nothing is checked afterwards.
            const bool noDatabase = qEnvironmentVariableIntValue("VARNHOLT_MONKEY_NODB") != 0;
            if (noDatabase) {
                QFile::remove(db.path());
                // =2: a file that is not a database stands in its place.
                QFile junk(db.path());
                if (qEnvironmentVariableIntValue("VARNHOLT_MONKEY_NODB") == 2 && junk.open(QIODevice::WriteOnly))
                    junk.write(QByteArray(5000, 'J'));
            }
            QPointer<app::MDIForm1> main;
            if (inMainWindow) {
                main = new app::MDIForm1;
                main->show();
            }

            // VARNHOLT_MONKEY_LOCKED=1: another program takes the database now and then
            // (an exclusive lock over a stretch of steps), as a backup tool might.
            const bool locking = lockedAtLoad || qEnvironmentVariableIntValue("VARNHOLT_MONKEY_LOCKED") != 0;
            data::Connection other;
            bool locked = false;
            if (locking)
                QVERIFY(other.open(db.path()));
            // The lock is taken on purpose: a short wait tells the same.
            struct Wait {
                explicit Wait(bool shorter) { data::setBusyTimeoutMs(shorter ? 40 : data::kBusyTimeoutMs); }
                ~Wait() { data::setBusyTimeoutMs(data::kBusyTimeoutMs); }
            } wait(lockedAtLoad);
            if (lockedAtLoad)
                QVERIFY(locked = other.exec(QStringLiteral("BEGIN EXCLUSIVE")));

            QPointer<Form> form = Forms::show(name);
            QVERIFY2(form, qPrintable(name + QStringLiteral(" did not load")));
            for (int i = 0; i < steps; ++i) {
                if (locking && rng.bounded(12) == 0) {
                    if (!locked)
                        locked = other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
                    else
                        locked = !other.exec(QStringLiteral("ROLLBACK"));
                    if (tracing())
                        std::fprintf(stderr, "  (another program %s the database)\n", locked ? "takes" : "lets go of");
                }
                if (!form || form->isUnloading()) {
                    test::settle();
                    form = Forms::show(name);
                    ++monkey.reloads;
                    if (tracing())
                        std::fprintf(stderr, "  (reloaded)\n");
                    QVERIFY2(form, qPrintable(name + QStringLiteral(" did not load again")));
                } else if (!form->isVisible() || (form->subWindow() && !form->subWindow()->isVisible())) {
                    Forms::showForm(form);
                }
                if (tracing())
                    std::fprintf(stderr, " step %d\n", i);
                monkey.step(form);
                if (!afterStep(i, db.connection(), fail, !locked && !noDatabase))
                    break;
            }
            if (locked)
                other.exec(QStringLiteral("ROLLBACK"));
            other.close();
            test::TestEnv::unloadAll();
            if (!noDatabase)
                checkAfterHunt(db.path(), before, fail, &changed);
            delete main;
            test::settle();
            endHunt(env);
        }
        qInfo("%s: %d steps, %d reloads, %d modal windows, %d boxes answered, changed: %s, %lld ms", qPrintable(name),
              steps, monkey.reloads, monkey.modals, mui.boxes, qPrintable(changed.join(QLatin1Char(' '))),
              qint64(clock.elapsed()));
        const QString title = name + (inMainWindow ? QStringLiteral(" in the main window") : QString());
        if (const QString report = huntReport(title, seed, steps, fail, strays, monkey, mui); !report.isEmpty())
            QFAIL(qPrintable(report));
    }
};

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
