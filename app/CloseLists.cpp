/*
 * Closes windows in bulk, either by a fixed list of names or by sweeping over whatever is loaded.
 * For a side-bar picture, its window is shown and then the listed windows it neither shows nor
 * keeps are unloaded. The larger closes are built from the smaller ones: child windows go first,
 * then the receivables list or the remaining forms, and the main window last if it is to go at
 * all. The sweeps ask for the loaded windows afresh on each pass, because one unload can change
 * which others are open.
 */
#include "app/CloseLists.h"

#include "app/MDIForm1.h"
#include "common/forms/Form.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace vh::app {

namespace {
// Enough passes for any chain of windows loading one another on unload; a
// pair of windows that reload each other for ever cannot hang the program.
constexpr int kMaxPasses = 200;
} // namespace

const QStringList& switchModuleList()
{
    static const QStringList list = {
        QStringLiteral("Customers"),      QStringLiteral("Products"),        QStringLiteral("BusinessLedger"),
        QStringLiteral("test"),           QStringLiteral("FrmInventory"),    QStringLiteral("Frmpayables"),
        QStringLiteral("EmpSched"),       QStringLiteral("frmEmployee"),     QStringLiteral("OrderDetails"),
        QStringLiteral("Addressbook"),    QStringLiteral("Calculator"),      QStringLiteral("Dialog"),
        QStringLiteral("Dialog1"),        QStringLiteral("Dialog2"),         QStringLiteral("Dialog3"),
        QStringLiteral("Form1"),          QStringLiteral("Form2"),           QStringLiteral("Form3"),
        QStringLiteral("Form3Help"),      QStringLiteral("Form4"),           QStringLiteral("Form5"),
        QStringLiteral("Form6"),          QStringLiteral("Form7"),           QStringLiteral("Form9"),
        QStringLiteral("frmAbout"),       QStringLiteral("frmCategories"),   QStringLiteral("frmchecks"),
        QStringLiteral("frmEmployees1a"), QStringLiteral("frmEmpSchedule"),  QStringLiteral("FrmHelp2"),
        QStringLiteral("frmOrders"),      QStringLiteral("frmOrders1"),      QStringLiteral("frmPayroll2"),
        QStringLiteral("frmPayroll"),     QStringLiteral("frmShippers"),     QStringLiteral("frmSuppliers"),
        QStringLiteral("Orders"),         QStringLiteral("FrmReceive"),      QStringLiteral("frmreceive1"),
        QStringLiteral("PayrollByDate"),  QStringLiteral("SuppliersAddress"),
    };
    return list;
}

const QList<SideBarArea>& sideBarAreas()
{
    // Names are compared exactly, case included. A kept window spelled differently here than in
    // switchModuleList() would be unloaded all the same.
    static const QList<SideBarArea> areas = {
        {QStringLiteral("Picture3"), QStringLiteral("Customers"), {QStringLiteral("OrderDetails")}},
        {QStringLiteral("Picture6"), QStringLiteral("frmSuppliers"), {QStringLiteral("EmpSched")}},
        {QStringLiteral("Picture12"), QStringLiteral("frmEmployee"), {QStringLiteral("EmpSched"), QStringLiteral("OrderDetails")}},
        {QStringLiteral("Picture5"), QStringLiteral("FrmInventory"), {QStringLiteral("EmpSched"), QStringLiteral("OrderDetails")}},
        {QStringLiteral("Picture9"), QStringLiteral("EmpSched"), {QStringLiteral("OrderDetails")}},
        {QStringLiteral("Picture7"), QStringLiteral("frmPayroll"),
         {QStringLiteral("Customers"), QStringLiteral("frmPayroll2"), QStringLiteral("OrderDetails")}},
        {QStringLiteral("Picture2"), QStringLiteral("FrmReceive"),
         {QStringLiteral("Customers"), QStringLiteral("frmreceive1"), QStringLiteral("OrderDetails")}},
        {QStringLiteral("Picture4"), QStringLiteral("Frmpayables"), {QStringLiteral("Customers"), QStringLiteral("OrderDetails")}},
        {QStringLiteral("Picture14"), QStringLiteral("BusinessLedger"), {}},
    };
    return areas;
}

// The pointer leads into a static table, so it stays valid for the rest of the run and must not be
// deleted.
const SideBarArea* sideBarArea(const QString& picture)
{
    for (const SideBarArea& a : sideBarAreas())
        if (a.picture == picture)
            return &a;
    return nullptr;
}

void SwitchModule(const QString& shown, const QStringList& keeps)
{
    // Picture6 shows frmSuppliers and keeps EmpSched, so 39 of the 41 names are passed on for
    // unloading.
    for (const QString& name : switchModuleList())
        if (name != shown && !keeps.contains(name))
            Forms::unload(name);
}

void SwitchModule(const SideBarArea& area)
{
    // The window has to be shown first, since whether it loaded decides if the others close. A
    // name that is not registered passes the test below, and its list is closed all the same.
    Forms::show(area.shows);
    // An area window that stayed closed (its load was declined) leaves the
    // open area as it is.
    if (Forms::isRegistered(area.shows) && !Forms::isLoaded(area.shows))
        return;
    SwitchModule(area.shows, area.keeps);
}

void CloseChildWindows()
{
    // One window is unloaded per pass. A window that stays open is found again, and the pass limit
    // then ends the loop.
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        Form* next = nullptr;
        if (QMdiArea* area = Forms::mdiArea())
            if (QMdiSubWindow* active = area->activeSubWindow())
                next = qobject_cast<Form*>(active->widget());
        // With no active window, one that holds no Form, or one already unloading, the first
        // loaded form that sits in a child window is taken instead.
        if (!next || next->isUnloading()) {
            next = nullptr;
            for (Form* f : Forms::loadedForms())
                if (f->subWindow()) {
                    next = f;
                    break;
                }
        }
        if (!next)
            return;
        Forms::unload(next);
    }
}

void CloseFormsExcept(const QString& name)
{
    const bool keepMain = name == MDIForm1::staticFormName();
    // The main window is closed ahead of the sweep, which then takes whatever is still loaded.
    if (!keepMain)
        if (MDIForm1* main = MDIForm1::instance())
            main->close();
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        bool any = false;
        for (Form* f : Forms::loadedForms())
            if (f->formName() != name) {
                Forms::unload(f);
                any = true;
            }
        if (!any)
            return;
    }
}

void CloseProgram()
{
    CloseChildWindows();
    CloseReceivables();
    if (MDIForm1* main = MDIForm1::instance())
        main->close();
}

void CloseAllButMain()
{
    // Takes the child windows with the active one in front; the second step then finds the forms
    // that sit in no child window.
    CloseChildWindows();
    CloseFormsExcept(MDIForm1::staticFormName());
}

void CloseEverything()
{
    CloseAllButMain();
    if (MDIForm1* main = MDIForm1::instance())
        main->close();
}

} // namespace vh::app
