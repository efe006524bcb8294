#include "app/MDIForm1.h"
#include "common/forms/AccessibleNames.h"
#include "common/forms/Form.h"
#include "receivables/RelationReport.h"
#include "support/ShownProgram.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <memory>

using namespace vh;

namespace {

// A report's preview, shown modally over the main window.
const QString kReportPreview = QStringLiteral("(report preview)");

// What a screen reader reads as the widget's name.
QString readName(QWidget* w)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name).trimmed() : QString();
}

// A control a screen reader reads: a button, a label that acts on a click, a
// box (also one the person cannot type into or reach with the keyboard, such
// as a caption drawn as a locked box, and the edit line of a combo box), the
// page a report preview shows, or anything that takes the focus by itself (a
// part that passes the focus on to its control is read as that control).
bool reachable(const QWidget* w)
{
    // A table's own select-all corner is not among the parts the table
    // shows a screen reader.
    if (w->inherits("QTableCornerButton"))
        return false;
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w))
        return true;
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        // A page shown in a scroll area is a document, read by its name.
        auto* area = w->parentWidget() ? qobject_cast<const QScrollArea*>(w->parentWidget()->parentWidget()) : nullptr;
        if (area && area->widget() == w && !l->pixmap().isNull())
            return true;
        return w->metaObject()->indexOfSignal("clicked()") >= 0;
    }
    if (w->focusPolicy() == Qt::NoFocus || !w->isEnabled())
        return false;
    const QWidget* parent = w->parentWidget();
    if (parent && parent->focusProxy() == w)
        return false;
    // The viewport of a grid or a text box is that control.
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(parent); area && area->viewport() == w)
        return false;
    return true;
}

QString describe(const QWidget* w)
{
    QString text = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        text += QLatin1Char(' ') + w->objectName();
    return text;
}

// The labels the windows' own designs tie to their boxes (QLabel::setBuddy),
// as they stand when each window first shows, before anything names its
// controls: the caption a label is designed to be.
class DesignedCaptions : public QObject {
public:
    DesignedCaptions() { qApp->installEventFilter(this); }
    ~DesignedCaptions() override { qApp->removeEventFilter(this); }

    // The control the design gives the label to; nullptr when none.
    QWidget* designedFor(const QLabel* label) const { return m_for.value(label); }

protected:
    // The application's filter sees a window's first showing before the
    // window's own filters, the naming among them.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()
            && !m_seen.contains(o)) {
            m_seen.insert(o);
            for (QLabel* l : o->findChildren<QLabel*>())
                if (l->buddy())
                    m_for.insert(l, l->buddy());
        }
        return false;
    }

private:
    QSet<const QObject*> m_seen;
    QHash<const QLabel*, QPointer<QWidget>> m_for;
};

// The label whose caption a control is read by; the window's labels that the
// design gives to another control with the same text make it a wrong one.
QString takenCaption(QWidget* window, QWidget* w, const QString& name, const DesignedCaptions& designed)
{
    const QString read = name.simplified();
    bool ownCaption = false;
    QStringList others;
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (test::inAnotherWindow(window, l))
            continue;
        QString text = l->text();
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        if (text.simplified() != read)
            continue;
        QWidget* target = designed.designedFor(l);
        if (target == w)
            ownCaption = true;
        else if (target)
            others << describe(target);
    }
    return ownCaption || others.isEmpty() ? QString() : others.join(QStringLiteral(", "));
}

// Whether a name tells the person what to do rather than what the control
// is: it tells them to click, starts as an order ("Format dates 00/00/00",
// "Enter your dates, then ..."), or is a whole sentence. A field's caption
// ("Enter Amount ->:") is none.
bool isInstruction(const QString& name)
{
    const QString text = name.simplified();
    if (text.endsWith(QLatin1Char(':')))
        return false;
    static const QRegularExpression click(QStringLiteral("\\bclick\\b"), QRegularExpression::CaseInsensitiveOption);
    if (click.match(text).hasMatch())
        return true;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    static const QStringList orders{QStringLiteral("Enter"), QStringLiteral("Format"), QStringLiteral("Type"),
                                    QStringLiteral("Highlight"), QStringLiteral("Select"), QStringLiteral("Press")};
    if (words.size() >= 3 && orders.contains(words.first(), Qt::CaseInsensitive))
        return true;
    return words.size() >= 5 && text.endsWith(QLatin1Char('.'));
}

