#include "app/MDIForm1.h"
#include "common/forms/AccessibleNames.h"
#include "common/forms/Form.h"
#include "customers/Customers.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

#include <memory>

using namespace vh;

namespace {

// Answers every question as a person who turns it down would, so that a
// window that asks something while it opens still opens.
class DecliningUi : public ui::Services {
public:
    ui::Answer messageBox(const QString&, ui::Buttons buttons, ui::Icon, const QString&, ui::TextAlign) override
    {
        switch (buttons) {
        case ui::Buttons::Ok: return ui::Answer::Ok;
        case ui::Buttons::YesNo: return ui::Answer::No;
        case ui::Buttons::AbortRetryIgnore: return ui::Answer::Ignore;
        default: return ui::Answer::Cancel;
        }
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    bool printDialog(QPrinter&, const QString&) override { return false; }
    bool pageSetup(QPrinter&) override { return false; }
    bool openUrl(const QUrl&) override { return true; }
    void setClipboardText(const QString& text) override { m_clipboard = text; }
    QString clipboardText() override { return m_clipboard; }
    void beep() override {}

private:
    QString m_clipboard;
};

// What a screen reader reads as the widget's name.
QString readName(QWidget* w)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name).trimmed() : QString();
}

// Whether w sits inside another window than root (a child window of the main window).
bool inAnotherWindow(const QWidget* root, const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
        if (p->isWindow() || qobject_cast<const Form*>(p))
            return true;
    return false;
}

// A control a person reaches with the mouse or the keyboard: a button, a
// label that acts on a click, or anything that takes the focus by itself (a
// part that passes the focus on to its control, as a combo's edit line does,
// is read as that control).
bool reachable(const QWidget* w)
{
    // A table's own select-all corner is not among the parts the table
    // shows a screen reader.
    if (w->inherits("QTableCornerButton"))
        return false;
    if (qobject_cast<const QAbstractButton*>(w))
        return true;
    if (qobject_cast<const QLabel*>(w))
        return w->metaObject()->indexOfSignal("clicked()") >= 0;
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

// Every shown control of the window without a name, as "window: control".
QStringList unnamedControls(QWidget* window, const QString& title)
{
    QStringList missing;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || inAnotherWindow(window, w) || !reachable(w))
            continue;
        if (readName(w).isEmpty())
            missing << title + QStringLiteral(": ") + describe(w);
    }
    return missing;
}

// Picks the first order of the first customer that has one in the Customers
// window; false when none has.
bool pickAnOrder()
{
    auto& customers = Forms::show<customers::Customers>();
    test::settle();
    QAbstractItemView* orders = customers.grdDataGrid;
    for (int i = 0; i < 50 && orders->model()->rowCount() == 0 && !customers.adoPrimaryRS->eof(); ++i) {
        customers.moveNext();
        test::settle();
    }
    if (orders->model()->rowCount() == 0)
        return false;
    orders->setCurrentIndex(orders->model()->index(0, 4));
    test::settle();
    return !customers.CurrentOrderSelection().isEmpty();
}

// The program over the example data, with the main window shown and every
// question declined; each modal window is checked for unnamed controls and
// closed. Undone in this order however the test ends: the windows unload (any
// question they ask still declined), the main window goes, the test's own
// services come back.
struct World {
    test::TestEnv env;
    test::TestDb db{env, test::TestDb::ExampleData};
    DecliningUi declining;
    QStringList missing;
    struct Services {
        test::TestEnv& env;
        ~Services()
        {
            test::settle();
            ui::setServices(&env.ui);
        }
    } services{env};
    std::unique_ptr<app::MDIForm1> main;
    struct Hooks {
        explicit Hooks(QStringList& missing)
        {
            Forms::setModalHook([&missing](Form* f) {
                missing << unnamedControls(f, f->formName() + QStringLiteral(" (modal)"));
                f->hide();
            });
        }
        ~Hooks()
        {
            Forms::setModalHook(nullptr);
            test::TestEnv::unloadAll();
        }
    } hooks{missing};

