/*
 * Gives the main window its document windows and the menu and toolbar commands that work on them.
 * A setup function creates a Documents object for the main window, fills the menu and connects the
 * buttons. The editing, printing and saving commands ask activeDocument() for their target and
 * stop, some with a message, when there is none; opening makes a new window instead. Open and save
 * share the path in commonDialogFileName(), and the dialog settings are shared too, so a command
 * sets the ones it needs before its dialog runs.
 */
#include "app/Documents.h"

#include "app/MDIForm1.h"
#include "app/frmDocument.h"
#include "common/forms/Form.h"
#include "common/print/Printer.h"
#include "common/ui/Ui.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

#include <limits>
#include <ranges>

namespace vh::app {

VH_REGISTER_FORM(frmDocument);

QString& commonDialogFileName()
{
    static QString name;
    return name;
}

namespace {
// The dialog's filter as the program states it, and as the file dialog takes it.
const QString kFilter = QStringLiteral("All Files (*.*)|*.*");

// A relative path is resolved against the current directory, so titles and messages show the whole
// path.
QString fullPath(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

void say(const QString& text) { ui::msgBox(text, ui::Buttons::Ok, ui::Icon::None, QStringLiteral("Varnholt")); }

QMdiSubWindow* activeSub()
{
    QMdiArea* area = Forms::mdiArea();
    if (!area)
        return nullptr;
    // currentSubWindow() still names the child window while another top-level window, such as a
    // message box, is active; activeSubWindow() would return null then.
    QMdiSubWindow* sub = area->currentSubWindow();
    if (!sub || sub->isHidden())
        return nullptr;
    // A window in the middle of its unload no longer counts as active, so no command starts work
    // on it.
    if (auto* f = qobject_cast<Form*>(sub->widget()); f && f->isUnloading())
        return nullptr;
    return sub;
}
} // namespace

// A counter passed in is borrowed and has to outlive this object; without one, m_ownCounter counts
// from 0. ofMainWindow() searches for the object name set here, so the two texts must match.
Documents::Documents(QObject* parent, int* counter) : QObject(parent), m_counter(counter ? counter : &m_ownCounter)
{
    setObjectName(QStringLiteral("Documents"));
}

// The main window's Documents menu, its Window menu's "&New Window" and the
// toolbar's "Folders" and "Print" run the document commands.
static const bool vh_documents_setup = MDIForm1::registerSetup([](MDIForm1& w) {
    // The main window becomes the parent and so owns the object. ofMainWindow() searches direct
    // children only, so the parent must stay the window itself.
    auto* docs = new Documents(&w, &w.documentCounter);
    if (w.mnuView)
        docs->fillMenu(w.mnuView);
    if (w.mnuWindow) {
        QAction* a = docs->createNewWindowAction(w.mnuWindow);
        w.mnuWindow->insertAction(w.mnuWindowCascade, a);
    }
    if (w.Command12)
        QObject::connect(w.Command12, &QToolButton::clicked, docs, &Documents::Command12_Click);
    if (w.Command3)
        QObject::connect(w.Command3, &QToolButton::clicked, docs, &Documents::Command3_Click);
});

Documents* Documents::ofMainWindow()
{
    MDIForm1* w = MDIForm1::instance();
    return w ? w->findChild<Documents*>(QStringLiteral("Documents"), Qt::FindDirectChildrenOnly) : nullptr;
}

frmDocument* Documents::NewDocumentWindow()
{
    // Stops at the largest int, where one more increment would overflow; later documents then
    // share that number. The counter is raised before the title is built, so a count of 0 gives
    // "Document 1".
    if (*m_counter < std::numeric_limits<int>::max())
        ++*m_counter;
    auto* doc = new frmDocument;
    Forms::adopt(doc, frmDocument::staticFormName());
    doc->setWindowTitle(QStringLiteral("Document ") + QString::number(*m_counter));
    Forms::showForm(doc);
    return doc;
}

Form* Documents::activeChild() const
{
    QMdiSubWindow* sub = activeSub();
    return sub ? qobject_cast<Form*>(sub->widget()) : nullptr;
}

frmDocument* Documents::activeDocument() const { return qobject_cast<frmDocument*>(activeChild()); }

void Documents::mnufileclose_Click()
{
    QMdiSubWindow* sub = activeSub();
    if (!sub)
        return;
    QMdiArea* area = Forms::mdiArea();
    if (auto* f = qobject_cast<Form*>(sub->widget()))
        Forms::unload(f);
    else
        sub->close();
    // The next child window becomes the active one.
    if (area) {
        // The list runs from the oldest activation to the newest, so it is walked backwards: if A,
        // B and C were activated in turn, closing C activates B. sub may be deleted by now, so it
        // is only compared and not dereferenced.
        for (QMdiSubWindow* other : area->subWindowList(QMdiArea::ActivationHistoryOrder) | std::views::reverse) {
            if (other != sub && !other->isHidden()) {
                area->setActiveSubWindow(other);
                break;
            }
        }
    }
}

void Documents::MnuFileOpen_Click()
{
    // A QPointer turns null when its window is destroyed, which can happen while the dialog is
    // open; hence the second test of doc after it. A window made here stays open when the dialog
    // is cancelled.
    QPointer<frmDocument> doc = activeDocument();
    if (!doc)
        doc = NewDocumentWindow();
    dlgCommondialog.title = QStringLiteral("Open");
    dialogFilter = kFilter;
    dlgCommondialog.cancelError = false;
    const QString path = ui::services().openFileName(dlgCommondialog.title, kFilter, commonDialogFileName());
    if (path.isEmpty() || !doc)
        return;
    // Stored before loading, so the next dialog offers this path even if the load fails. The
    // window title changes only after a successful load.
    commonDialogFileName() = path;
    QString why;
    if (!doc->rtfText->loadFile(path, &why)) {
        say(QStringLiteral("The document could not be opened: ") + fullPath(path) + QLatin1Char('\r') + why);
        return;
    }
    doc->setWindowTitle(fullPath(path));
}

void Documents::mnuEditCopy_Click()
{
    if (frmDocument* doc = activeDocument())
        ui::services().setClipboardText(doc->rtfText->selRTF());
}

void Documents::mnuEditCut_Click()
{
    frmDocument* doc = activeDocument();
    if (!doc)
        return;
    // The selection has to be copied before it is removed. textCursor() returns a copy of the
    // cursor, but an edit made through it reaches the document itself.
    ui::services().setClipboardText(doc->rtfText->selRTF());
    doc->rtfText->textCursor().removeSelectedText();
}

void Documents::mnuEditPaste_Click()
{
    if (frmDocument* doc = activeDocument())
        doc->rtfText->setSelRTF(ui::services().clipboardText());
}

void Documents::mnuFilePageSetup_Click()
{
    if (!activeDocument()) {
        say(QStringLiteral(" You must have a document open to setup print."));
        return;
    }
    dlgCommondialog.title = QStringLiteral("Page Setup");
    dlgCommondialog.cancelError = true;
    dlgCommondialog.showPrinter(print::printer());  // nothing is read back
}

void Documents::mnuFilePrint_Click()
{
    QPointer<frmDocument> doc = activeDocument();
    if (!doc) {
        say(QStringLiteral(" You must have a document open to print."));
        return;
    }
    dlgCommondialog.title = QStringLiteral("Print");
    dlgCommondialog.cancelError = true;
    // Assigned afresh, so a Selection flag from an earlier print does not carry over to a document
    // with nothing selected.
    dlgCommondialog.flags = print::PrintDialog::ReturnDc | print::PrintDialog::NoPageNums;
    if (doc->rtfText->textCursor().hasSelection())
        dlgCommondialog.flags += print::PrintDialog::Selection;
    if (!dlgCommondialog.showPrinter(print::printer()) || !doc)
        return;
    // The box prints the selection, or everything, as one whole job.
    doc->rtfText->selPrint(print::printer());
}

// Save and Save As both come here and differ only in the dialog's title, so each of them asks for
// a path. The name offered is the one a dialog last returned, whichever document that was for.
void Documents::saveDocument(const QString& title)
{
    QPointer<frmDocument> doc = activeDocument();
    if (!doc) {
        say(QStringLiteral("You have to open a document to be able to save it."));
        return;
    }
    dlgCommondialog.title = title;
    dialogFilter = kFilter;
    dlgCommondialog.cancelError = false;
    const QString path = ui::saveFileName(title, kFilter, commonDialogFileName());
    if (path.isEmpty() || !doc)
        return;
    commonDialogFileName() = path;
    QString why;
    if (!doc->rtfText->saveFile(path, &why)) {
        say(QStringLiteral("The document could not be saved: ") + fullPath(path) + QLatin1Char('\r') + why);
        return;
    }
    doc->setWindowTitle(fullPath(path));
}

void Documents::fillMenu(QMenu* menu)
{
    auto add = [&](const char* name, const QString& caption, void (Documents::*slot)()) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, slot);
    };
    add("mnuFileNew", QStringLiteral("NewDocument"), &Documents::mnuFileNew_Click);
    add("mnufileclose", QStringLiteral("Close"), &Documents::mnufileclose_Click);
    add("MnuFileOpen", QStringLiteral("Open"), &Documents::MnuFileOpen_Click);
    add("mnuEditCopy", QStringLiteral("Copy"), &Documents::mnuEditCopy_Click);
    add("mnuEditCut", QStringLiteral("Cut"), &Documents::mnuEditCut_Click);
    add("mnuEditPaste", QStringLiteral("Paste"), &Documents::mnuEditPaste_Click);
    add("mnuFilePageSetup", QStringLiteral("PrintSetup"), &Documents::mnuFilePageSetup_Click);
    add("mnuFilePrint", QStringLiteral("Print"), &Documents::mnuFilePrint_Click);
    add("mnuFileSaveAs", QStringLiteral("SaveAs"), &Documents::mnuFileSaveAs_Click);
    add("mnuFileSave", QStringLiteral("Save"), &Documents::mnuFileSave_Click);
}

QAction* Documents::createNewWindowAction(QObject* parent)
{
    // The parent owns the action, but the caller still has to insert it into a menu.
    auto* a = new QAction(QStringLiteral("&New Window"), parent);
    a->setObjectName(QStringLiteral("mnuWindowNewWindow"));
    connect(a, &QAction::triggered, this, &Documents::mnuWindowNewWindow_Click);
    return a;
}

} // namespace vh::app