// Whether a name holds what changes while the program runs: a date, a time
// or a count of records.
bool isChangingText(const QString& name)
{
    static const QRegularExpression changing(QStringLiteral("\\d{1,4}[/.-]\\d{1,2}[/.-]\\d{1,4}|\\d{1,2}:\\d{2}"
                                                            "|\\brecords?\\b\\W*\\d|\\d+\\s+(records|rows)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    return changing.match(name).hasMatch();
}

// A name as the person hears it: without its access key's "&", its closing
// colon and the case of its letters.
QString heard(const QString& name)
{
    QString text = name.simplified();
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text.toLower();
}

// Names that two controls of one window share because both do one thing:
// a picture and its caption open the same report, two buttons copy the same
// address, the toolbar and the side bar open the same window, two stars mark
// boxes that must be filled in, two Save buttons in one place save the check.
bool sharedOnPurpose(const QString& window, const QString& name)
{
    static const QSet<QString> oneThing{
        QStringLiteral("Form4|report by dates shipped and ordered"),
        QStringLiteral("Form4|customer receivables / invoices"),
        QStringLiteral("Form4|report of payables"),
        QStringLiteral("Form4|report of employee database"),
        QStringLiteral("Form4|report of products /inventory"),
        QStringLiteral("Form4|report of orders and items sold"),
        QStringLiteral("Orders|copy the customer's name and address"),
        QStringLiteral("MDIForm1|receivables"),
        QStringLiteral("Customers|required"),
        QStringLiteral("frmchecks|save"),
    };
    return oneThing.contains(window + QLatin1Char('|') + heard(name));
}

// What is read, but is no control of its own: a window in the main window's
// area (read by its title), a caption drawn as a locked box, the box that
// shows a picker's pick.
bool isDisplay(const QWidget* w)
{
    if (w->inherits("QMdiSubWindow"))
        return true;
    auto* line = qobject_cast<const QLineEdit*>(w);
    return line && line->isReadOnly() && line->focusPolicy() == Qt::NoFocus;
}

// Every shown control of the window without a name, read by a caption its
// window's design gives to another control, by an instruction or a changing
// text, or by the name of another control that does something else, as
// "window: control ...".
QStringList unnamedControls(QWidget* window, const QString& title, const DesignedCaptions* designed = nullptr)
{
    QStringList missing;
    const bool dump = qEnvironmentVariableIsSet("VARNHOLT_DUMP_NAMES");
    const QString formName = title.section(QLatin1Char(' '), 0, 0);
    QHash<QString, QStringList> byName;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || test::inAnotherWindow(window, w) || !reachable(w))
            continue;
        const QString name = readName(w);
        if (dump)
            qInfo().noquote() << title << describe(w) << "=" << name;
        const QString control = title + QStringLiteral(": ") + describe(w);
        const QString read = QStringLiteral(" is read \"") + name + QStringLiteral("\"");
        if (name.isEmpty()) {
            missing << control;
            continue;
        }
        if (designed)
            if (const QString other = takenCaption(window, w, name, *designed); !other.isEmpty())
                missing << control + read + QStringLiteral(", the caption of ") + other;
        if (isInstruction(name))
            missing << control + read + QStringLiteral(", an instruction");
        if (isChangingText(name))
            missing << control + read + QStringLiteral(", a text that changes");
        if (!isDisplay(w) && !sharedOnPurpose(formName, name))
            byName[heard(name)] << describe(w);
    }
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
        if (it.value().size() > 1)
            missing << title + QStringLiteral(": ") + it.value().join(QStringLiteral(", "))
                    + QStringLiteral(" are all read \"") + it.key() + QStringLiteral("\"");
    return missing;
}