    World()
    {
        ui::setServices(&declining);
        main = std::make_unique<app::MDIForm1>();
        main->show();
        test::settle();
    }

    // Opens the window as a person would; false when it does not show (the
    // posting windows do their work as they load and close: worksAsItLoads).
    bool open(const QString& name, bool* worksAsItLoads = nullptr)
    {
        QPointer<Form> form = Forms::show(name);
        const bool works = form && form->loadsOnEveryShow();
        if (worksAsItLoads)
            *worksAsItLoads = works;
        test::settle();
        // The checkout and its receipt open only over an order picked in the
        // Customers window.
        if (!works && (!form || !form->isVisible()) && pickAnOrder()) {
            form = Forms::show(name);
            test::settle();
        }
        return form && form->isVisible();
    }
};

} // namespace

class TestAccessibleNames : public QObject {
    Q_OBJECT
private slots:
    // Every registered window opened in the main window, and the windows and
    // modal windows it opens as it does: each control a person can reach has a
    // name a screen reader reads.
    void everyControlOfEveryWindowHasAName_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("MDIForm1") << QString();
        for (const QString& name : Forms::registeredNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyControlOfEveryWindowHasAName()
    {
        QFETCH(QString, window);
        World world;
        QVERIFY(world.db.isValid());
        bool worksAsItLoads = false;
        if (!window.isEmpty())
            QVERIFY2(world.open(window, &worksAsItLoads) || worksAsItLoads, qPrintable(window + QStringLiteral(" did not open")));
        QStringList& missing = world.missing;
        missing << unnamedControls(world.main.get(), QStringLiteral("MDIForm1"));
        for (Form* f : Forms::loadedForms())
            if (f->isVisible())
                missing << unnamedControls(f, f->formName());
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
        QTest::newRow("checkout amount tendered") << "frmOrders" << "txtFields(46)" << "Amount Tendered:" << "Label56";
        QTest::newRow("checkout total") << "frmOrders" << "txtFields(32)" << "Total Order" << "Label10";
        QTest::newRow("checkout tax rate") << "frmOrders" << "txtFields(23)" << "SalesTax % State:" << "lblLabels(17)";
        QTest::newRow("checkout card payment, under its option") << "frmOrders" << "txtFields(36)" << "Credit Card" << "";
        QTest::newRow("checkout picture button") << "frmOrders" << "Command16" << "Print Receipt?" << "";
        QTest::newRow("checkout move arrow") << "frmOrders" << "Command14" << "First Record" << "";
        QTest::newRow("checkout lines grid, caption above") << "frmOrders" << "DataGrid1" << "Products On this Order" << "";
        QTest::newRow("receivable customer") << "frmreceive1" << "txtFields(0)" << "CustomerID:" << "lblLabels(0)";
        QTest::newRow("receivable balance") << "frmreceive1" << "txtFields(6)" << "Balance On Order:" << "lblLabels(6)";
        QTest::newRow("receivable order, no caption") << "frmreceive1" << "txtFields(13)" << "Order ID" << "";
        QTest::newRow("receivable second payment, no caption") << "frmreceive1" << "txtFields(20)" << "Paid 2" << "";
        QTest::newRow("payroll entry last name") << "frmPayroll2" << "txtFields(1)" << "LastName:" << "";
        QTest::newRow("check register pay to") << "frmchecks" << "txtFields(10)" << "Pay To" << "";
        QTest::newRow("check register amount entry") << "frmchecks" << "TxtNumber" << "Enter Amount ->:" << "Label8";
        QTest::newRow("record move arrow") << "Frmpayables" << "cmdNext" << "Next Record" << "";
        QTest::newRow("grid without a caption") << "CustomersGrid" << "MSHFlexGrid1" << "Customers" << "";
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
