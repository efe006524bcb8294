/*
 * Drives the main window's document commands through their menu actions and toolbar buttons, then
 * checks captions, text, formats, dialogs, messages and print jobs. Each test builds its own
 * World, which joins the test environment, the main window and its documents. Answers to dialogs
 * must be queued in env.ui before the command that asks for them is triggered; a null text answer
 * plays Cancel. Saved files go to the environment's folder, so a second document can read them
 * back for comparison. The printer and the last dialog file name are reached outside World, which
 * is why its constructor resets them.
 */
#include "app/Documents.h"
#include "app/MDIForm1.h"
#include "app/Outside.h"
#include "app/frmDocument.h"
#include "common/print/Printer.h"
#include "common/rtf/Rtf.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolButton>
#include <QTextBlock>
#include <QtTest>

using namespace vh;
using namespace vh::app;

namespace {

// A window of another kind that lives in the client area.
class OtherChild : public Form {
    Q_OBJECT
    VH_FORM(OtherChild)
public:
    // noDocumentMessages needs this form to turn up as docs.activeChild() and among the area's
    // subwindows, in the place a document would take.
    bool isMdiChild() const override { return true; }
};

// The main window with its document commands.
struct World {
    // Members are built in the order written: env has to exist before the main window, and area,
    // docs and menu are read from main. Destruction runs the other way, so env outlasts the
    // window.
    test::TestEnv env;
    MDIForm1 main;
    QMdiArea* area = main.area();
    // The pointer is dereferenced at once, so the main window must have its Documents object by
    // the end of its constructor.
    Documents& docs = *Documents::ofMainWindow();
    QMenu* menu = main.mnuView;