// What the windows' designs give their captions, watched from before the
// main window shows.
struct WatchedDesigns {
    DesignedCaptions designed;
};

// The program with its main window shown (test::ShownProgram), each modal
// window checked for unnamed controls as it shows.
struct World : WatchedDesigns, test::ShownProgram {
    World()
        : ShownProgram([this](QWidget* modal, const QString& title) { return unnamedControls(modal, title, &designed); })
    {
    }
};

} // namespace

class TestAccessibleNames : public QObject {
    Q_OBJECT
private slots:
    // Every registered window opened in the main window, the windows and
    // modal windows it opens as it does, and a report's preview: each control
    // a screen reader reads has a name, and none is read by a caption that
    // its window's design gives to another control.
    void everyControlOfEveryWindowHasAName_data()
    {
        test::ShownProgram::addEveryWindowRows();
        QTest::newRow("report preview") << kReportPreview;
    }
    void everyControlOfEveryWindowHasAName()
    {
        QFETCH(QString, window);
        World world;
        QVERIFY(world.db.isValid());
        bool worksAsItLoads = false;
        if (window == kReportPreview)
            QVERIFY(receivables::showRelationReport());
        else if (!window.isEmpty())
            QVERIFY2(world.open(window, &worksAsItLoads) || worksAsItLoads, qPrintable(window + QStringLiteral(" did not open")));
        world.checkShownWindows();
        QStringList& missing = world.found;
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("controls without a name:\n") + missing.join(QLatin1Char('\n'))));
    }

    // What the reader says: the caption beside a box (the label tied to it),
    // a picture button's tooltip, a side-bar picture's caption, and where the
    // design has no caption, the box's column in words.
    void namesAreTheCaptions_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tiedLabel"); // the caption label tied to the box, if any
        QTest::newRow("side-bar picture") << "" << "Picture3" << "Customers" << "";
        QTest::newRow("toolbar button") << "" << "Command2" << "Calculator" << "";
        // Two tooltips a character apart: each read by the window it opens.
        QTest::newRow("toolbar help") << "" << "Command4" << "Help File" << "";
        QTest::newRow("toolbar quick tips") << "" << "Command6" << "Quick Tips" << "";
        QTest::newRow("checkout amount tendered") << "frmOrders" << "txtFields(46)" << "Amount Tendered:" << "Label56";
        QTest::newRow("checkout total") << "frmOrders" << "txtFields(32)" << "Total Order" << "Label10";
        QTest::newRow("checkout tax rate") << "frmOrders" << "txtFields(23)" << "SalesTax % State:" << "lblLabels(17)";
        QTest::newRow("checkout card payment, under its option")
            << "frmOrders" << "txtFields(36)" << "Credit Card Payment" << "";
        QTest::newRow("checkout retail total") << "frmOrders" << "txtFields(19)" << "Retail Total" << "Label2";
        QTest::newRow("checkout arrow to the retail total") << "frmOrders" << "Command4" << "Use Retail Total" << "";
        QTest::newRow("checkout picture button") << "frmOrders" << "Command16" << "Print Receipt?" << "";
        QTest::newRow("checkout move arrow") << "frmOrders" << "Command14" << "First Record" << "";
        QTest::newRow("checkout lines grid, caption above") << "frmOrders" << "DataGrid1" << "Products On this Order" << "";
        QTest::newRow("receivable customer") << "frmreceive1" << "txtFields(0)" << "CustomerID:" << "lblLabels(0)";
        QTest::newRow("receivable balance") << "frmreceive1" << "txtFields(6)" << "Balance On Order:" << "lblLabels(6)";
        QTest::newRow("receivable order, no caption") << "frmreceive1" << "txtFields(13)" << "Order ID" << "";
        QTest::newRow("receivable second payment, no caption") << "frmreceive1" << "txtFields(20)" << "Paid 2" << "";
        QTest::newRow("payroll entry last name") << "frmPayroll2" << "txtFields(1)" << "LastName:" << "";
        QTest::newRow("check register payee") << "frmchecks" << "txtFields(10)" << "Payee" << "";
        QTest::newRow("check register amount entry") << "frmchecks" << "TxtNumber" << "Enter Amount ->:" << "Label8";
        QTest::newRow("record move arrow") << "Frmpayables" << "cmdNext" << "Next Record" << "";
        QTest::newRow("grid without a caption") << "CustomersGrid" << "MSHFlexGrid1" << "Customers" << "";
        // Never the nearest label's caption that the design gives another control.
        QTest::newRow("order grid, by its window") << "Customers" << "grdDataGrid" << "Customers" << "";
        QTest::newRow("from date, by its placeholder") << "Customers" << "txtfields(48)" << "From date" << "";
        QTest::newRow("company picker's text part") << "Customers" << "Text1" << "Company Name" << "";
        QTest::newRow("find by identifier") << "frmEmployee" << "BttnFind" << "Find by Employee ID" << "";
        QTest::newRow("padlock") << "frmPayroll2" << "Command5" << "Unlock Flat Hours" << "";
        QTest::newRow("grid's caption bar") << "PayablesDatabase" << "grdDataGrid" << "Payables Database" << "";
        // Each named by its own caption or by what it is, never by a caption
        // near it that belongs to something else.
        QTest::newRow("new order's employee") << "Orders" << "txtFields(0)" << "Employee:" << "lblLabels(0)";
        QTest::newRow("new order's employee list") << "Orders" << "DataCombo2" << "Employees List" << "";
        QTest::newRow("new order's shippers list") << "Orders" << "DataCombo1" << "Shippers List" << "";
        QTest::newRow("receivable's 30-day terms") << "frmreceive1" << "Chkfields(3)" << "Terms 30 Days" << "";
        QTest::newRow("receivables' customer list") << "FrmReceive" << "DataCombo1" << "Search Customers By name" << "";
        QTest::newRow("receivables' box under the list") << "FrmReceive" << "Text1" << "Search Text" << "";
        QTest::newRow("payroll history's taxable income") << "frmPayroll" << "txtFields(11)" << "Taxable Income" << "";
        QTest::newRow("payroll entry's rate type") << "frmPayroll2" << "txtFields(22)" << "Rate Type" << "";
        QTest::newRow("employee's filing status") << "frmEmployee" << "txtFields(25)" << "Married Or Single" << "";
        QTest::newRow("inventory grid") << "FrmInventory" << "DataGrid1" << "Inventory" << "";
        QTest::newRow("orders shipped grid") << "Form6" << "MSHFlexGrid1" << "Shipped Orders" << "";
        QTest::newRow("ledger account type box") << "BusinessLedger" << "txtFields(2)" << "Account Type:" << "";
        QTest::newRow("ledger account type list") << "BusinessLedger" << "DataCombo1" << "Account Type List" << "";
        QTest::newRow("ledger account types button") << "BusinessLedger" << "Command1" << "Edit Account Types" << "";
        QTest::newRow("ledger debit amount, beside the deposit") << "BusinessLedger" << "txtFields(6)" << "Debit Amount" << "";
        QTest::newRow("ledger grid's X") << "BusinessLedger" << "Command12" << "Delete Grid Entry" << "";
        QTest::newRow("payables' 30-day payment") << "Frmpayables" << "txtFields(8)" << "Paid 30 Days" << "";
        QTest::newRow("payables' find by record") << "Frmpayables" << "Command13" << "Find Record ID" << "";
        QTest::newRow("databases entry") << "Frmdatabases" << "Label1" << "Customers Database" << "";
        QTest::newRow("payroll history's delete button") << "frmPayroll" << "Command6" << "Delete Payroll Period" << "";
        QTest::newRow("employee photo") << "frmEmployee" << "PicDest" << "Employee Photo" << "";
    }
    void namesAreTheCaptions()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, tiedLabel);
        World world;
        QWidget* shown = world.main.get();
        if (!window.isEmpty()) {
            QVERIFY2(world.open(window), qPrintable(window + QStringLiteral(" did not open")));
            shown = Forms::find(window);
        }
        auto* w = shown->findChild<QWidget*>(control);
        QVERIFY2(w, qPrintable(control));
        QCOMPARE(readName(w), name);
        if (!tiedLabel.isEmpty()) {
            auto* label = shown->findChild<QLabel*>(tiedLabel);
            QVERIFY(label);
            QCOMPARE(label->buddy(), w);
        }
    }

    // How the reader offers a control: its role and its name. A caption drawn
    // as a locked box is a caption, a picture or sign on a button is read by
    // what the button does, the parts of a calendar by what each is.
    void controlsReadAsWhatTheyAre_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control"); // object names, a part after its control's "/"
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        const int caption = QAccessible::StaticText;
        const int box = QAccessible::EditableText;
        const int button = QAccessible::Button;
        const int table = QAccessible::Table;
        QTest::newRow("check register payee") << "frmchecks" << "txtFields(10)" << box << "Payee";
        QTest::newRow("check register's Pay To") << "frmchecks" << "Textpayto" << caption << "Pay To";
        QTest::newRow("check register's #") << "frmchecks" << "Textsign" << caption << "#";
        QTest::newRow("check register's $") << "frmchecks" << "Text1" << caption << "$";
        QTest::newRow("checkout change") << "frmOrders" << "Command17" << button << "Work Out Change";
        QTest::newRow("checkout line delete") << "frmOrders" << "Command12" << button << "Delete Order Line";
        QTest::newRow("customers' order delete") << "Customers" << "Command12" << button << "Delete Order";
        QTest::newRow("picker's find by name") << "test" << "bttnFind" << button << "Find Product By Name";
        QTest::newRow("picker's find by ID close") << "test" << "Command7" << button << "Close Find By ID";
        QTest::newRow("suppliers' product delete") << "frmSuppliers" << "Command12" << button << "Delete Product";
        QTest::newRow("preview first page") << kReportPreview << "cmdFirst" << button << "First Page";
        QTest::newRow("preview previous page")
            << kReportPreview << "cmdPrevious" << button << "Previous Page";
        QTest::newRow("preview next page") << kReportPreview << "cmdNext" << button << "Next Page";
        QTest::newRow("preview last page") << kReportPreview << "cmdLast" << button << "Last Page";
        QTest::newRow("schedule calendar") << "EmpSched" << "MonthView1" << table << "Schedule Calendar";
        QTest::newRow("schedule calendar's days")
            << "EmpSched" << "MonthView1/qt_calendar_calendarview" << table << "Days of the Month";
        QTest::newRow("schedule calendar's month")
            << "EmpSched" << "MonthView1/qt_calendar_monthbutton" << int(QAccessible::ButtonMenu) << "Month";
        QTest::newRow("schedule calendar's year")
            << "EmpSched" << "MonthView1/qt_calendar_yearbutton" << button << "Year";
        // The reports launcher's entries: each caption is a button, and the
        // first picture, which opens what its caption does; the other
        // pictures do nothing and are pictures.
        const char* const entries[] = {"Report by Dates Shipped and Ordered", "Customer Receivables / Invoices",
                                       "Report of Payables", "Report of Employee Database",
                                       "Report of Products /Inventory", "Report of Orders and Items sold"};
        for (int i = 0; i < 6; ++i)
            QTest::addRow("reports launcher entry %d", i + 1) << "Form4" << QStringLiteral("Label%1").arg(i + 1) << button
                                                            << entries[i];
        QTest::newRow("reports launcher's first picture") << "Form4" << "Picture1" << button << entries[0];
        QTest::newRow("reports launcher's second picture")
            << "Form4" << "Picture2" << int(QAccessible::Graphic) << entries[1];
    }
    void controlsReadAsWhatTheyAre()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        World world;
        QStringList got;
        const auto read = [&](QWidget* shown) {
            QWidget* w = shown;
            for (const QString& part : control.split(QLatin1Char('/')))
                w = w ? w->findChild<QWidget*>(part) : nullptr;
            if (!w) {
                got << QStringLiteral("no ") + control;
                return;
            }
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            got << QString::number(a->role()) << a->text(QAccessible::Name);
            // A caption is no box: nothing to type into.
            got << QString::number(a->editableTextInterface() != nullptr);
            // A button can be pressed (while it is enabled).
            if (a->role() == QAccessible::Button)
                got << QString::number(!w->isEnabled()
                                       || (a->actionInterface()
                                           && a->actionInterface()->actionNames().contains(
                                               QAccessibleActionInterface::pressAction())));
        };
        if (window == kReportPreview) {
            // The preview is modal: read while it shows.
            Forms::setModalHook([&](Form* f) {
                read(f);
                f->hide();
            });
            QVERIFY(receivables::showRelationReport());
        } else {
            QVERIFY2(world.open(window), qPrintable(window + QStringLiteral(" did not open")));
            read(Forms::find(window));
        }
        QStringList expected{QString::number(role), name, QString::number(role == QAccessible::EditableText)};
        if (role == QAccessible::Button)
            expected << QStringLiteral("1");
        QCOMPARE(got, expected);
    }

    // In a frame of 800 x 600 a child window larger than the area shows the
    // area's scroll bars: the reader offers them beside the child windows, and
    // moving them brings the far corner of the window's farthest control into
    // view.
    void theAreasScrollBarsAreRead()
    {
        World world;
        world.main->resize(800, 600);
        test::settle();
        QVERIFY(world.open(QStringLiteral("Customers")));
        QWidget* window = Forms::find(QStringLiteral("Customers"));
        QMdiArea* area = world.main->area();
        // The control farthest to the right and down.
        QWidget* farthest = nullptr;
        const auto inArea = [&](const QWidget* w) {
            return QRect(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
        };
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->isVisibleTo(window) && reachable(w)
                && (!farthest || inArea(w).right() + inArea(w).bottom() > inArea(farthest).right() + inArea(farthest).bottom()))
                farthest = w;
        QVERIFY(farthest);
        QVERIFY2(!area->viewport()->rect().contains(inArea(farthest).bottomRight()), qPrintable(describe(farthest)));

        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(area);
        QList<QAccessibleInterface*> bars;
        QStringList children;
        for (int i = 0; i < read->childCount(); ++i) {
            QAccessibleInterface* child = read->child(i);
            QVERIFY(child);
            QCOMPARE(read->indexOfChild(child), i);
            if (child->role() == QAccessible::ScrollBar)
                bars << child;
            else
                children << QString::fromLatin1(child->object()->metaObject()->className());
        }
        QCOMPARE(children, QStringList{QStringLiteral("QMdiSubWindow")});
        QVERIFY(!bars.isEmpty());
        for (QAccessibleInterface* bar : bars) {
            QAccessibleValueInterface* value = bar->valueInterface();
            QVERIFY(value);
            value->setCurrentValue(value->maximumValue());
        }
        test::settle();
        QVERIFY2(area->viewport()->rect().contains(inArea(farthest).bottomRight()), qPrintable(describe(farthest)));
    }

    void columnsAsWords_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("words");
        QTest::newRow("camel") << "ShipPostalCode" << "Ship Postal Code";
        QTest::newRow("digit") << "Paid1" << "Paid 1";
        QTest::newRow("capitals then a word") << "CustomerIDNumber" << "Customer ID Number";
        QTest::newRow("underscore") << "Retail_Totals" << "Retail Totals";
        QTest::newRow("one word") << "Cash" << "Cash";
    }
    void columnsAsWords()
    {
        QFETCH(QString, column);
        QFETCH(QString, words);
        QCOMPARE(columnWords(column), words);
    }
};

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
