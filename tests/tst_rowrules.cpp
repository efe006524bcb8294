// Every table with rules of its rows keeps them wherever a row is written:
// the window's Save, leaving the row in the window, and any other writer (a
// grid that stores its rows, another window, a step of its own) refuse the
// same bad row with the same words, store nothing, and a window keeps what
// was typed.
#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/forms/Form.h"
#include "common/patterns/RecordForm.h"
#include "ledger/BusinessLedger.h"
#include "payables/frmchecks.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

using namespace vh;
using vh::patterns::RecordForm;

namespace {

// The box of a record window that shows column.
QWidget* boxOf(RecordForm* f, const QString& column)
{
    // Walks txtFields only for its size; fieldBox(i) supplies the widget. A null box, or one that
    // is neither a TextBox nor a MemoBox, gets an empty field name and so matches no real column.
    // Case is ignored when names are compared.
    for (int i = 0; i < f->txtFields.size(); ++i) {
        QWidget* box = f->fieldBox(i);
        auto* text = qobject_cast<bind::TextBox*>(box);
        auto* memo = qobject_cast<bind::MemoBox*>(box);
        const QString field = text ? text->dataField() : memo ? memo->dataField() : QString();
        if (box && field.compare(column, Qt::CaseInsensitive) == 0)
            return box;
    }
    // The caller checks for null and reports the column's name, so a window without the box fails
    // there instead of crashing in typeOver.
    return nullptr;
}

QString textOf(QWidget* box)
{
    // A box that is not a memo is cast to QLineEdit unchecked, which holds because boxOf returns
    // only text and memo boxes. A new kind of box needs its own branch here, in isReadOnly and in
    // typeOver.
    if (auto* memo = qobject_cast<bind::MemoBox*>(box))
        return memo->text();
    return static_cast<QLineEdit*>(box)->text();
}

bool isReadOnly(QWidget* box)
{
    if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
        return memo->isReadOnly();
    return static_cast<QLineEdit*>(box)->isReadOnly();
}

// Types over the box's text as a person does: all of it selected, then the keys.
void typeOver(QWidget* box, const QString& typed)
{
    box->setFocus();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
        memo->selectAll();
    else
        static_cast<QLineEdit*>(box)->selectAll();
    // The Delete key does the whole edit when typed is empty, since keyClicks then sends no key at
    // all. For three blanks it clears the old text first, so the box ends up holding exactly those
    // blanks.
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, typed);
}

} // namespace

