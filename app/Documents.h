#pragma once
#include "common/print/PromptPrinter.h"

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace vh {
class Form;
}

namespace vh::app {

class frmDocument;

// The file name the main window's dialog control last returned, for the rest
// of the run: its next dialog offers it, whether the document commands or the
// backup open it.
QString& commonDialogFileName();

// The main window's small word processor: rich-text documents in child
// windows, and the commands of the Documents menu, the Window menu's
// "&New Window" and the toolbar's "Folders" and "Print". Every command works
// on the main window's active child window. One instance lives with the main
// window; it holds the document counter for the whole run.
class Documents : public QObject {
    Q_OBJECT
public:
    // counter: the main window's document counter (nullptr: one of its own).
    explicit Documents(QObject* parent = nullptr, int* counter = nullptr);

    // The document commands of the main window (nullptr before it is built).
    static Documents* ofMainWindow();

    // The file and print dialog settings of the main window's dialog control.
    print::PrintDialog dlgCommondialog;
    QString dialogFilter;

    // The documents made so far in this run (never lowered).
    int documentCounter() const { return *m_counter; }

    // A new empty document window captioned "Document <n>", shown as the
    // active child window.
    frmDocument* NewDocumentWindow();

    // The active child window, and the document it is (nullptr when it is no document).
    Form* activeChild() const;
    frmDocument* activeDocument() const;

    // Fills the "&Documents" menu: NewDocument, Close, Open, Copy, Cut, Paste,
    // PrintSetup, Print, SaveAs, Save (each action named after its control).
    void fillMenu(QMenu* menu);
    // The Window menu's "&New Window".
    QAction* createNewWindowAction(QObject* parent);

public slots:
    void mnuFileNew_Click() { NewDocumentWindow(); }
    void mnuWindowNewWindow_Click() { NewDocumentWindow(); }
    void mnufileclose_Click();
    void MnuFileOpen_Click();
    void Command12_Click() { MnuFileOpen_Click(); }  // toolbar "Folders"
    void mnuEditCopy_Click();
    void mnuEditCut_Click();
    void mnuEditPaste_Click();
    void mnuFilePageSetup_Click();
    void mnuFilePrint_Click();
    void Command3_Click() { mnuFilePrint_Click(); }  // toolbar "Print"
    void mnuFileSaveAs_Click() { saveDocument(QStringLiteral("Save As")); }
    void mnuFileSave_Click() { saveDocument(QStringLiteral("Save")); }

private:
    void saveDocument(const QString& title);
    int m_ownCounter = 0;
    int* m_counter;
};

} // namespace vh::app
