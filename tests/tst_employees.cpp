/*
 * Drives the employee window, the employee grid, the photo reader, the printed sheet and the
 * employee report, then checks both what the widgets show and what the database holds. A test that
 * needs data builds a TestEnv, a TestDb on top of it, and the rows before it opens a window,
 * because the window reads its records as it opens. Dialogs are answered from a queue in env.ui,
 * so an answer has to be queued before the click that asks for it. The printer, the modal hook and
 * the report clock outlive a single test, so tests that change them put them back or compare
 * against a value taken beforehand.
 */
#include "common/bind/DataGrid.h"
#include "common/bind/MemoBox.h"
#include "common/data/Recordset.h"
#include "common/print/Printer.h"
#include "common/report/NamedReports.h"
#include "common/text/KeyDisplay.h"
#include "common/text/Text.h"
#include "common/report/ReportLayout.h"
#include "common/report/ReportPreview.h"
#include "common/report/ReportData.h"
#include "common/report/ShowReport.h"
#include "employees/DataReport7A.h"
#include "employees/EmployeeDatabase.h"
#include "employees/parts/EmployeePhoto.h"
#include "employees/frmEmployee.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QPrinter>
#include <QScreen>
#include <QtTest>

#include <sys/stat.h>

using namespace vh;
using vh::employees::EmployeeDatabase;
using vh::employees::frmEmployee;
using vh::ui::Answer;
using vh::ui::Buttons;
using vh::ui::Icon;

namespace {

// The lines are parted by carriage returns, not line feeds, and the tests compare the whole
// string. Changing a space or a \r here or in the window makes deleteEmployees() fail.
const QString kDeleteQuestion = QStringLiteral(
    "Delete the Current Record? \rYou will delete the Employee from the Database,\rAll existing payroll records "
    "will be deleted\rschedules created for this employee will no longer exist.\rYou cannot undo this delete. "
    "Continue?");
// The leading space and the space before the exclamation mark belong to the text, since it is
// compared character by character.
const QString kLastDeleted = QStringLiteral(" You have deleted the last Employee from the database !");

// The order matters: addEmployee() passes its fourteen values by position, so a column added or
// moved here needs the same change in that list.
const QStringList kColumns = {"LastName",  "FirstName",  "EmployeeSS", "PayRate", "TypeRate", "Dependents",
                              "Married",   "Single",     "BirthDate",  "HireDate", "Title",   "Photo",
                              "EmployeeID1", "Notes"};

// One employee row: the columns above, as a person would type them.
qint64 addEmployee(test::TestDb& db, const QString& last, const QString& ss, const QString& photo = {},
                   const QString& twin = {})
{
    // The values pair with kColumns by position. Money and dates go in as typed text, so the tests
    // also cover how "$8.50" or "4/12/1978" is turned into a stored value. Single stays empty,
    // which makes each of these employees married until a test changes it.
    return db.insert(QStringLiteral("Employees"), kColumns,
                     {last, QStringLiteral("Pat"), ss, QStringLiteral("$8.50"), QStringLiteral("Hourly"), 2,
                      QStringLiteral("Married"), QString(), QStringLiteral("4/12/1978"), QStringLiteral("3/1/2015"),
                      QStringLiteral("Clerk"), photo, twin, QStringLiteral("First line\nSecond line")});
}

// Five employees, numbered 1 to 5; the fifth's twin is still empty.
void fiveEmployees(test::TestDb& db)
{
    // The twin is the text E122 followed by the employee's number, so number 1 gets E1221. This
    // holds only if the table is empty when the rows go in, because the names and numbers used by
    // the tests rely on this order.
    addEmployee(db, QStringLiteral("Adams"), QStringLiteral("111-11-1111"), {}, QStringLiteral("E1221"));
    addEmployee(db, QStringLiteral("Baker"), QStringLiteral("222-22-2222"), {}, QStringLiteral("E1222"));
    // The apostrophes in the name and in the Social Security number are deliberate test data:
    // finds() types O'H and expects to land on this row.
    addEmployee(db, QStringLiteral("O'Hara"), QStringLiteral("O'H-333"), {}, QStringLiteral("E1223"));
    addEmployee(db, QStringLiteral("Dunn"), QStringLiteral("444-44-4444"), {}, QStringLiteral("E1224"));
    // No twin is passed for this row, yet finds() looks it up by E1225 straight away, so the
    // insert itself has to supply the identifier.
    addEmployee(db, QStringLiteral("Evans"), QStringLiteral("555-55-5555"));
}

// Opens the window, makes it the active one and lets pending events run, so that load and
// activation are over before a test looks at it. The reference belongs to the window currently
// loaded: tests that click cmdRefresh call this again and go on with the new reference instead of
// the old one.
frmEmployee& showEmployees()
{
    frmEmployee& f = Forms::show<frmEmployee>();
    // Qt gives keyboard focus only to widgets of the active window, and the focus and key checks
    // depend on that.
    QApplication::setActiveWindow(&f);
    test::settle();
    return f;
}

// A picture file of the given size (BMP, which every Qt build reads).
QString pictureFile(test::TestEnv& env, const QString& name, int w, int h, QColor colour = Qt::red)
{
    // A new QImage has undefined pixels, so the fill is needed for a predictable file. Because the
    // picture is one flat colour, showsNothing() can notice it only by its contrast with what
    // surrounds it in the area.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    const QString path = env.file(name);
    // The format is named explicitly, so the content is BMP whatever ending the caller chose for
    // the file name.
    img.save(path, "BMP");
    return path;
}

// Reads the last name from its box, that is, what the window shows and not what is stored. The
// tests use it to tell which employee is current; it is empty when there is none.
QString last(frmEmployee& f) { return f.txtFields[1]->text(); }

// Whether a widget draws one colour all over: no picture, no frame, no line.
bool showsNothing(QWidget& w)
{
    // Grabbing renders the widget with its children, so a picture label left inside an area counts
    // as something drawn.
    const QImage shot = w.grab().toImage();
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) != shot.pixel(0, 0))
                return false;
    // Reached when no pixel differs from the top left one. A widget without any size also ends
    // here, since the loops then never run.
    return true;
}

// Starts a new employee and fills every box Save checks.
void startEmployee(frmEmployee& f, const QString& name)
{
    // Add has to come first: in browse mode the same typing would change the current employee, and
    // would be stored when that row is left.
    f.cmdAdd->click();
    f.txtFields[1]->setText(name);
    // The first four letters of the name make the number differ between employees: "Refused" gives
    // 999-99-Refu.
    f.txtFields[13]->setText(QStringLiteral("999-99-") + name.left(4));
    f.txtFields[19]->setText(QStringLiteral("3"));
    f.txtFields[21]->setText(QStringLiteral("12.75"));
    // The rate type and the filing status are filled by their options instead of typing. Option6
    // writes Single, so an employee started here is single, unlike the rows from addEmployee().
    f.Option3->click();
    f.Option6->click();
}

} // namespace