class TestRowRules : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each data row, also when a check has failed and left the test
    // function early, so a window left open by one row does not reach the next.
    void cleanup() { test::TestEnv::unloadAll(); }

    void aBadRowIsRefusedAlikeByEveryWriter_data()
    {
        // An empty window name limits the row to the recordset half of the test. An empty typed
        // value means NULL for the recordset and a cleared box for the window.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("window"); // the table's own window
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        // The three blanks are written as text, not turned into NULL, so this row shows that a
        // value of spaces alone is refused as well.
        QTest::newRow("inventory item, blank") << "TblProducts" << "FrmInventory" << "Item" << "   "
            << "You have not entered any new information or have a duplicate entry ( each stock Item must have a "
               "different Name or #). Enter now, or cancel.";
        QTest::newRow("customer, no company name")
            << "Customers" << "Customers" << "CompanyName" << "" << "You must fill in Company Name.";
        // Refusals are compared character by character, so the leading space here and the double
        // space in the sales tax row below are part of the expected text.
        QTest::newRow("supplier, no company name")
            << "Suppliers" << "frmSuppliers" << "CompanyName" << "" << " You MUST enter the Company Name.";
        QTest::newRow("sales tax, no state rate") << "TaxTable" << "TaxTable" << "SalesTaxState" << ""
                                                  << "You must enter Sales  State Tax Rate. Enter 0 if none.";
        QTest::newRow("employee, no social security number")
            << "Employees" << "frmEmployee" << "EmployeeSS" << ""
            << "You cannot leave the Social Security field blank. Enter a SS# or a Unique Employee ID.";
        QTest::newRow("pay row, no pay date")
            << "Payroll" << "frmPayroll2" << "DatePaid" << "" << "You must enter a pay period Begin and End.";
        QTest::newRow("payroll settings, no Medicare rate")
            << "SetTaxRate" << "PP" << "MedicareTaxRate" << "" << "You must enter Medicare Tax Rate.";
        QTest::newRow("bill, no payee name")
            << "Supplier" << "Frmpayables" << "Name" << "" << " You must enter the Name of the Payee.";
        // Tables whose own window only adds rows: the other writers alone.
        QTest::newRow("order, no ship-to name")
            << "Orders" << "" << "ShipName" << "" << " You must fill in the ship to name !";
        QTest::newRow("product, no name")
            << "Products" << "" << "ProductName" << ""
            << " You must enter a Product Name None or Zero (0) as applicable , but do not leave any blank fields.";
        QTest::newRow("check, no date") << "Echeck" << "frmchecks" << "Date" << "" << payables::frmchecks::kNoDate;
        QTest::newRow("ledger entry, no payment ID") << "BusinessLedger" << "BusinessLedger" << "PaymentID" << ""
                                                     << ledger::BusinessLedger::kNoPaymentId;
    }
    void aBadRowIsRefusedAlikeByEveryWriter()
    {
        QFETCH(QString, table);
        QFETCH(QString, window);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        // quote() returns the value as an SQL literal, so a stored NULL and a stored empty string
        // compare as different. Without it, a refused write that still turned one into the other
        // could go unnoticed.
        const QString storedSql = QStringLiteral("SELECT quote(\"%1\") FROM \"%2\" WHERE rowid = ?").arg(column, table);

        // Another writer: a recordset of its own over the table's rows.
        {
            // The inner scope ends this recordset and its connection before a window opens on the
            // same table.
            data::Connection c;
            QVERIFY(c.openWorkingDatabase());
            data::Recordset rs;
            QVERIFY(rs.open(c, QStringLiteral("SELECT * FROM \"%1\"").arg(table)));
            QVERIFY(rs.hasCurrent());
            const qint64 rowid = rs.rowId();
            const QVariant before = db.scalar(storedSql, {rowid});
            // Setting the value must succeed and only update() may refuse it, which places the
            // row's rule at the moment of writing.
            QVERIFY(rs.setValue(column, typed.isEmpty() ? QVariant() : QVariant(typed)));
            QVERIFY(!rs.update());
            QCOMPARE(rs.lastError(), refusal);
            // Read back through db, not through rs, which has just been given the bad value.
            QCOMPARE(db.scalar(storedSql, {rowid}), before);
        }

        // The window: Save, and leaving the row.
        for (const bool bySave : {true, false}) {
            if (window.isEmpty())
                break;
            // QPointer turns null if the form is deleted, so the later check of f proves that the
            // refusal left the window alive.
            QPointer<RecordForm> f = qobject_cast<RecordForm*>(Forms::show(window));
            test::settle();
            QVERIFY(f && f->adoPrimaryRS->hasCurrent());
            const qint64 rowid = f->adoPrimaryRS->rowId();
            const QVariant before = db.scalar(storedSql, {rowid});
            QWidget* box = boxOf(f, column);
            QVERIFY2(box, qPrintable(column));
            // The Save round presses Edit whenever that button can be used. The leaving round
            // presses it only if the box is read-only, so where the box takes typing at once the
            // row is changed straight from browsing.
            if (isReadOnly(box) || bySave) {
                if (f->cmdEdit && f->cmdEdit->isVisible() && f->cmdEdit->isEnabled())
                    f->cmdEdit->click();
            }
            if (isReadOnly(box)) {
                QVERIFY2(bySave, "the box takes no typing in browse mode");
                continue;
            }
            typeOver(box, typed);
            // Drops messages shown while opening or entering edit mode, so that the list compared
            // below holds only what the attempt to write produced.
            env.ui.clear();
            if (bySave)
                QVERIFY(!f->saveRecord());
            else
                f->moveNext();
            test::settle();
            QCOMPARE(db.scalar(storedSql, {rowid}), before);
            QVERIFY(f);
            // Comparing the whole list also fails if the same refusal is shown twice.
            QCOMPARE(env.ui.messages(), QStringList{refusal});
            QCOMPARE(f->adoPrimaryRS->rowId(), rowid);
            // The typed text must still be in the box, not the stored value put back.
            QCOMPARE(textOf(box), typed);
            // Closes the window with its refused edit, so the leaving round starts from a newly
            // opened one.
            test::TestEnv::unloadAll();
        }
    }
};

// QTEST_MAIN supplies the application object that the windows need. The moc include below it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestRowRules)
#include "tst_rowrules.moc"