    World()
    {
        main.resize(1000, 800);
        main.show();
        // The printer is shared between tests. The print tests compare jobsEnded() with fixed
        // counts such as 1 and 2, so jobs of an earlier test must not carry over.
        print::printer().setOutputNone();
        print::printer().clearJobs();
        // The name is shared by the file dialogs. Left over from an earlier test, it would be
        // offered by the first save dialog, where theDialogsOfferTheNameLastReturned expects an
        // empty one.
        commonDialogFileName().clear();
    }
    // The body runs before the members are destroyed, so the forms are unloaded while the main
    // window and env still exist. This also covers the OtherChild that a test creates with new.
    ~World() { test::TestEnv::unloadAll(); }
    void trigger(const QString& name)
    {
        // The lookup is by exact object name, case included, and the names are not uniform:
        // mnuFileNew, mnufileclose, MnuFileOpen. A name that is not found records a failure and
        // leaves this helper only, so the calling test continues.
        QAction* a = menu->findChild<QAction*>(name);
        QVERIFY2(a, qPrintable(name));
        a->trigger();
        test::settle();
    }
    QStringList captions() const
    {
        QStringList out;
        // The list comes in order of creation, not of activation, so an expected list such as
        // "Document 2", "Document 3" holds whichever of them is active. Hidden subwindows are left
        // out.
        for (QMdiSubWindow* s : area->subWindowList())
            if (!s->isHidden())
                out << s->widget()->windowTitle();
        return out;
    }
    frmDocument* active() const { return docs.activeDocument(); }
    QString write(const QString& name, const QByteArray& data) const
    {
        // The file is closed when f goes out of scope, so the data is written out before the
        // caller uses the returned path.
        QFile f(env.file(name));
        f.open(QIODevice::WriteOnly);
        f.write(data);
        return QFileInfo(f).absoluteFilePath();
    }
};

void makeBold(QTextEdit* box, const QString& word)
{
    // Finds the first occurrence only, through a cursor of its own, so the box's selection does
    // not move. Merging sets the weight and leaves the word's other formatting alone.
    QTextCursor c = box->document()->find(word);
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    c.mergeCharFormat(f);
}

// A missing word counts as not bold, so a negated check means something only after the whole text
// has been compared, as the callers do.
bool isBold(QTextEdit* box, const QString& word)
{
    QTextCursor c = box->document()->find(word);
    if (c.isNull())
        return false;
    // charFormat() describes the character before the cursor, so the cursor goes one past the
    // start of the word. In "Hello bold world" the word "bold" starts at 6: position 7 reads the
    // "b", while position 6 would read the space before it.
    c.setPosition(c.selectionStart() + 1);
    return c.charFormat().fontWeight() >= QFont::Bold;
}

// The format inside a word of the box.
QTextCharFormat formatOf(QTextEdit* box, const QString& word)
{
    // A missing word gives a default format, which reads as neither bold, italic nor underlined.
    QTextCursor c = box->document()->find(word);
    if (c.isNull())
        return {};
    c.setPosition(c.selectionStart() + 1);
    return c.charFormat();
}

// Selects the first occurrence in the box itself; the copy, cut, paste and print commands then act
// on that selection.
void select(QTextEdit* box, const QString& text)
{
    box->setTextCursor(box->document()->find(text));
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data only fills the table
// for the slot it is named after, which then runs once per row.
class TestDocuments : public QObject {
    Q_OBJECT
private slots:
    // The number comes from a counter that closing does not lower: 1 is closed, the next document
    // is 2, New Window makes 3, and after 3 is closed the counter still stands at 3.
    void menuAndNumbering()
    {
        World w;
        QCOMPARE(w.menu->title(), QStringLiteral("&Documents"));
        QStringList captions;
        for (QAction* a : w.menu->actions())
            captions << a->text();
        QCOMPARE(captions, (QStringList{"NewDocument", "Close", "Open", "Copy", "Cut", "Paste", "PrintSetup", "Print",
                                        "SaveAs", "Save"}));
        // "&New Window" heads the Window menu.
        QAction* newWindow = w.main.mnuWindow->actions().value(0);
        QCOMPARE(newWindow->text(), QStringLiteral("&New Window"));
        QCOMPARE(newWindow->objectName(), QStringLiteral("mnuWindowNewWindow"));
        QCOMPARE(w.main.mnuWindow->actions().value(1), w.main.mnuWindowCascade);

        w.trigger("mnuFileNew");
        QCOMPARE(w.captions(), QStringList{"Document 1"});
        QCOMPARE(w.active()->windowTitle(), QStringLiteral("Document 1"));
        QTest::keyClicks(w.active()->rtfText, "typed");
        // Closing discards the text without a question; the number is not reused.
        w.trigger("mnufileclose");
        QVERIFY(w.captions().isEmpty());
        QVERIFY(w.env.ui.calls.isEmpty());
        w.trigger("mnuFileNew");
        QCOMPARE(w.captions(), QStringList{"Document 2"});
        QTest::keyClicks(w.active()->rtfText, "second");
        // New Window adds a new, empty document.
        newWindow->trigger();
        test::settle();
        QCOMPARE(w.captions(), (QStringList{"Document 2", "Document 3"}));
        QCOMPARE(w.active()->windowTitle(), QStringLiteral("Document 3"));
        QVERIFY(w.active()->rtfText->document()->isEmpty());
        // A form name appears once for each loaded instance, so the two open documents count as 2
        // and the closed first one is gone.
        QCOMPARE(Forms::loadedNames().count(QStringLiteral("frmDocument")), 2);
        // The Window menu lists the documents under their captions.
        w.main.refreshWindowList();
        QStringList listed;
        for (QAction* a : w.main.mnuWindow->actions())
            listed << a->text();
        // The filter matches part of the text, so an entry may carry more than the caption, but
        // there must be exactly one for each document.
        QVERIFY(listed.filter(QStringLiteral("Document 2")).size() == 1);
        QVERIFY(listed.filter(QStringLiteral("Document 3")).size() == 1);
        // Close makes the other document the active one.
        w.trigger("mnufileclose");
        QCOMPARE(w.active()->windowTitle(), QStringLiteral("Document 2"));
        QCOMPARE(w.active()->rtfText->toPlainText(), QStringLiteral("second"));
        QCOMPARE(w.docs.documentCounter(), 3);
        QCOMPARE(w.main.documentCounter, 3);
    }

    // An empty message means that the command must do its work without a dialog or message. The
    // leading spaces in the two print texts are part of what is compared.
    void noDocumentMessages_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message");
        QTest::newRow("print") << "mnuFilePrint" << " You must have a document open to print.";
        QTest::newRow("print setup") << "mnuFilePageSetup" << " You must have a document open to setup print.";
        QTest::newRow("save") << "mnuFileSave" << "You have to open a document to be able to save it.";
        QTest::newRow("save as") << "mnuFileSaveAs" << "You have to open a document to be able to save it.";
        QTest::newRow("close") << "mnufileclose" << QString();
        QTest::newRow("copy") << "mnuEditCopy" << QString();
        QTest::newRow("cut") << "mnuEditCut" << QString();
        QTest::newRow("paste") << "mnuEditPaste" << QString();
    }
    void noDocumentMessages()
    {
        QFETCH(QString, action);
        QFETCH(QString, message);
        // Each row runs twice, with an empty client area and with a child that is not a document;
        // the outcome must be the same except for Close.
        for (bool otherChild : {false, true}) {
            World w;
            Form* other = nullptr;
            if (otherChild) {
                // A child window of another kind is left as it is (Close aside).
                other = new OtherChild;
                // The form is handed to Forms before it is shown. From then on it is unloaded
                // through Forms, by the Close command or by World's destructor, and the test does
                // not delete it.
                Forms::adopt(other, OtherChild::staticFormName());
                other->setWindowTitle(QStringLiteral("Other"));
                Forms::showForm(other);
                test::settle();
                QCOMPARE(w.docs.activeChild(), other);
            }
            w.trigger(action);
            if (message.isEmpty()) {
                QVERIFY(w.env.ui.calls.isEmpty());
            } else {
                // Dialogs are recorded in calls along with messages, so a size of 1 also shows
                // that no print or save dialog was opened.
                QCOMPARE(w.env.ui.calls.size(), 1);
                const test::UiCall box = w.env.ui.lastMessage();
                QCOMPARE(box.text, message);
                QCOMPARE(box.title, QStringLiteral("Varnholt"));
                QCOMPARE(box.buttons, ui::Buttons::Ok);
                QCOMPARE(box.icon, ui::Icon::None);
            }
            // Close acts on the active child of whatever kind, so here the other window is
            // unloaded.
            if (otherChild && action == QLatin1String("mnufileclose")) {
                QVERIFY(!Forms::isLoaded(QStringLiteral("OtherChild")));
            } else if (otherChild) {
                QCOMPARE(w.captions(), QStringList{"Other"});
            }
            // These commands must not create a document on their own, unlike Open, which does so
            // when none is there.
            QVERIFY(!Forms::isLoaded(QStringLiteral("frmDocument")));
            QVERIFY(print::printer().jobs().isEmpty());
        }
    }

    void openCancelAndFailures()
    {
        World w;
        // Open with no document, then Cancel: one new, empty, numbered document stays.
        w.env.ui.answerText(QString());
        w.trigger("MnuFileOpen");
        QCOMPARE(w.captions(), QStringList{"Document 1"});
        QVERIFY(w.active()->rtfText->document()->isEmpty());
        const test::UiCall dlg = w.env.ui.callsOf("open").first();
        QCOMPARE(dlg.title, QStringLiteral("Open"));
        QCOMPARE(w.docs.dialogFilter, QStringLiteral("All Files (*.*)|*.*"));
        // For a file dialog the recorded text is its filter, so this shows that the filter held by
        // docs reaches the dialog.
        QCOMPARE(dlg.text, QStringLiteral("All Files (*.*)|*.*"));

        // Files that cannot be opened are reported with the reason; the caption
        // and the content stay.
        QTest::keyClicks(w.active()->rtfText, "kept");
        const QString plain = w.write("plain.txt", "not rich text");
        const QString missing = QDir(w.env.folder()).absoluteFilePath("missing.rtf");
        for (const QString& path : {plain, missing}) {
            // Clears the records of the previous dialog and message, so that the count of 1 below
            // belongs to this path alone.
            w.env.ui.clear();
            w.env.ui.answerText(path);
            QCOMPARE(w.main.Command12->toolTip(), QStringLiteral("Folders"));
            w.main.Command12->click();  // the toolbar's Folders does the same
            test::settle();
            QCOMPARE(w.env.ui.messages().size(), 1);
            if (path == plain)
                QVERIFY(w.env.ui.lastMessage().text.endsWith(QStringLiteral("\rThe text is not in rich-text format (RTF).")));
            // The message is the fixed words, the path with native separators, a carriage return
            // and then the reason. The wording of the reason is checked only for the file that
            // exists but is not RTF.
            QVERIFY(w.env.ui.lastMessage().text.startsWith(
                QStringLiteral("The document could not be opened: ") + QDir::toNativeSeparators(path) + "\r"));
            QCOMPARE(w.captions(), QStringList{"Document 1"});
            QCOMPARE(w.active()->rtfText->toPlainText(), QStringLiteral("kept"));
        }
    }

    void typeSaveReopen()
    {
        World w;
        w.trigger("mnuFileNew");
        // The pointer is kept because active() changes once a second document is made further
        // down.
        frmDocument* doc = w.active();
        QTest::keyClicks(doc->rtfText, "Hello bold world");
        makeBold(doc->rtfText, "bold");

        // Cancel: nothing saved, the caption stays.
        w.env.ui.answerText(QString());
        w.trigger("mnuFileSave");
        QCOMPARE(w.env.ui.callsOf("save").last().title, QStringLiteral("Save"));
        QCOMPARE(doc->windowTitle(), QStringLiteral("Document 1"));

        // A file that cannot be written is reported; the caption stays.
        const QString bad = QDir(w.env.folder()).absoluteFilePath("no/such/folder/x.rtf");
        w.env.ui.answerText(bad);
        w.trigger("mnuFileSaveAs");
        QCOMPARE(w.env.ui.callsOf("save").last().title, QStringLiteral("Save As"));
        QVERIFY(w.env.ui.lastMessage().text.startsWith(QStringLiteral("The document could not be saved: ") +
                                                       QDir::toNativeSeparators(bad)));
        QCOMPARE(doc->windowTitle(), QStringLiteral("Document 1"));

        // Saving onto an existing file replaces it without a question.
        const QString path = w.write("letter.rtf", "old content");
        // Removes the failure message of the previous save, which would otherwise break the check
        // that this one is silent.
        w.env.ui.clear();
        w.env.ui.answerText(path);
        w.trigger("mnuFileSaveAs");
        QVERIFY(w.env.ui.messages().isEmpty());
        QCOMPARE(doc->windowTitle(), QDir::toNativeSeparators(path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("{\\rtf1"));

        // Reopen in a new document: the caption is the path, the bold is kept.
        w.trigger("mnuFileNew");
        w.env.ui.answerText(path);
        w.trigger("MnuFileOpen");
        // Open loads into the active document, here the empty one just made, so the first document
        // keeps its own text and window.
        frmDocument* again = w.active();
        QVERIFY(again != doc);
        QCOMPARE(again->windowTitle(), QDir::toNativeSeparators(path));
        QCOMPARE(again->rtfText->toPlainText(), QStringLiteral("Hello bold world"));
        QVERIFY(isBold(again->rtfText, "bold"));
        QVERIFY(!isBold(again->rtfText, "Hello"));

        // Save on an opened document still asks, titled "Save".
        const QString other = QDir(w.env.folder()).absoluteFilePath("copy.rtf");
        w.env.ui.answerText(other);
        w.trigger("mnuFileSave");
        QCOMPARE(w.env.ui.callsOf("save").last().title, QStringLiteral("Save"));
        // The caption moves to the path of the latest save, even though the document was opened
        // from another file.
        QCOMPARE(again->windowTitle(), QDir::toNativeSeparators(other));
        QVERIFY(QFile::exists(other));
    }

    // One dialog control: each of its dialogs offers the name the last one
    // returned, the backup's first dialog included; a cancel keeps the name.
    void theDialogsOfferTheNameLastReturned()
    {
        World w;
        w.trigger("mnuFileNew");
        const QString saved = QDir(w.env.folder()).absoluteFilePath("first.rtf");
        w.env.ui.answerText(saved);
        w.trigger("mnuFileSaveAs");
        QCOMPARE(w.env.ui.callsOf("save").last().initial, QString());
        w.env.ui.answerText(QString());
        w.trigger("MnuFileOpen");
        // The save dialog's result is offered by the open dialog. Its cancel then leaves the name
        // alone, so the backup's dialog offers the same one.
        QCOMPARE(w.env.ui.callsOf("open").last().initial, saved);
        w.env.ui.answerText(QString());
        QVERIFY(!BackupDatabase());
        QCOMPARE(w.env.ui.callsOf("open").last().initial, saved);

        const QString picked = w.env.file("Varnholt2.mdb");
        // Two answers are queued for one click: the first dialog returns picked and the second is
        // cancelled. The next save must therefore offer picked, not an empty name.
        w.env.ui.answerText(picked).answerText(QString());
        w.main.Command7->click();
        test::settle();
        w.env.ui.answerText(QString());
        w.trigger("mnuFileSave");
        QCOMPARE(w.env.ui.callsOf("save").last().title, QStringLiteral("Save"));
        QCOMPARE(w.env.ui.callsOf("save").last().initial, picked);
    }

    void formattingKeysWhileTyping()
    {
        World w;
        w.trigger("mnuFileNew");
        frmDocument* doc = w.active();
        QTextEdit* box = doc->rtfText;
        box->setFocus();
        // Switched on, typed, switched off again.
        QTest::keyClicks(box, "plain ");
        // Each key is pressed before and after its word, so the word carries one format and the
        // space after it none.
        for (const auto& [key, word] : {std::pair{Qt::Key_B, "heavy"}, {Qt::Key_I, "slanted"}, {Qt::Key_U, "lined"}}) {
            QTest::keyClick(box, key, Qt::ControlModifier);
            QTest::keyClicks(box, word);
            QTest::keyClick(box, key, Qt::ControlModifier);
            QTest::keyClicks(box, " ");
        }
        QTest::keyClicks(box, "after");
        // On a selection.
        select(box, "plain");
        QTest::keyClick(box, Qt::Key_B, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_U, Qt::ControlModifier);
        // The unchanged text shows that the shortcuts themselves insert no characters.
        QCOMPARE(box->toPlainText(), QStringLiteral("plain heavy slanted lined after"));

        const QString path = QDir(w.env.folder()).absoluteFilePath("styled.rtf");
        w.env.ui.answerText(path);
        w.trigger("mnuFileSaveAs");
        w.trigger("mnuFileNew");
        w.env.ui.answerText(path);
        w.trigger("MnuFileOpen");
        QTextEdit* again = w.active()->rtfText;
        QVERIFY(again != box);
        struct Want {
            const char* word;
            bool bold, italic, underline;
        };
        // The formats are read from the reopened file, so they have passed through writing and
        // reading RTF. "plain" got bold and underline together from the selection, the next three
        // words one format each, and "after" shows that every key was switched off again.
        for (const Want& want : {Want{"plain", true, false, true}, Want{"heavy", true, false, false},
                                 Want{"slanted", false, true, false}, Want{"lined", false, false, true},
                                 Want{"after", false, false, false}}) {
            const QTextCharFormat f = formatOf(again, want.word);
            QVERIFY2((f.fontWeight() >= QFont::Bold) == want.bold, want.word);
            QVERIFY2(f.fontItalic() == want.italic, want.word);
            QVERIFY2(f.fontUnderline() == want.underline, want.word);
        }
    }

    void copyCutPasteBetweenDocuments()
    {
        World w;
        w.trigger("mnuFileNew");
        frmDocument* a = w.active();
        QTest::keyClicks(a->rtfText, "one two three");
        makeBold(a->rtfText, "two");
        select(a->rtfText, "two three");
        w.trigger("mnuEditCopy");
        // The clipboard holds the markup itself, as plain text.
        QVERIFY(w.env.ui.clipboardText().startsWith(QStringLiteral("{\\rtf1")));
        QCOMPARE(a->rtfText->toPlainText(), QStringLiteral("one two three"));

        w.trigger("mnuFileNew");
        frmDocument* b = w.active();
        QTest::keyClicks(b->rtfText, "[] end");
        select(b->rtfText, "[]");
        w.trigger("mnuEditPaste");
        // The paste replaces the selected "[]" in "[] end" and leaves the space behind it, which
        // gives "two three end".
        QCOMPARE(b->rtfText->toPlainText(), QStringLiteral("two three end"));
        QVERIFY(isBold(b->rtfText, "two"));
        QVERIFY(!isBold(b->rtfText, "three"));

        // Cut takes the selection out.
        select(b->rtfText, "three ");
        w.trigger("mnuEditCut");
        QCOMPARE(b->rtfText->toPlainText(), QStringLiteral("two end"));
        QTextDocument cut;
        // The clipboard holds markup, so it is read into a separate document before the text is
        // compared, trailing space included.
        QVERIFY(rtf::read(cut, w.env.ui.clipboardText()));
        QCOMPARE(cut.toPlainText(), QStringLiteral("three "));

        // Plain text from another program goes in as it is; no text: the selection goes.
        w.env.ui.setClipboardText(QStringLiteral("plain"));
        w.trigger("mnuEditPaste");
        // After the cut the cursor stands where "three " was, between "two " and "end", so the
        // pasted word joins "end" without a space.
        QCOMPARE(b->rtfText->toPlainText(), QStringLiteral("two plainend"));
        w.env.ui.setClipboardText(QString());
        select(b->rtfText, "plain");
        w.trigger("mnuEditPaste");
        QCOMPARE(b->rtfText->toPlainText(), QStringLiteral("two end"));
    }

    void printWholeOrSelection()
    {
        World w;
        w.trigger("mnuFileNew");
        frmDocument* doc = w.active();
        doc->rtfText->setPlainText(QStringLiteral("first line\nsecond line"));

        // Cancel: nothing printed.
        w.env.ui.answerPrint(false);
        QCOMPARE(w.main.Command3->toolTip(), QStringLiteral("Print"));
        w.main.Command3->click();  // the toolbar's Print does the same
        QCOMPARE(w.docs.dlgCommondialog.title, QStringLiteral("Print"));
        QCOMPARE(w.docs.dlgCommondialog.flags, 264);
        QVERIFY(w.docs.dlgCommondialog.cancelError);
        QVERIFY(print::printer().jobs().isEmpty());

        // Nothing selected: the whole document, one job.
        w.env.ui.answerPrint(true);
        w.trigger("mnuFilePrint");
        QCOMPARE(w.docs.dlgCommondialog.flags, 264);
        QCOMPARE(print::printer().jobsEnded(), 1);
        // The newline in the plain text makes two paragraphs, and each is printed as a line of its
        // own.
        QCOMPARE(print::printer().lastJob()->textLines(), (QStringList{"first line", "second line"}));
        QVERIFY(!print::printer().jobOpen());

        // A selection: only the selection, and the dialog preselects it.
        select(doc->rtfText, "second");
        w.env.ui.answerPrint(true);
        w.trigger("mnuFilePrint");
        // Compared with the 264 of a print without a selection, only the lowest bit is added: 264
        // + 1 = 265.
        QCOMPARE(w.docs.dlgCommondialog.flags, 265);
        QCOMPARE(print::printer().lastJob()->textLines(), QStringList{"second"});

        // Print setup: the printer dialog titled "Page Setup"; a cancel ends it silently.
        w.env.ui.answerPrint(false);
        w.trigger("mnuFilePageSetup");
        QCOMPARE(w.env.ui.callsOf("print").last().title, QStringLiteral("Page Setup"));
        QVERIFY(w.env.ui.messages().isEmpty());
        // The two jobs are the whole document and the selection; neither the cancelled print nor
        // the cancelled setup adds one.
        QCOMPARE(print::printer().jobsEnded(), 2);
    }

    void printsToPdf()
    {
        World w;
        w.trigger("mnuFileNew");
        frmDocument* doc = w.active();
        QStringList lines;
        // The text has to run over one page for the page count to mean anything; the check for at
        // least 2 pages confirms that 120 lines do.
        for (int i = 1; i <= 120; ++i)
            lines << QStringLiteral("Line %1 of the document").arg(i);
        doc->rtfText->setPlainText(lines.join('\n'));
        const QString pdf = w.env.file("doc.pdf");
        print::printer().setOutputPdf(pdf);
        w.env.ui.answerPrint(true);
        w.trigger("mnuFilePrint");
        // The output is reset before the checks, because a failed check leaves the test at once
        // and would leave the shared printer writing to the PDF.
        print::printer().setOutputNone();
        QVERIFY(print::printer().lastOutputOk());
        const int pages = print::printer().lastJob()->pageCount();
        QVERIFY(pages >= 2);
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray data = f.readAll();
        // Counts the page objects in the raw PDF. The character after "/Type /Page" is part of
        // each pattern so that the page tree's "/Type /Pages" is not counted as a page.
        QCOMPARE(int(data.count("/Type /Page\n") + data.count("/Type /Page ") + data.count("/Type /Page\r")), pages);
    }

    void newDocumentOpensAtItsDesignedSize()
    {
        World w;
        w.trigger("mnuFileNew");
        frmDocument* doc = w.active();
        QVERIFY(doc->subWindow()->isVisible());
        // The expected size is given in twips, 1440 to the inch: at 96 pixels per inch, 4680 by
        // 3195 twips are 312 by 213 pixels. It is the size of the form, not of the subwindow frame
        // around it.
        QCOMPARE(doc->size(), QSize(tw(4680), tw(3195)));
        QVERIFY(doc->rtfText->isVisible());
        QVERIFY(doc->rtfText->height() > tw(2000));
    }

    void resizeKeepsBorder()
    {
        World w;
        w.trigger("mnuFileNew");
        frmDocument* doc = w.active();
        doc->resize(600, 450);
        test::settle();
        const QRect box = doc->rtfText->geometry();
        QCOMPARE(box.topLeft(), QPoint(tw(100), tw(100)));
        // QRect::right() is the last column inside the rectangle, hence the extra 1. With a
        // 7-pixel border in a width of 600, the box spans columns 7 to 592, and 600 - 592 - 1 = 7.
        QCOMPARE(doc->width() - box.right() - 1, tw(100));
        QCOMPARE(doc->height() - box.bottom() - 1, tw(100));
        // The right margin is a position in twips, 400 short of the box's width, and the wrap
        // width is the same distance in pixels. Both must follow the box when it is resized.
        QCOMPARE(doc->rtfText->rightMargin(), toTwips(box.width()) - 400);
        QCOMPARE(doc->rtfText->lineWrapColumnOrWidth(), tw(toTwips(box.width()) - 400));
        // Too small for the border: passed over, nothing breaks.
        doc->resize(5, 5);
        test::settle();
        QCOMPARE(doc->rtfText->geometry(), box);
    }
};

// The test classes with Q_OBJECT are defined in this source file, so the moc output has to be
// included after them.
QTEST_MAIN(TestDocuments)
#include "tst_documents.moc"