// Each private slot is one test, and a slot ending in _data supplies the rows for the test of the
// same name. QtTest runs the test once for each row, and each run builds its own environment,
// database and windows, so no test depends on what another has stored.
class TestEmployees : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this after each test and each data row, also when a check failed and the test
    // returned early. The clock set by reportProcessingTime() refers to a local variable of that
    // test, so it must not stay installed once the test has ended.
    void cleanup() { report::setReportClock(nullptr); }

    // ------------------------------------------------------------ the window

    // Each caption under the photo's picture buttons is centred under its
    // button and runs into no other caption.
    void photoButtonCaptionsStandUnderTheirButtons()
    {
        test::TestEnv env;
        test::TestDb db(env);
        frmEmployee& f = showEmployees();
        // Pairs each button with the object name of its caption. The labels are looked up by name,
        // so renaming one in the window makes the lookup fail.
        const struct {
            QPushButton* button;
            const char* caption;
        } tools[] = {{f.Command3, "Label3"}, {f.Command4, "Label4"}, {f.Command2, "Label5"}, {f.Command7, "Label6"}};
        QList<QRect> drawn;
        for (const auto& t : tools) {
            auto* l = f.findChild<QLabel*>(QLatin1String(t.caption));
            QVERIFY(l);
            // Measures where the wrapped text is drawn, not the label's own box, which may be
            // wider. The result is in the label's coordinates; adding the label's position brings
            // it into its parent's coordinates, which are also those of the button's geometry.
            const QRect text = l->fontMetrics()
                                   .boundingRect(l->contentsRect(), int(l->alignment()) | Qt::TextWordWrap, l->text())
                                   .translated(l->pos());
            // Two pixels of difference are allowed, because the centre of a rectangle with
            // whole-number edges is itself rounded.
            QVERIFY2(std::abs(text.center().x() - t.button->geometry().center().x()) <= 2, qPrintable(l->text()));
            // Comparing with the captions already measured covers each pair once: the fourth
            // caption is checked against three, which makes six pairs in all.
            for (const QRect& other : drawn)
                QVERIFY2(!text.intersects(other), qPrintable(l->text()));
            drawn << text;
        }
    }

    // Follows one window from opening through its grid panel to its key filters. The steps build
    // on each other: the panel has to be open before its grid can take keys, and the current
    // record is back at the first before the boxes are typed into.
    void loadShowsFirstEmployee()
    {
        test::TestEnv env;
        test::TestDb db(env);
        fiveEmployees(db);
        frmEmployee& f = showEmployees();
        QCOMPARE(f.windowTitle(), QStringLiteral("Employee Database"));
        // Box 20 shows the identifier, box 21 the pay rate and box 9 the birth date. The date was
        // entered with a four-digit year and is shown with two digits, so 4/12/1978 reads 4/12/78.
        QCOMPARE(f.txtFields[20]->text(), QStringLiteral("E1221"));
        QCOMPARE(f.txtFields[21]->text(), QStringLiteral("$8.50"));
        QCOMPARE(f.txtFields[9]->text(), QStringLiteral("4/12/78"));
        // Read-only stops typing but not setText(), which is why the options can write the rate
        // type into box 22 and saveChecks() can set it from code.
        QVERIFY(f.txtFields[20]->isReadOnly() && f.txtFields[22]->isReadOnly());
        QVERIFY(f.Picture1->isHidden());
        QVERIFY(f.lblStatus->isHidden());
        // The grid panel: four columns, the identifier column showing the SS number.
        f.Command5->click();
        QVERIFY(f.Picture1->isVisible());
        // Walks the header from left to right as it is displayed and skips hidden sections. The
        // logical index is needed because the model numbers its columns independently of their
        // place on screen.
        QHeaderView* header = f.DataGrid1->horizontalHeader();
        QStringList shown;
        for (int v = 0; v < header->count(); ++v)
            if (!header->isSectionHidden(header->logicalIndex(v)))
                shown << f.DataGrid1->model()->headerData(header->logicalIndex(v), Qt::Horizontal).toString();
        QCOMPARE(shown, (QStringList{"Employee ID", "LastName", "HireDate", "Termination Date"}));
        // A key in the panel's grid moves one employee, the boxes with it.
        f.DataGrid1->setFocus();
        // The recordset counts its positions from 1 and the grid its rows from 0, so the second
        // employee is position 2 and row 1. Checking both shows that grid and recordset moved
        // together.
        QTest::keyClick(f.DataGrid1, Qt::Key_Down);
        QCOMPARE(f.adoPrimaryRS->absolutePosition(), 2);
        QCOMPARE(f.DataGrid1->currentIndex().row(), 1);
        QTest::keyClick(f.DataGrid1, Qt::Key_Up);
        QCOMPARE(f.adoPrimaryRS->absolutePosition(), 1);
        f.Command6->click();
        QVERIFY(f.Picture1->isHidden());

        // Letters go into the photo path, not into the dependents and pay-rate boxes.
        for (int box : {19, 21}) {
            // The text has to come from key presses, because a filter on keys would not see text
            // put in by setText(). Typing a7 leaves 7 in each of these boxes.
            f.txtFields[box]->setFocus();
            f.txtFields[box]->clear();
            QTest::keyClicks(f.txtFields[box], QStringLiteral("a7"));
            QCOMPARE(f.txtFields[box]->text(), QStringLiteral("7"));
        }
        // The photo path takes several lines, wrapped in its box, at most 255 characters.
        bind::MemoBox* photo = f.memoFields[16];
        // The photo path is a memo box, and slot 16 of txtFields is null. Code that walks
        // txtFields by number has to allow for that gap.
        QVERIFY(photo && !f.txtFields[16]);
        photo->setFocus();
        photo->clear();
        QTest::keyClicks(photo, QStringLiteral("a7"));
        QCOMPARE(photo->text(), QStringLiteral("a7"));
        QCOMPARE(photo->maxLength(), 255);
        QCOMPARE(photo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }

    // Save's checks in their order, each with its text; the first failure
    // ends Save with the typed values still in the window.
    void saveChecks_data()
    {
        // The first five columns are typed into the window, message is the text Save is expected
        // to show, and dependentsAfter is what the dependents box holds once Save has returned.
        // The rows with an overlong number expect the box to keep it as typed.
        QTest::addColumn<QString>("dependents");
        QTest::addColumn<QString>("payRate");
        QTest::addColumn<QString>("typeRate");
        QTest::addColumn<QString>("married");
        QTest::addColumn<QString>("ss");
        QTest::addColumn<QString>("message"); // empty: saved
        QTest::addColumn<QString>("dependentsAfter");
        QTest::newRow("zero becomes one") << "0" << "12.75" << "Hourly" << "Married" << "1" << "" << "1";
        // The raise from 0 to 1 goes by the text and not by the number: 00 passes as it is, is
        // stored as 0 and is shown as 0 afterwards.
        QTest::newRow("00 is not raised") << "00" << "12.75" << "Hourly" << "Married" << "1" << "" << "0";
        // Save refuses the empty box and also fills in 1, so the expected box content is 1
        // although nothing has been stored.
        QTest::newRow("dependents empty")
            << "" << "12.75" << "Hourly" << "Married" << "1"
            << " You cannot leave the dependents field blank. You must enter a value greater than 0." << "1";
        // Two boxes are empty here but one message is expected, which fixes the order of the
        // checks: the pay rate comes before the rate type.
        QTest::newRow("pay rate and rate type empty: pay rate first")
            << "2" << "" << "" << "Married" << "1"
            << " You must enter a Pay Rate for this employee. If a flat rate enter Weekly or Bi-Weekly amount "
               "accordingly."
            << "2";
        // A minus sign passes the key filter, and Save takes what it lets through:
        // payroll computes with a negative rate or allowances count as it stands.
        QTest::newRow("negative dependents saved") << "-1" << "12.75" << "Hourly" << "Married" << "1" << "" << "-1";
        QTest::newRow("negative pay rate saved") << "2" << "-5.00" << "Hourly" << "Married" << "1" << "" << "2";
        // Brackets are another way to write a negative amount, so this row goes through the
        // currency parser by a different route than the minus sign does.
        QTest::newRow("negative pay rate in brackets saved")
            << "2" << "($5.00)" << "Hourly" << "Married" << "1" << "" << "2";
        QTest::newRow("rate type empty") << "2" << "12.75" << "" << "Married" << "1"
                                         << " You must enter either Hourly or Flat for this employee." << "2";
        // For the filing status, blanks count as empty. The Social Security number is treated
        // differently: there two blanks pass, as a later row shows.
        QTest::newRow("filing status blanks") << "2" << "12.75" << "Flat" << "   " << "1"
                                              << " You must enter married or single" << "2";
        QTest::newRow("filing status missing") << "2" << "12.75" << "Flat" << "" << "1"
                                               << " You must enter married or single" << "2";
        QTest::newRow("ss empty")
            << "2" << "12.75" << "Flat" << "Married" << ""
            << "You cannot leave the Social Security field blank. Enter a SS# or a Unique Employee ID." << "2";
        QTest::newRow("ss of blanks passes") << "2" << "12.75" << "Flat" << "Married" << "  " << "" << "2";
        // A number the column would hold as another one is refused, naming the field.
        for (const char* typed : {"99999999999999999999", "922337203685477.5807"})
            QTest::newRow(typed) << typed << "12.75" << "Flat" << "Married" << "1"
                                 << QStringLiteral("The value \"%1\" cannot be stored in the field 'Dependents': it "
                                                   "takes a number of at most 15 significant digits.")
                                        .arg(typed)
                                 << typed;
    }
    // Types one data row into a new employee and clicks Save. An empty message means that the row
    // must be stored and the window back in browse mode; otherwise nothing may be stored and the
    // window must stay in add mode.
    void saveChecks()
    {
        QFETCH(QString, dependents);
        QFETCH(QString, payRate);
        QFETCH(QString, typeRate);
        QFETCH(QString, married);
        QFETCH(QString, ss);
        QFETCH(QString, message);
        QFETCH(QString, dependentsAfter);
        test::TestEnv env;
        test::TestDb db(env);
        frmEmployee& f = showEmployees();
        f.cmdAdd->click();
        QVERIFY(f.IsAdding);
        // Add puts the focus into the dependents box, which is the first box that Save checks.
        QCOMPARE(f.focusWidget(), f.txtFields[19]);
        // No data row covers the last name. It serves as a marker: if it is still in its box after
        // a refusal, the typed values were kept.
        f.txtFields[1]->setText(QStringLiteral("Newman"));
        f.txtFields[19]->setText(dependents);
        f.txtFields[21]->setText(payRate);
        f.txtFields[22]->setText(typeRate);
        f.txtFields[25]->setText(married);
        f.txtFields[13]->setText(ss);
        f.cmdUpdate->click();
        // Checked before the two outcomes part, because Save may change the dependents box in
        // either case: 0 becomes 1 on success and an empty box becomes 1 on refusal.
        QCOMPARE(f.txtFields[19]->text(), dependentsAfter);
        if (message.isEmpty()) {
            QVERIFY(env.ui.messages().isEmpty());
            QVERIFY(!f.IsAdding);
            QVERIFY(f.cmdAdd->isVisible());
            QCOMPARE(db.count("Employees"), 1);
            QCOMPARE(db.scalar("select Dependents from Employees").toInt(), dependentsAfter.toInt());
            // Pay rates are stored as whole ten-thousandths of a dollar, so 12.75 is kept as
            // 127500 and -5.00 as -50000. The raw value of the parsed text is compared, which
            // avoids any rounding.
            QCOMPARE(db.scalar("select PayRate from Employees").toLongLong(), text::parseCurrency(payRate)->raw());
            QCOMPARE(last(f), QStringLiteral("Newman"));
            return;
        }
        // The complete list is compared, so a second message after the first failure would also
        // fail the test.
        QCOMPARE(env.ui.messages(), QStringList{message});
        QCOMPARE(env.ui.lastMessage().title, QStringLiteral("Varnholt"));
        QCOMPARE(env.ui.lastMessage().buttons, Buttons::Ok);
        QVERIFY(f.IsAdding);
        QVERIFY(f.cmdUpdate->isVisible());
        QCOMPARE(last(f), QStringLiteral("Newman"));
        QCOMPARE(db.count("Employees"), 0);
    }

    // An employee that breaks the employee rules is not stored, whatever
    // writes it: Save, leaving the row in the window, the employee grid, any
    // other writer of employees. Each says Save's words; the stored row stays.
    void anEmployeeBreakingItsRulesIsNotStored_data()
    {
        // The columns give the way of writing, the database column to empty, the number of the
        // window's box for that column, and the text expected. The box number is used only by the
        // two ways that go through the window.
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("message");
        const struct {
            const char* name;
            const char* column;
            int box;
            const char* message;
        } rules[] = {
            {"dependents", "Dependents", 19,
             " You cannot leave the dependents field blank. You must enter a value greater than 0."},
            {"pay rate", "PayRate", 21,
             " You must enter a Pay Rate for this employee. If a flat rate enter Weekly or Bi-Weekly amount "
             "accordingly."},
            {"rate type", "TypeRate", 22, " You must enter either Hourly or Flat for this employee."},
            {"social security", "EmployeeSS", 13,
             "You cannot leave the Social Security field blank. Enter a SS# or a Unique Employee ID."},
        };
        // Combines four ways with four rules into sixteen rows. The way is compared as text in the
        // test, and one that is neither grid, another writer nor Save is run as Next.
        for (const char* way : {"Save", "Next", "grid", "another writer"})
            for (const auto& r : rules)
                QTest::addRow("%s, %s", way, r.name) << way << r.column << r.box << r.message;
    }
    void anEmployeeBreakingItsRulesIsNotStored()
    {
        QFETCH(QString, way);
        QFETCH(QString, column);
        QFETCH(int, box);
        QFETCH(QString, message);
        test::TestEnv env;
        test::TestDb db(env);
        fiveEmployees(db);
        // The column name is placed into the statement itself, since a column cannot be passed as
        // a bound value. Employee 1 is Adams, the row that is current when a window opens.
        const QString storedSql = QStringLiteral("select %1 from Employees where EmployeeID = 1").arg(column);
        const QVariant before = db.scalar(storedSql);
        // The comparison at the end proves something only if there was a value to lose, so the
        // stored value must not be null to begin with.
        QVERIFY(!before.isNull());
        if (way == "grid") {
            EmployeeDatabase& g = Forms::show<EmployeeDatabase>();
            QApplication::setActiveWindow(&g);
            test::settle();
            bind::DataGrid* grid = g.grdDataGrid;
            // Puts an empty value into the first row through the model, which changes the row
            // being edited but does not store it yet. The column is looked up by field name, so
            // the test does not depend on the grid's column order.
            QVERIFY(grid->recordsetModel()->setData(grid->recordsetModel()->index(0, grid->columnIndex(column)), QString(),
                                                    Qt::EditRole));
            grid->setFocus();
            // Leaving the row is what makes the grid write it. The write is refused, so the
            // position has to stay at 1 instead of going on to 2.
            QTest::keyClick(grid, Qt::Key_Down);
            QCOMPARE(env.ui.messages(), QStringList{message});
            QCOMPARE(g.adoPrimaryRS->absolutePosition(), 1);
        } else if (way == "another writer") {
            data::Recordset rs;
            // A recordset of its own on the one row, with no window involved. The empty value is
            // accepted by setValue() and refused by update(), and the reason is found in
            // lastError() and not in a message box.
            QVERIFY(rs.open(db.connection(), QStringLiteral("select * from Employees where EmployeeID = 1")));
            QVERIFY(rs.setValue(column, QString()));
            QVERIFY(!rs.update());
            QCOMPARE(rs.lastError(), message);
        } else {
            // Save needs edit mode, so Edit is clicked first. Next works from browse mode, where a
            // changed box is written as the row is left.
            frmEmployee& f = showEmployees();
            if (way == "Save")
                f.cmdEdit->click();
            f.txtFields[box]->setText(QString());
            if (way == "Save")
                f.cmdUpdate->click();
            else
                f.cmdNext->click();
            // One message and the same employee still in the window: a refused Next must not move
            // on and lose the typing.
            QCOMPARE(env.ui.messages(), QStringList{message});
            QCOMPARE(last(f), QStringLiteral("Adams"));
            // The dependents are filled with 1 to be saved as such; the rest stay as typed.
            QCOMPARE(f.txtFields[box]->text(), column == "Dependents" ? QStringLiteral("1") : QString());
        }
        // Holds for each way. In the dependents case the window shows 1 by now, while the database
        // still has the original 2.
        QCOMPARE(db.scalar(storedSql), before);
    }

    // A value the database refuses: its reason is shown, the window stays in
    // add mode with what was typed, and nothing is stored.
    void refusedSaveIsReported()
    {
        test::TestEnv env;
        test::TestDb db(env);
        frmEmployee& f = showEmployees();
        // Fills what Save's own checks ask for, so the birth date set next is the only thing left
        // to refuse.
        startEmployee(f, QStringLiteral("Refused"));
        f.txtFields[9]->setText(QStringLiteral("13/45/99")); // no such birth date
        f.cmdUpdate->click();
        QCOMPARE(env.ui.messages().size(), 1);
        QCOMPARE(env.ui.lastMessage().text, QStringLiteral("The value \"13/45/99\" cannot be stored in the field "
                                                           "'BirthDate': it takes a date (month/day/year)."));
        QVERIFY(f.IsAdding);
        QCOMPARE(f.txtFields[9]->text(), QStringLiteral("13/45/99"));
        QCOMPARE(last(f), QStringLiteral("Refused"));
        QCOMPARE(db.count("Employees"), 0);
        // Corrected, it saves.
        f.txtFields[9]->setText(QStringLiteral("1/2/1990"));
        f.cmdUpdate->click();
        // The date is compared in its stored form: 1/2/1990 is read as month and day, so it must
        // be January 2 and not February 1.
        QCOMPARE(db.count("Employees", "LastName = 'Refused' and BirthDate = '1990-01-02'"), 1);
        QVERIFY(!f.IsAdding);
    }

    // The photo path takes 255 characters as the column counts them: a path
    // pasted past them keeps whole emoji, and is stored as the box shows it.
    void photoPathLimitKeepsWholeCharacters()
    {
        test::TestEnv env;
        test::TestDb db(env);
        frmEmployee& f = showEmployees();
        startEmployee(f, QStringLiteral("Emoji"));
        // This emoji lies outside the first Unicode plane, so a QString holds it as two units
        // although it is one character.
        const QString grin = QString::fromUtf8("\U0001F600");
        // 250 letters and 5 emoji are exactly 255 characters but 260 QString units. A limit that
        // counted units would cut the text short, possibly through the middle of an emoji.
        const QString kept = QString(250, QLatin1Char('a')) + grin.repeated(5);
        bind::MemoBox* photo = f.memoFields[16];
        photo->setFocus();
        photo->clear();
        // The clipboard holds two characters more than fit, one emoji and one letter, and both
        // must be dropped.
        QGuiApplication::clipboard()->setText(kept + grin + QStringLiteral("b"));
        // Pasting with the keyboard sends the text through the box's own input path, where the
        // limit has to hold; setText() might take another.
        QTest::keyClick(photo, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(photo->text(), kept);
        f.cmdUpdate->click();
        QVERIFY(env.ui.messages().isEmpty());
        QVERIFY(!f.IsAdding);
        // The whole path comes back from the database, so the box and the column agree on what 255
        // characters are.
        QCOMPARE(db.scalar("select Photo from Employees where LastName = 'Emoji'").toString(), kept);
    }

    // The options write their words; the filing status shows one box.
    void optionsWriteTheBoxes()
    {
        test::TestEnv env;
        test::TestDb db(env);
        fiveEmployees(db);
        frmEmployee& f = showEmployees();
        // The seeded employees are married, so box 25 is shown and box 26, the one for Single, is
        // hidden in its place.
        QVERIFY(f.txtFields[25]->isVisible() && f.txtFields[26]->isHidden());
        // Choosing Single has to do three things at once: write its word, empty the other box and
        // swap which of the two is visible. Without the second, the row would carry both words.
        f.Option6->click();
        QCOMPARE(f.txtFields[26]->text(), QStringLiteral("Single"));
        QCOMPARE(f.txtFields[25]->text(), QString());
        QVERIFY(f.txtFields[26]->isVisible() && f.txtFields[25]->isHidden());
        f.Option2->click();
        QCOMPARE(f.txtFields[0]->text(), QStringLiteral("Female"));
        f.Option4->click();
        QCOMPARE(f.txtFields[22]->text(), QStringLiteral("Flat"));
        // One group: Flat took the mark from Female, whose word stays.
        QVERIFY(!f.Option2->isChecked());
        QCOMPARE(f.txtFields[0]->text(), QStringLiteral("Female"));
        // Written with the row when it is left (browse mode).
        f.cmdNext->click();
        // The option clicks changed only the boxes; the move to the next employee wrote them.
        // Reading by number is needed because the window no longer stands on employee 1.
        QCOMPARE(db.scalar("select Single from Employees where EmployeeID=1").toString(), QStringLiteral("Single"));
        QVERIFY(db.scalar("select Married from Employees where EmployeeID=1").toString().isEmpty());
        QCOMPARE(db.scalar("select TypeRate from Employees where EmployeeID=1").toString(), QStringLiteral("Flat"));
        QCOMPARE(db.scalar("select Gender from Employees where EmployeeID=1").toString(), QStringLiteral("Female"));
        // A row with both words shows as married on the next move.
        db.exec("update Employees set Married='Married', Single='Single' where EmployeeID=3");
        f.cmdRefresh->click();
        // Fetches the window again after the refresh and goes on with this reference. Two clicks
        // on Next then lead from employee 1 to employee 3, the row with both words.
        frmEmployee& g = showEmployees();
        g.cmdNext->click();
        g.cmdNext->click();
        QCOMPARE(last(g), QStringLiteral("O'Hara"));
        QVERIFY(g.txtFields[25]->isVisible());
        QCOMPARE(g.txtFields[26]->text(), QString());
    }

    // The finds: by the twin as shown ("E1225"), which came with the row even
    // when it was stored without one, and by the Social Security number with
    // an apostrophe; a miss names the text and goes back.
    void finds()
    {
        test::TestEnv env;
        test::TestDb db(env);
        fiveEmployees(db);
        frmEmployee& f = showEmployees();
        // The answer is queued first because the click opens the input box and finishes the search
        // before it returns.
        env.ui.answerText(QStringLiteral("E1225"));
        f.BttnFind->click();
        QCOMPARE(env.ui.callsOf("input").last().text, QStringLiteral("Enter an employee's ID #"));
        QCOMPARE(last(f), QStringLiteral("Evans"));
        // Goes back to the first employee, so the miss that follows can be told from a find: the
        // window has to be on Adams again, where the search began.
        f.cmdFirst->click();
        env.ui.answerText(QStringLiteral("E1229"));
        f.BttnFind->click();
        QCOMPARE(env.ui.lastMessage().text, QStringLiteral("Could not find the Employee by ID#. E1229"));
        QCOMPARE(last(f), QStringLiteral("Adams"));
        // Activated while the fifth is current, the twin shows as stored.
        f.cmdLast->click();
        // Taking the activation away and giving it back makes the window run what it does on
        // activation while the fifth employee is current.
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(&f);
        test::settle();
        QCOMPARE(f.txtFields[24]->text(), QStringLiteral("E1225"));
        // Moves off the row before asking the database, so that anything pending on it has been
        // written by then. The stored twin must still be E1225.
        f.cmdFirst->click();
        QCOMPARE(db.scalar("select EmployeeID1 from Employees where EmployeeID=5").toString(), QStringLiteral("E1225"));
        // The same identifier with a small e has to be found too, so the search does not depend on
        // upper or lower case.
        env.ui.answerText(QStringLiteral("e1225"));
        f.BttnFind->click();
        QCOMPARE(last(f), QStringLiteral("Evans"));

        // Only the beginning of O'H-333 is typed, so the search must accept part of a number as
        // well as a quote character inside it.
        env.ui.answerText(QStringLiteral("O'H"));
        f.Command1->click();
        QCOMPARE(env.ui.callsOf("input").last().text, QStringLiteral("Enter a Social Security #"));
        QCOMPARE(last(f), QStringLiteral("O'Hara"));
        // The typed text has to be handled as a value and not as part of a statement. It comes
        // back unchanged in the message, the window stays on O'Hara and all five employees are
        // still there.
        env.ui.answerText(QStringLiteral("x'; delete from Employees; --"));
        f.Command1->click();
        QCOMPARE(env.ui.lastMessage().text,
                 QStringLiteral("Could not find this Employee by Social Security#. x'; delete from Employees; --"));
        QCOMPARE(last(f), QStringLiteral("O'Hara"));
        QCOMPARE(db.count("Employees"), 5);
        // Each queued answer was taken, so none of the expected input boxes was skipped.
        QVERIFY(env.ui.allAnswersUsed());
    }

    // The identifier's twin is stored by the database in the statement that
    // stores its row, however the row is written (this window, a bare insert,
    // one written just before the program stopped); the example employees and
    // pays have theirs, and the finds by identifier work on a fresh database.
    void twinsComeWithTheirRows()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        // Compares each row's twin with its key put through the given format. The twin's column is
        // named by adding 1 to the key's name, as EmployeeID1 for EmployeeID. A failed check
        // inside the lambda is recorded but leaves only the lambda, so the test goes on after it.
        auto twinsInStep = [&](const QString& table, const QString& key, const QString& format) {
            data::Recordset rs;
            QVERIFY(rs.open(db.connection(),
                            QStringLiteral("select %1, %2 from %3").arg(key, key + QLatin1Char('1'), table)));
            // An empty table would pass the loop without a single comparison, so there must be at
            // least one row.
            QVERIFY(!rs.eof());
            for (; !rs.eof(); rs.moveNext())
                QCOMPARE(rs.value(1).toString(), text::format(rs.value(0), format));
        };
        twinsInStep(QStringLiteral("Employees"), QStringLiteral("EmployeeID"), text::kEmployeeIdFormat);
        twinsInStep(QStringLiteral("Payroll"), QStringLiteral("PayrollID"), QString());
        // Inserts a row that names no twin, and a pay that belongs to it. insert() returns the new
        // row's key, which the statements below use to find the two rows.
        const qint64 bare = db.insert("Employees", {"LastName"}, {"Bare"});
        const qint64 pay = db.insert("Payroll", {"EmployeeID"}, {bare});
        // The employee's twin has the E122 prefix, so number 12 would give E12212, whereas the
        // pay's twin is just its number as text.
        QCOMPARE(db.scalar("select EmployeeID1 from Employees where EmployeeID = ?", {bare}).toString(),
                 QStringLiteral("E122%1").arg(bare));
        QCOMPARE(db.scalar("select PayrollID1 from Payroll where PayrollID = ?", {pay}).toString(), QString::number(pay));

        frmEmployee& f = showEmployees();
        env.ui.answerText(QStringLiteral("E1222"));
        f.BttnFind->click();
        QCOMPARE(last(f), QStringLiteral("Santos"));
        // Saved through the window: found at once, with no activation between.
        startEmployee(f, QStringLiteral("Newman"));
        f.cmdUpdate->click();
        QVERIFY(env.ui.messages().isEmpty());
        // The example data already takes up some numbers, so the new employee's number is not
        // known in advance and is read back by name.
        const qint64 newman = db.scalar("select EmployeeID from Employees where LastName = 'Newman'").toLongLong();
        QCOMPARE(db.scalar("select EmployeeID1 from Employees where EmployeeID = ?", {newman}).toString(),
                 QStringLiteral("E122%1").arg(newman));
        // Leaves the new employee, because a find that did nothing would otherwise seem to
        // succeed.
        f.cmdFirst->click();
        env.ui.answerText(QStringLiteral("E122%1").arg(newman));
        f.BttnFind->click();
        QCOMPARE(last(f), QStringLiteral("Newman"));
        QVERIFY(env.ui.messages().isEmpty());
    }

    // Delete asks its five lines; deleting the last employee says so, a
    // refused delete says why, and No deletes nothing.
    void deleteEmployees()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addEmployee(db, QStringLiteral("Only"), QStringLiteral("1"));
        addEmployee(db, QStringLiteral("Second"), QStringLiteral("2"));
        frmEmployee& f = showEmployees();
        env.ui.answer(Answer::No);
        f.cmdDelete->click();
        // Kept as a copy, since later questions replace the last message.
        const test::UiCall asked = env.ui.lastMessage();
        QCOMPARE(asked.text, kDeleteQuestion);
        QCOMPARE(asked.title, QStringLiteral("Delete Record"));
        QCOMPARE(asked.icon, Icon::Exclamation);
        QCOMPARE(asked.buttons, Buttons::YesNo);
        QCOMPARE(db.count("Employees"), 2);

        // Refused by the database: reported, the row stays.
        db.exec("create trigger keep before delete on Employees begin select raise(abort, 'Employees are kept'); end");
        env.ui.answer(Answer::Yes);
        f.cmdDelete->click();
        QVERIFY(env.ui.lastMessage().text.contains(QStringLiteral("Employees are kept")));
        QVERIFY(!env.ui.messages().contains(kLastDeleted));
        QCOMPARE(last(f), QStringLiteral("Only"));
        // The trigger has to go before the deletes below, which are meant to succeed.
        db.exec("drop trigger keep");

        // One of two: no message; then the last one.
        env.ui.clear();
        env.ui.answer(Answer::Yes);
        f.cmdDelete->click();
        // The question is the only message, because one employee is left. The window moves on to
        // that employee.
        QCOMPARE(env.ui.messages(), QStringList{kDeleteQuestion});
        QCOMPARE(last(f), QStringLiteral("Second"));
        env.ui.answer(Answer::Yes);
        f.cmdDelete->click();
        QCOMPARE(env.ui.lastMessage().text, kLastDeleted);
        QCOMPARE(env.ui.lastMessage().title, QStringLiteral("Varnholt"));
        QCOMPARE(db.count("Employees"), 0);
        // With the table empty the boxes must be empty too, and not go on showing the employee
        // just deleted.
        QCOMPARE(last(f), QString());

        // With no employee left Delete still asks, and either answer ends with the same message.
        for (const Answer answer : {Answer::No, Answer::Yes}) {
            env.ui.clear();
            env.ui.answer(answer);
            f.cmdDelete->click();
            // Both answers give the same two messages in the same order: the question, then the
            // notice that nobody is left.
            QCOMPARE(env.ui.messages(), (QStringList{kDeleteQuestion, kLastDeleted}));
        }
    }

    // ------------------------------------------------------------ photo

    // Only an existing regular file that holds a picture is read; the file
    // is left as it was.
    void readPhotoFiles()
    {
        test::TestEnv env;
        const QString good = pictureFile(env, "good.bmp", 40, 30);
        // A text file with a picture's ending: the content has to decide, not the name.
        QFile text(env.file("notes.bmp"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture at all");
        text.close();
        const QString fifo = env.file("pipe.bmp");
        // Opening a pipe for reading waits until somebody writes to it. A reader that opened the
        // path without checking its kind first would hang the test here.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // A header that claims 60000 x 60000 pixels.
        QByteArray huge(54, '\0');
        huge[0] = 'B';
        huge[1] = 'M';
        // Writes a number with its lowest byte first, as the BMP format requires: 60000 is
        // hexadecimal EA60 and becomes the bytes 60 EA 00 00.
        auto put32 = [&huge](int at, quint32 v) {
            for (int i = 0; i < 4; ++i)
                huge[at + i] = char((v >> (8 * i)) & 0xFF);
        };
        // The file size given is honest: 54 bytes of header and the 16 bytes appended below. The
        // picture it claims to hold would need about 10.8 billion bytes at 24 bits a pixel, so
        // memory must not be set aside on the header's word.
        put32(2, 54 + 16);
        put32(10, 54);
        put32(14, 40);
        put32(18, 60000);
        put32(22, 60000);
        huge[26] = 1;
        huge[28] = 24;
        QFile big(env.file("huge.bmp"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        big.write(huge + QByteArray(16, '\0'));
        big.close();

        // Taken before the first read, so the comparison at the end shows whether reading changed
        // the file.
        const QDateTime before = QFileInfo(good).lastModified();
        struct Case {
            QString path;
            bool read;
            QString error; // %1: the path
        };
        const QString unread = QStringLiteral("The photo file \"%1\" cannot be read.");
        // Three groups of failures have to stay apart: nothing at the path, something there that
        // is not a regular file (a folder, a pipe, a device), and a regular file without a usable
        // picture. An empty path fails as well but gives no error text, because an employee
        // without a photo is an ordinary case.
        const Case cases[] = {{good, true, {}},
                              {env.file("missing.bmp"), false, QStringLiteral("The photo file \"%1\" was not found.")},
                              {env.folder(), false, unread},
                              {fifo, false, unread},
                              {QStringLiteral("/dev/zero"), false, unread},
                              {text.fileName(), false, QStringLiteral("The file \"%1\" is not a picture.")},
                              {big.fileName(), false, QStringLiteral("The file \"%1\" is not a picture.")},
                              {QString(), false, {}}};
        for (const Case& c : cases) {
            // The image and the error text start with recognisable content. A failed read must
            // leave the 3 by 3 image as it is, and the error must be replaced even on success,
            // where it has to end up empty.
            QImage image(3, 3, QImage::Format_RGB32);
            QString error = QStringLiteral("before");
            QCOMPARE(employees::readPhoto(c.path, &image, &error), c.read);
            QCOMPARE(image.size(), c.read ? QSize(40, 30) : QSize(3, 3));
            // arg() is called only when there is a text with a place for the path; on an empty
            // string Qt would print a warning about the missing marker.
            QCOMPARE(error, c.error.isEmpty() ? QString() : c.error.arg(c.path));
        }
        QCOMPARE(QFileInfo(good).lastModified(), before);
        QVERIFY(QFileInfo::exists(good));
    }

    // The area follows the record; a missing picture leaves it empty without
    // a word; Find Picture stores the chosen path (and keeps the picture for
    // a file that is not one); Cancel changes nothing.
    void photoFollowsTheRecord()
    {
        test::TestEnv env;
        test::TestDb db(env);
        const QString pic = pictureFile(env, "adams.bmp", 120, 90);
        addEmployee(db, QStringLiteral("Adams"), QStringLiteral("1"), pic);
        // This file is never created, so the second employee has a path but no picture.
        addEmployee(db, QStringLiteral("Baker"), QStringLiteral("2"), env.file("gone.bmp"));
        frmEmployee& f = showEmployees();
        QCOMPARE(f.picture().size(), QSize(120, 90));
        // The area must really differ in its pixels, as a loaded image alone would not prove that
        // it is drawn.
        QVERIFY(!showsNothing(*f.PicArea));
        f.cmdNext->click();
        QVERIFY(f.picture().isNull());
        QVERIFY(showsNothing(*f.PicArea));
        // Goes back and forth once more, to show that the picture is loaded again on return and
        // disappears again after that.
        f.cmdFirst->click();
        QVERIFY(!f.picture().isNull());
        f.cmdNext->click();
        QVERIFY(env.ui.messages().isEmpty());

        // An empty answer stands for a cancelled dialog, so the path must stay as it was, even
        // though its file is missing.
        env.ui.answerText(QString());
        f.Command3->click();
        QCOMPARE(f.memoFields[16]->text(), env.file("gone.bmp"));
        const QString other = pictureFile(env, "baker.bmp", 50, 60, Qt::blue);
        env.ui.answerText(other);
        f.Command3->click();
        QCOMPARE(f.memoFields[16]->text(), other);
        QCOMPARE(f.picture().size(), QSize(50, 60));
        // The path is stored although no such file exists, while the area keeps the 50 by 60
        // picture shown before. Path and picture may therefore differ after this button.
        env.ui.answerText(env.file("nothing.bmp"));
        f.Command3->click();
        QCOMPARE(f.memoFields[16]->text(), env.file("nothing.bmp"));
        QCOMPARE(f.picture().size(), QSize(50, 60));
        // The bars move the picture inside its frame.
        f.vslpicdest->setValue(1500);
        // The bar's value is in twips and tw() turns it into pixels. The sign is negative because
        // scrolling down moves the picture up behind its frame.
        QCOMPARE(f.PicDest->y(), -tw(1500));
        QVERIFY(env.ui.messages().isEmpty());
    }

    // First onto an employee whose photo file is gone stops there and says
    // why: the area is empty and the filing status stays as the employee
    // left showed it. Previous onto the same employee goes on without a word.
    void firstSaysWhyThePhotoIsNotShown_data()
    {
        // 0 and -1 are markers for the two buttons and not real key codes; any other value is sent
        // as a key press with the given modifiers.
        QTest::addColumn<int>("key"); // 0: the First button, -1: the Previous button
        QTest::addColumn<int>("mods");
        QTest::addColumn<bool>("said");
        QTest::newRow("First button") << 0 << 0 << true;
        QTest::newRow("Home") << int(Qt::Key_Home) << 0 << true;
        QTest::newRow("Ctrl+Up") << int(Qt::Key_Up) << int(Qt::ControlModifier) << true;
        QTest::newRow("Ctrl+Page Up") << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << true;
        QTest::newRow("Previous button") << -1 << 0 << false;
        QTest::newRow("Up") << int(Qt::Key_Up) << 0 << false;
    }
    void firstSaysWhyThePhotoIsNotShown()
    {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(bool, said);
        test::TestEnv env;
        test::TestDb db(env);
        const QString gone = env.file("gone.bmp");
        addEmployee(db, QStringLiteral("Adams"), QStringLiteral("1"), gone);
        addEmployee(db, QStringLiteral("Baker"), QStringLiteral("2"), pictureFile(env, "baker.bmp", 50, 60));
        // Makes the second employee single while the first stays married, so the two show
        // different filing status boxes and it is visible which employee's box is on screen.
        db.exec(QStringLiteral("UPDATE Employees SET Married = '', Single = 'Single' WHERE LastName = 'Baker'"));
        frmEmployee& f = showEmployees();
        // Opening the window also lands on the employee with the missing file, and that has to
        // stay silent.
        QVERIFY(env.ui.messages().isEmpty());
        f.cmdNext->click();
        QCOMPARE(f.picture().size(), QSize(50, 60));
        // Asks whether the box would be visible within the window, so the answer does not depend
        // on the window itself being on screen.
        QVERIFY(f.txtFields[26]->isVisibleTo(&f) && !f.txtFields[25]->isVisibleTo(&f));
        if (key == 0)
            f.cmdFirst->click();
        else if (key == -1)
            f.cmdPrevious->click();
        else {
            // The key goes to a text box that has the focus, where Home or Up could be taken for
            // cursor movement. The window has to act on it as navigation all the same.
            f.txtFields[1]->setFocus();
            QTest::keyClick(f.txtFields[1], Qt::Key(key), Qt::KeyboardModifiers(mods));
        }
        QCOMPARE(last(f), QStringLiteral("Adams"));
        QVERIFY(f.picture().isNull());
        QVERIFY(showsNothing(*f.PicArea));
        if (said) {
            QCOMPARE(env.ui.messages(), QStringList{QStringLiteral("The photo file \"") + gone +
                                                    QStringLiteral("\" was not found.")});
            QCOMPARE(env.ui.lastMessage().title, QStringLiteral("Varnholt"));
            // Adams is married, yet the Single box left over from Baker is still shown: the
            // message ends the move before the filing status is brought up to date.
            QVERIFY(f.txtFields[26]->isVisibleTo(&f) && !f.txtFields[25]->isVisibleTo(&f));
        } else {
            QVERIFY(env.ui.messages().isEmpty());
            // Without the message the move runs to its end, so the box for Married is back.
            QVERIFY(f.txtFields[25]->isVisibleTo(&f) && !f.txtFields[26]->isVisibleTo(&f));
        }
    }

    // Delete Picture: during Add nothing is written until Save with its
    // checks; in browse mode the row is written at once with every pending
    // change (an option clicked, a box typed into) once it passes Save's
    // checks, and a value the database refuses is shown.
    void deletePicture()
    {
        test::TestEnv env;
        test::TestDb db(env);
        const QString pic = pictureFile(env, "adams.bmp", 20, 20);
        addEmployee(db, QStringLiteral("Adams"), QStringLiteral("1"), pic);
        frmEmployee& f = showEmployees();
        f.cmdAdd->click();
        f.txtFields[1]->setText(QStringLiteral("Half typed"));
        f.Command2->click();
        // Still the one seeded row: Delete Picture must not store the half-typed employee, which
        // lacks what Save asks for.
        QCOMPARE(db.count("Employees"), 1);
        QVERIFY(f.IsAdding);
        // Cancel drops the new employee and returns to Adams, whose picture has to be loaded
        // again.
        f.cmdCancel->click();
        QCOMPARE(db.count("Employees"), 1);
        QCOMPARE(last(f), QStringLiteral("Adams"));
        QVERIFY(!f.picture().isNull());

        // Browse mode: what Save would refuse (an empty Social Security box)
        // is said, nothing is written, and the typing stays.
        f.Option4->click();
        // Together with the rate option and the emptied number this leaves three pending changes
        // on the row, two that are fine and one that Save would refuse.
        f.txtFields[2]->setText(QStringLiteral("Typed"));
        f.txtFields[13]->setText(QString());
        f.Command2->click();
        QCOMPARE(env.ui.lastMessage().text,
                 QStringLiteral("You cannot leave the Social Security field blank. Enter a SS# or a Unique "
                                "Employee ID."));
        // Joining with || gives null as soon as one part is null, so the number goes through
        // ifnull() to keep the other parts readable. The old values show that not even the valid
        // changes were written.
        QCOMPARE(db.scalar("select FirstName || '|' || TypeRate || '|' || ifnull(EmployeeSS, '') from Employees")
                     .toString(),
                 QStringLiteral("Pat|Hourly|1"));
        QCOMPARE(f.txtFields[2]->text(), QStringLiteral("Typed"));
        QCOMPARE(f.txtFields[13]->text(), QString());
        env.ui.clear();

        // The path goes, and with it what was changed on the row.
        f.txtFields[13]->setText(QStringLiteral("999-00-1111"));
        f.Command2->click();
        QVERIFY(f.picture().isNull());
        // No empty frame is left where the picture was.
        QVERIFY(showsNothing(*f.PicArea));
        QCOMPARE(f.memoFields[16]->text(), QString());
        // The text begins with the separator because the photo path is now empty. One query for
        // all four columns shows that they were stored together.
        QCOMPARE(db.scalar("select ifnull(Photo, '') || '|' || FirstName || '|' || TypeRate || '|' || "
                           "ifnull(EmployeeSS, '') from Employees").toString(),
                 QStringLiteral("|Typed|Flat|999-00-1111"));
        // Only the path is removed from the row; the picture file stays on disk.
        QVERIFY(QFileInfo::exists(pic));
        QVERIFY(env.ui.messages().isEmpty());
        QVERIFY(!f.IsAdding && !f.IsEditing);
        QVERIFY(f.cmdAdd->isVisible() && f.cmdUpdate->isHidden());
        // Stored, not merely shown: a Refresh reads the same.
        f.cmdRefresh->click();
        frmEmployee& g = showEmployees();
        QCOMPARE(g.txtFields[22]->text(), QStringLiteral("Flat"));
        QCOMPARE(g.txtFields[2]->text(), QStringLiteral("Typed"));

        // A value the database refuses: shown, nothing of the row stored.
        g.txtFields[2]->setText(QStringLiteral("Again"));
        // The first name is valid and only the date is not. Since the row is written as a whole,
        // the first name in the database must stay as it was.
        g.txtFields[9]->setText(QStringLiteral("13/45/99"));
        g.Command2->click();
        QCOMPARE(env.ui.messages().size(), 1);
        QCOMPARE(env.ui.lastMessage().text, QStringLiteral("The value \"13/45/99\" cannot be stored in the field "
                                                           "'BirthDate': it takes a date (month/day/year)."));
        QCOMPARE(db.scalar("select FirstName from Employees").toString(), QStringLiteral("Typed"));
    }

    // ------------------------------------------------------------ printed sheet

    void printedSheet()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addEmployee(db, QStringLiteral("Adams"), QStringLiteral("1"), pictureFile(env, "a.bmp", 300, 100));
        frmEmployee& f = showEmployees();
        // The sheet prints the screen as it stands, saved or not.
        for (int box : {3, 4, 5, 6, 7, 8, 12, 17})
            f.txtFields[box]->setText(QStringLiteral("Box %1").arg(box));
        f.memoFields[14]->setText(QStringLiteral("Box 14"));
        f.txtFields[18]->setText(QStringLiteral("Unsaved Contact"));
        // The printer object is shared by the whole program. With no output chosen a job can still
        // be counted and examined, but nothing reaches a device.
        print::Printer& p = print::printer();
        p.setOutputNone();

        // Earlier tests may have printed already, so the number of jobs is compared with this
        // starting value and not with zero.
        const int before = p.jobsEnded();
        // A refused print dialog must end the matter without starting a job.
        env.ui.answerPrint(false);
        f.Command4->click();
        QCOMPARE(env.ui.callsOf("print").last().title, QStringLiteral("Print"));
        QCOMPARE(p.jobsEnded(), before);

        env.ui.answerPrint(true);
        f.Command4->click();
        QCOMPARE(p.jobsEnded(), before + 1);
        const print::Document doc = *p.lastJob();
        QCOMPARE(doc.pageCount(), 1);
        const print::Page& page = doc.pages[0];
        const QRect area = p.printableArea();
        // The picture: a 2500-twip square at the printable area's corner.
        QList<QRect> pictures;
        // A page mixes several kinds of items, so the pictures are picked out by type. There must
        // be exactly one, and its square does not follow the file's 300 by 100 shape.
        for (const auto& item : page.items)
            if (const auto* pic = std::get_if<print::PictureItem>(&item))
                pictures << pic->rect;
        QCOMPARE(pictures, QList<QRect>{QRect(area.topLeft(), QSize(2500, 2500))});

        // Sixteen lines from the sixteenth line down; captions in the second
        // zone, values in the zone after the caption.
        const QList<print::TextRun> runs = page.sortedRuns();
        // Sixteen lines with a caption and a value each make 32 runs. Sorted by position, the
        // captions have even indexes and the values odd ones, which the loop below relies on.
        QCOMPARE(runs.size(), 32);
        const int zone = p.zoneWidth();
        // The line height is taken from the first two captions instead of a fixed number, so the
        // check does not depend on the font installed.
        const int line = runs[2].rect.top() - runs[0].rect.top();
        // Fifteen line heights below the top edge is where the sixteenth line begins, leaving room
        // for the picture above.
        QCOMPARE(runs[0].rect.top(), area.top() + 15 * line);
        const QStringList captions = {"EmployeeID:", "LastName:", "FirstName:",   "Address:",     "City:",
                                      "State:",      "ZipCode:",  "Phone:",       "Extension:",   "BirthDate:",
                                      "HireDate:",   "Title:",    "ReportsTo:",   "Termination", "Emergency Contact",
                                      "Emergency Ph#:"};
        for (int i = 0; i < 16; ++i) {
            const print::TextRun& caption = runs[2 * i];
            const print::TextRun& value = runs[2 * i + 1];
            QCOMPARE(caption.text, captions[i]);
            QCOMPARE(caption.rect.left(), area.left() + zone);
            // Rounds up to whole zones: with a zone of 1400, a caption 1500 wide takes (1500 +
            // 1399) / 1400, that is 2 zones. The value starts in the zone after those, and the 1
            // added below accounts for the empty first zone.
            const int zonesTaken = (p.textWidth(caption.text) + zone - 1) / zone;
            QCOMPARE(value.rect.left(), area.left() + (1 + zonesTaken) * zone);
            QVERIFY(caption.style.bold);
            QCOMPARE(caption.style.pointSize, 10.0);
        }
        QCOMPARE(runs[1].text, QStringLiteral("E1221"));
        QCOMPARE(runs[3].text, QStringLiteral("Adams"));
        QCOMPARE(runs[29].text, QStringLiteral("Unsaved Contact"));
        // The wide caption pushes its value one zone further.
        QCOMPARE(runs[29].rect.left() - runs[3].rect.left(), zone);
    }

    // ------------------------------------------------------------ report

    // DataReport7A over three employees, against the checked-in layout.
    void reportLayout()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addEmployee(db, QStringLiteral("Adams"), QStringLiteral("1"));
        addEmployee(db, QStringLiteral("Baker"), QStringLiteral("2"));
        addEmployee(db, QStringLiteral("O'Hara"), QStringLiteral("3"));
        data::Recordset rs;
        // The layout gets a forward-only cursor, so this also shows that the report needs its rows
        // just once and in order.
        QVERIFY(rs.open(db.connection(), QStringLiteral("SELECT * FROM [EMPLOYEES]"), {}, data::CursorMode::ForwardOnly));
        report::RecordsetRows rows(rs);
        print::Document doc;
        QString error;
        // The date is passed in, because the result would otherwise change with the day the test
        // runs.
        QVERIFY(report::layoutReport(employees::DataReport7A(), rows, doc, &error, QDate(2026, 12, 14)));
        QStringList got;
        for (int p = 0; p < doc.pageCount(); ++p)
            for (const auto& item : doc.pages[p].items) {
                // Writes each item as one line with its page, position, size and style, with line
                // breaks inside a text turned into \n. The text is filled in last, so a percent
                // sign in it cannot be taken for another place marker.
                if (const auto* r = std::get_if<print::TextRun>(&item))
                    got << QStringLiteral("%1 text %2,%3 %4x%5 %6%7 \"%8\"")
                               .arg(p + 1)
                               .arg(r->rect.left())
                               .arg(r->rect.top())
                               .arg(r->rect.width())
                               .arg(r->rect.height())
                               .arg(r->style.pointSize)
                               .arg(r->style.bold ? QStringLiteral(" bold") : QString())
                               .arg(QString(r->text).replace(QLatin1Char('\n'), QLatin1String("\\n")));
                else if (const auto* l = std::get_if<print::LineItem>(&item))
                    got << QStringLiteral("%1 line %2,%3 %4,%5").arg(p + 1).arg(l->from.x()).arg(l->from.y()).arg(
                               l->to.x()).arg(l->to.y());
                else if (const auto* b = std::get_if<print::BoxItem>(&item))
                    got << QStringLiteral("%1 box %2,%3 %4x%5 %6")
                               .arg(p + 1)
                               .arg(b->rect.left())
                               .arg(b->rect.top())
                               .arg(b->rect.width())
                               .arg(b->rect.height())
                               .arg(b->fill.name());
            }
        // The source folder comes from the environment, since the test may run from any build
        // folder.
        QFile expected(qEnvironmentVariable("VARNHOLT_TEST_SOURCE") + QStringLiteral("/tests/expected/DataReport7A.txt"));
        // With this variable set the expected file is rewritten from the current result. The
        // comparison below then reads what was just written and passes, so a real check needs a
        // run without the variable.
        if (qEnvironmentVariableIsSet("VARNHOLT_WRITE_EXPECTED")) {
            QVERIFY(expected.open(QIODevice::WriteOnly | QIODevice::Truncate));
            expected.write((got.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
            expected.close();
        }
        QVERIFY2(expected.open(QIODevice::ReadOnly), qPrintable(expected.fileName()));
        // Empty parts are dropped because the file ends with a line break, which would otherwise
        // add an empty line to the expected list.
        const QStringList want = QString::fromUtf8(expected.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(got, want);
    }

    // The report runs by name (the reports launcher's entry) and from the
    // window's button, over the same rows.
    void reportRunsByNameAndFromTheWindow()
    {
        test::TestEnv env;
        test::TestDb db(env);
        fiveEmployees(db);
        QStringList seen;
        // The hook is handed the form that would be shown modally. It notes what it needs and
        // closes the preview itself, because nobody is there to click.
        Forms::setModalHook([&seen](Form* f) {
            auto* p = qobject_cast<report::ReportPreview*>(f);
            QVERIFY(p);
            seen << f->formName() + QLatin1Char(' ') + p->windowTitle();
            seen << p->document().textLines().filter(QStringLiteral("LastName:")).join(QLatin1Char('|'));
            p->cmdClose->click();
        });
        QVERIFY(report::runReport(QStringLiteral("EmployeeReport")));
        frmEmployee& f = showEmployees();
        f.Command7->click();
        // The hook refers to the local list, so it is removed before the test can end.
        Forms::setModalHook(nullptr);
        // Each preview adds two entries, its title and its last-name lines, so two previews make
        // four. Entries 1 and 3 are the lines from the two ways of starting the report.
        QCOMPARE(seen.size(), 4);
        QCOMPARE(seen[0], QStringLiteral("DataReport7A Employee Report"));
        QCOMPARE(seen[1], seen[3]);
        QVERIFY(seen[1].contains(QStringLiteral("O'Hara")));
    }

    // The employee report's preview opens at its design's 6975 x 4785 twips,
    // every button inside it; a design that gives no size keeps the
    // preview's own.
    void previewOpensAtItsDesignedSize()
    {
        test::TestEnv env;
        test::TestDb db(env);
        fiveEmployees(db);
        QMap<QString, QSize> sizes;
        bool buttonsInside = true;
        Forms::setModalHook([&](Form* f) {
            auto* p = qobject_cast<report::ReportPreview*>(f);
            QVERIFY(p);
            // Shown and settled inside the hook, because the size and the buttons' places are
            // final only once the window has been laid out.
            p->show();
            test::settle();
            // Filed under the form's name, which is taken from the design; this is why the copy
            // below gets a name of its own.
            sizes[f->formName()] = p->size();
            for (QWidget* b : {static_cast<QWidget*>(p->cmdFirst), static_cast<QWidget*>(p->cmdLast),
                               static_cast<QWidget*>(p->cboZoom), static_cast<QWidget*>(p->cmdPrint),
                               static_cast<QWidget*>(p->cmdExport), static_cast<QWidget*>(p->cmdClose)})
                buttonsInside = buttonsInside && p->rect().contains(b->geometry());
            p->cmdClose->click();
        });
        QVERIFY(report::runReport(QStringLiteral("EmployeeReport")));
        // Copies the employee report and sets both sizes to 0, which stands for a design that
        // gives none.
        report::ReportDesign unsized = employees::DataReport7A();
        unsized.name = QStringLiteral("Unsized");
        unsized.previewWidth = unsized.previewHeight = 0;
        ShowReport(unsized, QStringLiteral("SELECT * FROM [EMPLOYEES]"));
        Forms::setModalHook(nullptr);
        // At 15 twips a pixel, 6975 by 4785 twips are 465 by 319 pixels.
        QCOMPARE(sizes.value(QStringLiteral("DataReport7A")), QSize(465, 319));
        QVERIFY(buttonsInside);
        // Without a designed size the preview opens at 900 by 1000, cut down to 95 percent of the
        // usable screen where that is smaller. The same calculation is repeated here because the
        // screen differs between machines.
        QCOMPARE(sizes.value(QStringLiteral("Unsized")),
                 QSize(900, 1000).boundedTo(QGuiApplication::primaryScreen()->availableSize() * 0.95));
    }

    // No printer: the report's own words, and nothing from the runtime.
    void reportWithoutPrinter()
    {
        test::TestEnv env;
        test::TestDb db(env);
        fiveEmployees(db);
        print::Printer& p = print::printer();
        // Switches to a real device and then names a printer that does not exist. The output file
        // name is emptied and the native format set, as QPrinter would otherwise write a file and
        // the print would succeed.
        p.setOutputDevice();
        p.device().setOutputFileName(QString());
        p.device().setOutputFormat(QPrinter::NativeFormat);
        p.device().setPrinterName(QStringLiteral("No Such Printer"));
        Forms::setModalHook([](Form* f) {
            auto* preview = qobject_cast<report::ReportPreview*>(f);
            preview->cmdPrint->click();
            preview->cmdClose->click();
        });
        employees::EmployeeReport();
        Forms::setModalHook(nullptr);
        // The printer is shared, so it is set back before the checks; a failed check would end the
        // test and leave later ones with the missing printer.
        p.setOutputNone();
        QCOMPARE(env.ui.messages(),
                 QStringList{QStringLiteral("A printing error has occurred. You may not have a Printer installed.")});
        QCOMPARE(env.ui.lastMessage().title, QStringLiteral("Varnholt"));
        QCOMPARE(env.ui.lastMessage().icon, Icon::None);
    }

    // Long processing: asked at 30 and 45 seconds, stopped at 60; Cancel stops at once.
    void reportProcessingTime_data()
    {
        // The answers are kept as plain numbers and turned back into Answer values when they are
        // queued.
        QTest::addColumn<QList<int>>("answers"); // ui::Answer values
        QTest::addColumn<QStringList>("asked");
        const QString at30 = QStringLiteral("This has taken 30seconds. Cancel?");
        const QString at45 = QStringLiteral("This has taken 45seconds. Cancel?");
        // The stop at 60 seconds asks nothing, so two questions are expected although the report
        // ends at the third limit.
        QTest::newRow("retry twice, stopped at 60") << QList<int>{int(Answer::Retry), int(Answer::Retry)}
                                                   << QStringList{at30, at45};
        QTest::newRow("cancel at 30") << QList<int>{int(Answer::Cancel)} << QStringList{at30};
        QTest::newRow("cancel at 45") << QList<int>{int(Answer::Retry), int(Answer::Cancel)} << QStringList{at30, at45};
    }
    void reportProcessingTime()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, asked);
        test::TestEnv env;
        test::TestDb db(env);
        for (int i = 0; i < 12; ++i)
            addEmployee(db, QStringLiteral("E%1").arg(i), QString::number(i));
        qint64 now = 0;
        // Each look at the clock finds it 7000 milliseconds further on, so nine looks amount to 63
        // seconds and the limits are passed without any waiting.
        report::setReportClock([&now] { return now += 7000; });
        for (int a : answers)
            env.ui.answer(Answer(a));
        int previews = 0;
        // No preview is expected. Should one open, it is counted and unloaded at once, so the test
        // fails on the count instead of waiting for a click.
        Forms::setModalHook([&previews](Form* f) {
            ++previews;
            f->unloadMe();
        });
        employees::EmployeeReport();
        Forms::setModalHook(nullptr);
        QCOMPARE(previews, 0);
        QCOMPARE(env.ui.messages(), asked);
        for (const test::UiCall& c : env.ui.callsOf("message")) {
            QCOMPARE(c.buttons, Buttons::RetryCancel);
            QCOMPARE(c.title, QStringLiteral("Varnholt"));
        }
        // Matters most for the cancelled runs together with the list of questions: as many answers
        // were taken as were queued, and no further question came.
        QVERIFY(env.ui.allAnswersUsed());
    }

    // ------------------------------------------------------------ grid viewer

    void gridViewer()
    {
        test::TestEnv env;
        test::TestDb db(env);
        fiveEmployees(db);
        db.exec("update Employees set PayRate = 125000 where EmployeeID = 2"); // $12.50
        EmployeeDatabase& g = Forms::show<EmployeeDatabase>();
        QApplication::setActiveWindow(&g);
        test::settle();
        QCOMPARE(g.windowTitle(), QStringLiteral("Employees"));
        QVERIFY(g.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(g.picButtons->isHidden() && g.picStatBox->isHidden());
        // Read through the model the grid displays, so the texts are the formatted ones: E1221 for
        // number 1 and $12.50 for the stored 125000.
        auto* model = g.grdDataGrid->model();
        const QStringList names = {"EmployeeID", "LastName",  "FirstName", "Gender",   "EmployeeSS",
                                   "BirthDate",  "Address",   "City",      "Region",   "PostalCode",
                                   "Country",    "EmgContact", "EmgPhone", "HomePhone", "Extension",
                                   "PayRate",    "TypeRate",  "Dependents", "HireDate", "TerminationDate",
                                   "ReasonForTermination", "Title", "ReportsTo", "Notes"};
        // Checked before the loop, which uses the same count to index the list of names.
        QCOMPARE(model->columnCount(), 24);
        for (int c = 0; c < 24; ++c)
            QCOMPARE(model->headerData(c, Qt::Horizontal).toString(), names[c]);
        QCOMPARE(model->rowCount(), 5);
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("E1221"));
        QCOMPARE(model->index(4, 0).data().toString(), QStringLiteral("E1225"));
        QCOMPARE(model->index(0, 15).data().toString(), QStringLiteral("$8.50"));
        QCOMPARE(model->index(1, 15).data().toString(), QStringLiteral("$12.50"));
        QCOMPARE(model->index(0, 17).data().toString(), QStringLiteral("2"));
        // The grid fills the window except for a strip of 30 twips at the top, converted to pixels
        // on both sides of the comparison.
        QCOMPARE(g.grdDataGrid->geometry(), QRect(0, tw(30), g.width(), g.height() - tw(30)));

        // One row a key: Down and Page Down from the first row, Up back.
        g.grdDataGrid->setFocus();
        // Fixes the starting row, so the positions after the following keys can be given as plain
        // numbers.
        QTest::keyClick(g.grdDataGrid, Qt::Key_Home);
        QTest::keyClick(g.grdDataGrid, Qt::Key_Down);
        QCOMPARE(g.adoPrimaryRS->absolutePosition(), 2);
        QTest::keyClick(g.grdDataGrid, Qt::Key_PageDown);
        // Page Down moves a single row here, from 2 to 3, and not by a screenful as a grid usually
        // does.
        QCOMPARE(g.adoPrimaryRS->absolutePosition(), 3);
        QTest::keyClick(g.grdDataGrid, Qt::Key_Up);
        QCOMPARE(g.adoPrimaryRS->absolutePosition(), 2);
        QCOMPARE(g.grdDataGrid->currentIndex().row(), 1);
        // Keys: past the end beeps and stays; Ctrl+Up goes to the first; Escape closes.
        QTest::keyClick(g.grdDataGrid, Qt::Key_End);
        QCOMPARE(g.adoPrimaryRS->absolutePosition(), 5);
        QTest::keyClick(g.grdDataGrid, Qt::Key_Down);
        QCOMPARE(g.adoPrimaryRS->absolutePosition(), 5);
        // Exactly one beep in the whole test, so the earlier moves were silent and only the step
        // past the last row made a sound.
        QCOMPARE(env.ui.beeps(), 1);
        QTest::keyClick(g.grdDataGrid, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(g.adoPrimaryRS->absolutePosition(), 1);
        QTest::keyClick(g.grdDataGrid, Qt::Key_Escape);
        // Closing may finish only once pending events have run, so the check waits for them. The
        // reference g must not be used after Escape, as the window is unloaded.
        test::settle();
        QVERIFY(!Forms::isLoaded<EmployeeDatabase>());
    }
};

// Supplies main() and the application object. The moc file has to be included after the class
// because a class with Q_OBJECT in a .cpp file has its generated code compiled here.
QTEST_MAIN(TestEmployees)
#include "tst_employees.moc"
