/*
 * Runs bound text boxes, memo boxes, check boxes, combos and data grids against a recordset opened
 * over an example database, and compares what they show with what the database then holds. Most
 * tests build a Rows fixture, attach a Binder or a DataGrid to its recordset, act as a person or
 * as code would, and read the result back with a query of their own. An edit travels from the
 * widget into the recordset's pending row and reaches the database when that row is updated or
 * left, so tests check both sides of that step. Messages to the user are caught by the test
 * environment, where tests count them and queue answers before the key that asks.
 */
#include "common/bind/Binding.h"
#include "common/bind/DataGrid.h"
#include "common/bind/ReadOnlyGrid.h"
#include "common/bind/MemoBox.h"
#include "common/bind/TextBox.h"
#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/forms/Fonts.h"
#include "common/forms/Form.h"
#include "common/forms/ProgramStyle.h"
#include "common/text/Formats.h"
#include "common/text/Text.h"
#include "support/Ink.h"
#include "support/ShownBox.h"
#include "support/ShownGrid.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"
#include "support/Typing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QAbstractItemModelTester>
#include <QtTest>

#include <memory>

using namespace vh;
using vh::bind::Binder;
using vh::bind::DataGrid;
using vh::bind::MemoBox;

namespace {

// A connection and one recordset over the example data.
struct Rows {
    // The order of these members matters: the database is built from the environment, and the
    // recordset is opened on the connection. Destruction runs the other way, so the recordset goes
    // first and the environment last.
    test::TestEnv env;
    test::TestDb db{env, test::TestDb::ExampleData};
    data::Connection conn;
    data::Recordset rs;
    // The checks can stand in a constructor because a failed QVERIFY leaves with a plain return.
    // The failure is recorded at that point, and the constructor ends early.
    explicit Rows(const QString& sql)
    {
        QVERIFY(conn.openWorkingDatabase());
        QVERIFY2(rs.open(conn, sql), qPrintable(rs.lastError()));
    }
};

// Tests address these columns by number, so their order is part of the contract: 0 is ProductID, 1
// ProductName, 2 UnitPrice, 3 Discontinued and 4 QuantityPerUnit. Sorting by ProductID makes the
// row numbers fixed too: row 0 is product 1, House Blend Coffee, followed by Espresso Roast and
// Green Tea Tin.
const QString kProducts = QStringLiteral(
    "select ProductID,ProductName,UnitPrice,Discontinued,QuantityPerUnit from Products order by ProductID");
// The example data has three shippers, so a grid with an add line counts four model rows. Tests
// rely on that number before they insert any of their own.
const QString kShippers = QStringLiteral("select ShipperID,CompanyName,Phone from Shippers order by ShipperID");

// Reads the column as the integer in the database, past the recordset and its formatting. Money is
// held in ten-thousandths, so a price of 6.40 comes back as 64000.
qint64 storedRaw(test::TestDb& db, const QString& column, int productId)
{
    // The column name is pasted into the statement because a placeholder can stand for a value but
    // not for a column. The product number is passed as a bound value.
    return db.scalar(QStringLiteral("select %1 from Products where ProductID = ?").arg(column), {productId}).toLongLong();
}

// The grid's row for a click: current, and the row selected.
void clickRow(DataGrid& g, int row, int column = 0)
{
    // This goes through the view's current index and sends no mouse event, so it also works on a
    // grid that was never shown. Leaving the old row, with any write that needs, happens inside
    // this call.
    g.setCurrentIndex(g.model()->index(row, column));
}

} // namespace

// QtTest runs each private slot as a test, and a slot with the same name plus _data supplies its
// rows. Each test function builds its own fixture, so no test depends on what another one stored.
class TestBind : public QObject {
    Q_OBJECT
private slots:
    // ------------------------------------------------------------ bound boxes

    void textBoxShowsItsFormatAndWritesTypedText_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qlonglong>("stored"); // as the database holds it
        // What the box shows after the row has been saved and visited again, which can differ from
        // what was typed.
        QTest::addColumn<QString>("shown");
        const QString dollars = QStringLiteral("\"$\"#,##0.00");
        // Ten-thousandths again: 1,234.50 times 10000 is 12345000. The dollar sign and the
        // thousands comma in the typed text must not hinder the conversion.
        QTest::newRow("money as shown") << "UnitPrice" << dollars << "$1,234.50" << 12345000LL << "$1,234.50";
        QTest::newRow("money plain") << "UnitPrice" << dollars << "1234.5" << 12345000LL << "$1,234.50";
        // Parentheses are read as a minus sign, so ($3.20) is stored as -32000 and is shown in
        // parentheses again.
        QTest::newRow("Currency negative") << "UnitPrice" << "Currency" << "($3.20)" << -32000LL << "($3.20)";
        // The format shows two decimals but the value keeps four: 0.0049 is stored as 49 and shown
        // as $0.00. Storing the rounded display would give 0.
        QTest::newRow("four decimals kept") << "UnitPrice" << "Currency" << "0.0049" << 49LL << "$0.00";
        // An ordinary number column is not scaled, so 24 is stored as 24. The empty format shows
        // it plainly.
        QTest::newRow("a number") << "QuantityPerUnit" << "" << "24" << 24LL << "24";
    }
    void textBoxShowsItsFormatAndWritesTypedText()
    {
        QFETCH(QString, column);
        QFETCH(QString, format);
        QFETCH(QString, typed);
        QFETCH(qlonglong, stored);
        QFETCH(QString, shown);
        Rows r(kProducts);
        bind::TextBox box;
        Binder b;
        b.setRecordset(&r.rs);
        b.bind(&box, column, format);
        // Binding fills the box at once, with the same text the shared formatter gives for the
        // field's value.
        QCOMPARE(box.text(), text::format(r.rs.value(column), format));
        box.setFocus();
        // With the old text selected, the first key replaces it. Otherwise the typed characters
        // would be added to the price already shown.
        box.selectAll();
        QTest::keyClicks(&box, typed);
        QVERIFY(b.isDirty(&box));
        // Saving takes two steps here: commit converts the text and puts it into the recordset's
        // row, and update writes that row to the database. A conversion error shows up in the
        // first, a refusal by the database in the second.
        QVERIFY2(b.commit(), qPrintable(b.lastError()));
        QVERIFY(r.rs.update());
        QCOMPARE(storedRaw(r.db, column, 1), stored);
        // Leaving the row and coming back makes the box show the field anew. That is how a typed
        // 1234.5 turns into $1,234.50.
        r.rs.moveNext();
        r.rs.movePrevious();
        QCOMPARE(box.text(), shown);
        QVERIFY(!b.isDirty());
    }

    // Text that cannot become a value must stop the row from being left, keep what was typed so it
    // can be mended, and leave the pending row untouched.
    void textThatDoesNotConvertFailsWithTheDescription()
    {
        Rows r(kProducts);
        QLineEdit box;
        Binder b;
        b.setRecordset(&r.rs);
        b.bind(&box, QStringLiteral("UnitPrice"), QStringLiteral("Currency"));
        box.setText(QStringLiteral("abc")); // code that sets the text counts as typed
        QVERIFY(!b.commit());
        QVERIFY(b.lastError().contains(QStringLiteral("UnitPrice")));
        // leaveRow is given just the recordset, yet the text in the box decides its result, so it
        // reaches the boxes bound to that recordset. The error argument may be null when the
        // caller does not want the description.
        QVERIFY(!bind::leaveRow(&r.rs, nullptr));
        QCOMPARE(box.text(), QStringLiteral("abc"));
        // The failed conversion did not even open an edit, so there is no half-changed row to
        // cancel, and the stored price is still 64000.
        QCOMPARE(r.rs.editState(), data::EditState::None);
        QCOMPARE(storedRaw(r.db, QStringLiteral("UnitPrice"), 1), 64000LL);
        // Mended text goes through.
        box.setText(QStringLiteral("$7.00"));
        QString error;
        QVERIFY2(bind::leaveRow(&r.rs, &error), qPrintable(error));
        // No commit or update is called by the test this time. leaveRow does both, and 7.00
        // arrives as 70000.
        QCOMPARE(storedRaw(r.db, QStringLiteral("UnitPrice"), 1), 70000LL);
    }

    // A line edit puts its caret at the end of text that is set, and in a narrow box that scrolls
    // the beginning out of sight. The binder has to bring the caret back to the start.
    void aLongValueShowsItsBeginning()
    {
        Rows r(kShippers);
        QLineEdit box;
        box.resize(40, box.sizeHint().height());
        box.show();
        Binder b;
        b.setRecordset(&r.rs);
        b.bind(&box, QStringLiteral("CompanyName"));
        // The first pass looks at the text set by binding, the second at the text set by a move to
        // the next row. The size check makes sure there is enough text for the caret position to
        // mean something.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(box.text().size() > 5);
            QCOMPARE(box.cursorPosition(), 0);
            r.rs.moveNext();
        }
        // Showing values and placing the caret must not count as typing, or each visited row would
        // be written back.
        QVERIFY(!b.isDirty());
    }

    // A text wider than its box takes a smaller font where that shows it
    // whole; one that cannot fit even so, and a short one, keep the box's
    // font, its own or the one it inherits.
    void aWideTextTakesASmallerFontToShowWhole()
    {
        QWidget window;
        window.setFont(sansFont(8.25));
        bind::TextBox own(&window);
        own.setFont(boldFont(8.25));
        bind::TextBox inherited(&window);
        // The width is made for $1,234,567.89, 13 characters in the box's own font plus 12 pixels.
        // The 17 characters of $1,755,389,702.39 then need a smaller font, while $2.00 fits
        // easily.
        for (bind::TextBox* box : {&own, &inherited})
            box->resize(QFontMetrics(box->font()).horizontalAdvance(QStringLiteral("$1,234,567.89")) + 12, 21);
        window.show();
        for (bind::TextBox* box : {&own, &inherited}) {
            // The font is remembered before any text is set, since the box changes its own font
            // later and could no longer tell which one it started with.
            const QFont designed = box->font();
            box->setText(QStringLiteral("$1,755,389,702.39"));
            QVERIFY(box->font().pointSizeF() < designed.pointSizeF());
            QVERIFY2(test::showsWhole(*box), qPrintable(box->text()));
            box->setText(QStringLiteral("A text far too long to fit in this box at any size the box allows"));
            // Shrinking is pointless when even the smaller font would not show the whole text, so
            // the box goes back to its designed font instead of staying small.
            QCOMPARE(box->font(), designed);
            // The long amount shrinks the font first, so the short one that follows has something
            // to undo. Without this step the check would pass on a box that never restores its
            // font.
            box->setText(QStringLiteral("$1,755,389,702.39"));
            box->setText(QStringLiteral("$2.00"));
            QCOMPARE(box->font(), designed);
        }
        // The inheriting box follows its window's font again.
        QVERIFY(!inherited.testAttribute(Qt::WA_SetFont));
        // Once a widget has an explicit font, a new font on its window no longer replaces it. The
        // box therefore has to drop the smaller font completely, after which the window's 10
        // points reach it.
        window.setFont(sansFont(10));
        QCOMPARE(inherited.font().pointSizeF(), 10.0);
        // A box made wider shows the amount in its own font.
        own.setText(QStringLiteral("$1,755,389,702.39"));
        own.resize(own.width() * 2, own.height());
        // A resize alone, with no new text, is enough for the font to be chosen again.
        QCOMPARE(own.font(), boldFont(8.25));
    }

    // A display format can lose digits, so text that was merely shown must never be written back.
    void untouchedBoxesWriteNothing()
    {
        Rows r(kProducts);
        QLineEdit price, qty;
        Binder b;
        b.setRecordset(&r.rs);
        b.bind(&price, QStringLiteral("UnitPrice"), QStringLiteral("\"$\"#,##0"));
        b.bind(&qty, QStringLiteral("QuantityPerUnit"), QStringLiteral("0"));
        // The price is 6.40 but the box shows $6. If commit took the text of an untouched box, the
        // stored 64000 would turn into 60000.
        QCOMPARE(price.text(), QStringLiteral("$6")); // a rounding display format
        QVERIFY(b.commit());
        // Commit succeeds without opening an edit, so a row that was just looked at causes no
        // write.
        QCOMPARE(r.rs.editState(), data::EditState::None);
        QCOMPARE(storedRaw(r.db, QStringLiteral("UnitPrice"), 1), 64000LL);
    }

    // When another column of the same row changes, the binder refreshes the boxes that are
    // untouched and leaves alone the one being typed in.
    void aChangedRowKeepsWhatIsTyped()
    {
        Rows r(kProducts);
        QLineEdit name, qty;
        Binder b;
        b.setRecordset(&r.rs);
        b.bind(&name, QStringLiteral("ProductName"));
        b.bind(&qty, QStringLiteral("QuantityPerUnit"));
        name.setText(QStringLiteral("Typed Name"));
        // The change does not come through the binder. The untouched quantity box follows it at
        // once, while the name box keeps text that is not yet in the recordset.
        QVERIFY(r.rs.setValue(QStringLiteral("QuantityPerUnit"), 99)); // a grid or code changes another column
        QCOMPARE(qty.text(), QStringLiteral("99"));
        QCOMPARE(name.text(), QStringLiteral("Typed Name"));
        QVERIFY(b.isDirty(&name));
        // A move shows the next row and forgets the typing of the row left.
        r.rs.cancelUpdate();
        // The pending 99 was cancelled just before, so this move has no changed row to deal with.
        // The typed name was never committed, and it is dropped when the next row is shown.
        r.rs.moveNext();
        QCOMPARE(name.text(), QStringLiteral("Espresso Roast 1 lb"));
        QVERIFY(!b.isDirty());
    }

    // A check box maps to a yes/no column, an editable combo to its text, and a fixed list to the
    // entry whose text equals the value.
    void checkBoxesAndCombos()
    {
        Rows r(kProducts);
        QCheckBox discontinued;
        QComboBox editable, list;
        editable.setEditable(true);
        // The entries stand in the opposite order to the rows, so the expected indexes 1 and then
        // 0 can come only from matching the text, not from the row number.
        list.addItems({QStringLiteral("Espresso Roast 1 lb"), QStringLiteral("House Blend Coffee 1 lb")});
        Binder b;
        b.setRecordset(&r.rs);
        b.bind(&discontinued, QStringLiteral("Discontinued"));
        b.bind(&editable, QStringLiteral("ProductName"));
        b.bind(&list, QStringLiteral("ProductName"));
        QVERIFY(!discontinued.isChecked());
        QCOMPARE(editable.currentText(), QStringLiteral("House Blend Coffee 1 lb"));
        QCOMPARE(list.currentIndex(), 1);
        r.rs.moveNext();
        QCOMPARE(list.currentIndex(), 0);
        r.rs.moveNext();
        QCOMPARE(list.currentIndex(), -1); // no such entry
        QCOMPARE(editable.currentText(), QStringLiteral("Green Tea Tin"));
        discontinued.setChecked(true);
        editable.setEditText(QStringLiteral("Green Tea Tin (old)"));
        // Both combos are bound to ProductName and the list has no entry for this row. Unbinding
        // it leaves the editable combo as the one widget that speaks for the column when the row
        // is written.
        b.unbind(&list);
        QVERIFY2(bind::leaveRow(&r.rs, nullptr), qPrintable(r.rs.lastError()));
        // A checked box is stored as 1.
        QCOMPARE(r.db.scalar("select Discontinued from Products where ProductID = 3").toInt(), 1);
        QCOMPARE(r.db.scalar("select ProductName from Products where ProductID = 3").toString(), QStringLiteral("Green Tea Tin (old)"));
    }

    void noRecordMeansEmptyBoxesAndNothingToWrite()
    {
        // No shipper has a negative number, so the recordset is open but has no current row.
        Rows r(QStringLiteral("select ShipperID,CompanyName from Shippers where ShipperID < 0"));
        QLineEdit box;
        Binder b;
        b.setRecordset(&r.rs);
        b.bind(&box, QStringLiteral("CompanyName"));
        QCOMPARE(box.text(), QString());
        box.setText(QStringLiteral("typed into nothing"));
        // Text typed while there is no record has nowhere to go. Commit treats that as nothing to
        // do, not as a failure.
        QVERIFY(b.commit());
        // Taking the recordset away empties the box as well, so the text typed above does not
        // linger in a box that is bound to nothing.
        b.setRecordset(nullptr);
        QCOMPARE(box.text(), QString());
    }

    // ------------------------------------------------------------ multi-line boxes

    void memoBoxKeepsTheStoredLineBreaks_data()
    {
        QTest::addColumn<QString>("stored");
        // A new line break copies the style already in the value: a bare LF stays LF. When the
        // value has no break to copy, as with one line or nothing stored, CR LF is used.
        QTest::addColumn<QString>("afterTyping"); // "X", Enter, "Y" typed at the end
        QTest::newRow("CR LF") << "12 Dock Road\r\nSuite 4" << "12 Dock Road\r\nSuite 4X\r\nY";
        QTest::newRow("LF alone") << "12 Dock Road\nSuite 4" << "12 Dock Road\nSuite 4X\nY";
        QTest::newRow("one line gets CR LF") << "12 Dock Road" << "12 Dock RoadX\r\nY";
        QTest::newRow("empty lines and a last break") << "A\r\n\r\nB\r\n" << "A\r\n\r\nB\r\nX\r\nY";
        QTest::newRow("nothing stored") << "" << "X\r\nY";
    }
    void memoBoxKeepsTheStoredLineBreaks()
    {
        QFETCH(QString, stored);
        QFETCH(QString, afterTyping);
        Rows r(QStringLiteral("select ShipperID,Address from Shippers order by ShipperID"));
        // The value is put straight into the table to get its exact break characters. The
        // recordset has already read its rows, so it needs the requery to see it.
        r.db.exec(QStringLiteral("update Shippers set Address = ? where ShipperID = 1"), {stored});
        QVERIFY(r.rs.requery());
        MemoBox box;
        box.setScrollBars(bind::ScrollBars::Vertical);
        Binder b;
        b.setRecordset(&r.rs);
        b.bind(&box, QStringLiteral("Address"));
        // A text document keeps lines as blocks and does not remember which break characters
        // separated them. The box has to keep that style itself to give the stored text back
        // exactly.
        QCOMPARE(box.text(), stored);
        // Counting LF works for both styles, since CR LF contains one too. For A, an empty line, B
        // and a last break there are three, which makes four lines.
        QCOMPARE(box.blockCount(), int(stored.count(QLatin1Char('\n'))) + 1); // one line each
        // Shown and written back untouched: nothing to store.
        QVERIFY(b.commit());
        QCOMPARE(r.rs.editState(), data::EditState::None);

        box.show();
        box.setFocus();
        // Typing has to go on from the end of the stored text. The expected values have X directly
        // after the last stored character.
        box.moveCursor(QTextCursor::End);
        test::typeLines(&box, QStringLiteral("X\nY"));
        QVERIFY(b.isDirty(&box));
        QString error;
        QVERIFY2(bind::leaveRow(&r.rs, &error), qPrintable(error));
        QCOMPARE(r.db.scalar("select Address from Shippers where ShipperID = 1").toString(), afterTyping);
        // The value is read back into the box from another visit to the row, which shows that the
        // box and the database agree on the break characters.
        r.rs.moveNext();
        r.rs.movePrevious();
        QCOMPARE(box.text(), afterTyping);
        QVERIFY(!b.isDirty());
    }

    // A box's length limits what is typed or pasted into it, never a value
    // the program shows: a stored value longer than the box shows whole and
    // is stored unchanged when another box of the row is typed into; typed
    // text is still cut at the limit, and a longer value takes none.
    void aLongerStoredValueIsKeptWhole_data()
    {
        QTest::addColumn<bool>("memo");     // a memo box, else a text box
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed"); // at the end of the value
        QTest::addColumn<QString>("expected");
        for (const bool memo : {false, true}) {
            const char* kind = memo ? "memo: " : "text: ";
            // The limit in this test is 10 characters and Speedy Express Co has 17. Here the long
            // value is not touched at all, and typing in the phone box is what makes the row be
            // written.
            QTest::addRow("%sanother box typed", kind) << memo << "Speedy Express Co" << "" << "Speedy Express Co";
            QTest::addRow("%styped onto a longer value", kind) << memo << "Speedy Express Co" << "XY" << "Speedy Express Co";
            // Speedy and Express make 13 characters. The box takes keys until it holds 10, which
            // gives SpeedyExpr.
            QTest::addRow("%styped past the limit", kind) << memo << "Speedy" << "Express" << "SpeedyExpr";
            QTest::addRow("%sa value at the limit", kind) << memo << "Speedy Exp" << "" << "Speedy Exp";
        }
    }
    void aLongerStoredValueIsKeptWhole()
    {
        QFETCH(bool, memo);
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        const QString column = memo ? QStringLiteral("Address") : QStringLiteral("CompanyName");
        Rows r(QStringLiteral("select ShipperID,CompanyName,Address,Phone from Shippers order by ShipperID"));
        r.db.exec(QStringLiteral("update Shippers set %1 = ? where ShipperID = 1").arg(column), {stored});
        QVERIFY(r.rs.requery());
        // All three boxes are built for each data row, but just one of the two limited boxes is
        // bound, next to the phone box.
        QWidget w;
        auto* text = new bind::TextBox(&w);
        auto* memoBox = new MemoBox(&w);
        auto* phone = new bind::TextBox(&w);
        text->setMaxLength(10);
        memoBox->setMaxLength(10);
        memoBox->move(0, 40);
        phone->move(0, 120);
        Binder b;
        b.setRecordset(&r.rs);
        if (memo)
            b.bind(memoBox, column);
        else
            b.bind(text, column);
        b.bind(phone, QStringLiteral("Phone"));
        w.show();
        // The program sets this text, so the limit of 10 does not cut it. A box that cut it here
        // would lose the rest on the next write.
        QCOMPARE(memo ? memoBox->text() : text->text(), stored);
        if (memo) {
            memoBox->setFocus();
            memoBox->moveCursor(QTextCursor::End);
            test::typeLines(memoBox, typed);
            QCOMPARE(memoBox->text(), expected);
        } else {
            text->setFocus();
            // The caret goes to the end without selecting anything. With a selection, the typed
            // letters would replace the value instead of adding to it.
            text->end(false);
            QTest::keyClicks(text, typed);
            QCOMPARE(text->text(), expected);
        }
        phone->setFocus();
        phone->selectAll();
        // A change in another column forces the row to be written. The limited column must come
        // through that write unchanged, or with just the letters its box accepted.
        QTest::keyClicks(phone, QStringLiteral("(503) 555-0100"));
        QString error;
        QVERIFY2(bind::leaveRow(&r.rs, &error), qPrintable(error));
        QCOMPARE(r.db.scalar(QStringLiteral("select %1 from Shippers where ShipperID = 1").arg(column)).toString(), expected);
        QCOMPARE(r.db.scalar("select Phone from Shippers where ShipperID = 1").toString(), QStringLiteral("(503) 555-0100"));
    }

    // Enter belongs to the memo box even in a dialog with a default button, and Tab belongs to the
    // dialog.
    void memoBoxEnterBreaksTheLineAndTabMovesOn()
    {
        test::TestEnv env;
        QDialog d;
        MemoBox memo(&d), locked(&d);
        locked.setLocked(true);
        locked.setText(QStringLiteral("x\r\ny"));
        QPushButton ok(QStringLiteral("OK"), &d);
        // A dialog presses its default button when Enter is not taken by the focused control. The
        // spy on this button shows whether the box let an Enter key through.
        ok.setDefault(true);
        QSignalSpy pressed(&ok, &QPushButton::clicked);
        d.show();
        // A widget can be the application's focus widget only in the active window, so the focus
        // checks below need this.
        QApplication::setActiveWindow(&d);
        memo.setFocus();
        test::typeLines(&memo, QStringLiteral("a\nb"));
        // The Enter key of the number pad has a key code of its own, apart from the main Return
        // key, and must break the line as well.
        QTest::keyClick(&memo, Qt::Key_Enter, Qt::KeypadModifier);
        // Nothing was stored before, so both breaks are CR LF.
        QCOMPARE(memo.text(), QStringLiteral("a\r\nb\r\n"));
        QCOMPARE(pressed.count(), 0);
        QVERIFY(d.isVisible());
        // Tab goes on to the next control instead of typing a tab; a locked
        // box can be entered and its text is selected, but not typed over.
        QTest::keyClick(&memo, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &locked);
        QCOMPARE(memo.text(), QStringLiteral("a\r\nb\r\n"));
        // A text cursor reports a line break inside a selection as the paragraph separator U+2029,
        // which is why neither CR nor LF is expected here.
        QCOMPARE(locked.textCursor().selectedText(), QStringLiteral("x\u2029y"));
        // The locked box ignores the letter and the Enter key alike, and the Enter does not go on
        // to the OK button either.
        test::typeLines(&locked, QStringLiteral("z\n"));
        QCOMPARE(locked.text(), QStringLiteral("x\r\ny"));
        QCOMPARE(pressed.count(), 0);
    }

    // A click that gives a box the focus selects its whole text, as Tab
    // does, so typing replaces it; a drag selects what it covers; a click
    // into the box that already has the focus places the caret.
    void aClickIntoABoxSelectsItsWholeText_data()
    {
        QTest::addColumn<bool>("memo");
        QTest::newRow("text box") << false;
        QTest::newRow("memo box") << true;
    }
    // The same steps run for a text box and a memo box. The first click must select the whole text
    // after the focus has arrived, without spoiling a later click or a drag.
    void aClickIntoABoxSelectsItsWholeText()
    {
        QFETCH(bool, memo);
        test::TestEnv env;
        QDialog d;
        bind::TextBox other(&d);
        other.setGeometry(10, 10, 200, 24);
        QWidget* box = nullptr;
        QWidget* target = nullptr; // where the mouse lands
        if (memo) {
            auto* m = new MemoBox(&d);
            box = m;
            // A scrolling text widget receives the mouse on its viewport, while the focus belongs
            // to the widget itself. Events therefore go to target and focus is compared with box.
            target = m->viewport();
        } else {
            box = target = new bind::TextBox(&d);
        }
        box->setGeometry(10, 50, 300, memo ? 80 : 24);
        // The two kinds of box have no common base here that offers text or selection, so these
        // helpers cast by the same flag that chose the type.
        const auto text = [&] { return memo ? static_cast<MemoBox*>(box)->text() : static_cast<bind::TextBox*>(box)->text(); };
        const auto selected = [&] {
            return memo ? static_cast<MemoBox*>(box)->textCursor().selectedText()
                        : static_cast<bind::TextBox*>(box)->selectedText();
        };
        const auto setText = [&](const QString& t) {
            if (memo)
                static_cast<MemoBox*>(box)->setText(t);
            else
                static_cast<bind::TextBox*>(box)->setText(t);
        };
        setText(QStringLiteral("Portland Avenue"));
        d.show();
        QApplication::setActiveWindow(&d);
        // Clicks and focus changes count only once the window is really active, which a window
        // system may grant a little later than it is asked for.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        other.setFocus();
        // A point some way into the text, so a caret placed here is neither at its start nor the
        // sign of a whole selection.
        const QPoint middle(60, 10);
        QTest::mouseClick(target, Qt::LeftButton, {}, middle);
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(selected(), QStringLiteral("Portland Avenue"));
        // One key is enough to show the use of the selection: the old text is gone and just X is
        // left.
        QTest::keyClicks(box, QStringLiteral("X"));
        QCOMPARE(text(), QStringLiteral("X"));
        // The box has the focus: a click places the caret.
        setText(QStringLiteral("Portland Avenue"));
        QTest::mouseClick(target, Qt::LeftButton, {}, middle);
        QCOMPARE(selected(), QString());
        // A drag from the left over part of the text into a box without the focus.
        other.setFocus();
        // The press gives the box the focus, which by itself would select the whole text. Moving
        // before the release turns it into a drag, and the dragged range must win.
        QTest::mousePress(target, Qt::LeftButton, {}, QPoint(3, 10));
        QTest::mouseMove(target, middle);
        QTest::mouseRelease(target, Qt::LeftButton, {}, middle);
        QCOMPARE(QApplication::focusWidget(), box);
        // The drag starts near the left edge, so the selection has to be a beginning of the text.
        // The whole text is 15 characters long, so fewer than 15 proves that it was not simply
        // selected in full.
        QVERIFY2(!selected().isEmpty() && QStringLiteral("Portland Avenue").startsWith(selected()) &&
                     selected().size() < 15,
                 qPrintable(selected()));
        // Tab selects the whole text as before.
        other.setFocus();
        // The other box was created first, so Tab goes from it to the box under test.
        QTest::keyClick(&other, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(selected(), QStringLiteral("Portland Avenue"));
    }

    void memoBoxLimitCountsTheStoredCharacters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("expected");
        QTest::newRow("letters stop at the limit") << "abcdefghijkl" << "" << "abcdefghij";
        // Four letters, two for the stored CR LF and four more letters make 10.
        QTest::newRow("a line break counts two") << "abcd\nefghijk" << "" << "abcd\r\nefgh";
        // Nine letters leave room for one character and the break needs two, so the break is
        // refused. The X that follows still fits as the tenth.
        QTest::newRow("a break that does not fit") << "abcdefghi\nX" << "" << "abcdefghiX";
        QTest::newRow("a paste keeps its beginning") << "ab" << "0123456789ABC" << "ab01234567";
        // Eight letters and a break of two fill the limit exactly, so the paste ends after its
        // line break.
        QTest::newRow("a pasted break counts two") << "" << "abcdefgh\nXYZ" << "abcdefgh\r\n";
        // An emoji is one character, as the column counts it, and is never cut in half.
        const QString grin = QString::fromUtf8("\U0001F600"), thumb = QString::fromUtf8("\U0001F44D"),
                      tone = QString::fromUtf8("\U0001F3FD");
        // Nine letters and one emoji are 10 characters, although the emoji takes two UTF-16 units
        // and the string's own size is 11. A limit on that size would refuse it.
        QTest::newRow("an emoji that fits last") << "" << "abcdefghi" + grin + "X" << "abcdefghi" + grin;
        // The thumb and its skin tone count separately: eight letters and these two make 10.
        QTest::newRow("a skin tone is a character") << "ab" << "cdefgh" + thumb + tone + "x" << "abcdefgh" + thumb + tone;
        QTest::newRow("emoji past the limit") << "" << grin + grin + grin + grin + grin + grin + grin + grin + grin + grin + grin
                                              << grin + grin + grin + grin + grin + grin + grin + grin + grin + grin;
    }
    void memoBoxLimitCountsTheStoredCharacters()
    {
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, expected);
        test::TestEnv env;
        MemoBox box;
        box.setMaxLength(10);
        box.show();
        box.setFocus();
        test::typeLines(&box, typed);
        // A paste is limited as a whole piece of text and not key by key, so it goes through a
        // different path from the typing above.
        box.insertPlainText(pasted);
        QCOMPARE(box.text(), expected);
        // Every data row offers more than the box can hold, so each must have been answered with
        // at least one beep.
        QVERIFY(env.ui.beeps() > 0);
    }

    // ------------------------------------------------------------ the data grid

    void gridShowsRowsWithCaptionsFormatsAndWidths()
    {
        Rows r(kProducts);
        DataGrid g;
        // Captions, formats and widths are set by column number before the grid has any columns.
        // It has to keep them until a recordset is bound.
        g.setCaption(1, QStringLiteral("Product Name"));
        g.setColumnFormat(2, QStringLiteral("Currency"));
        g.setColumnFormat(3, QStringLiteral("Yes/No"));
        g.setColumnWidthTwips(1, 3500);
        g.setDataSource(&r.rs);
        QCOMPARE(g.rows(), r.rs.recordCount());
        QCOMPARE(g.model()->columnCount(), 5);
        QCOMPARE(g.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("ProductID"));
        QCOMPARE(g.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Product Name"));
        // Widths are given in twips and the view works in pixels, so the expected value goes
        // through the same conversion.
        QCOMPARE(g.columnWidth(1), tw(3500));
        QCOMPARE(g.model()->index(0, 2).data().toString(), QStringLiteral("$6.40"));
        QCOMPARE(g.model()->index(0, 3).data().toString(), QStringLiteral("No"));
        QCOMPARE(g.text(1), QStringLiteral("House Blend Coffee 1 lb"));
        QCOMPARE(g.text(2), QStringLiteral("$6.40"));
        // The record selector marks the current row.
        QCOMPARE(g.model()->headerData(0, Qt::Vertical).toString(), QString(QChar(0x25B6)));
        // The recordset is moved here and not the grid. The grid's current cell and its row marker
        // must both follow.
        r.rs.moveNext();
        QCOMPARE(g.currentIndex().row(), 1);
        QCOMPARE(g.model()->headerData(0, Qt::Vertical).toString(), QString());
        QCOMPARE(g.model()->headerData(1, Qt::Vertical).toString(), QString(QChar(0x25B6)));
        QCOMPARE(g.text(1), QStringLiteral("Espresso Roast 1 lb"));
        // A later format applies at once.
        g.setColumnFormat(2, QStringLiteral("\"$\"#,##0.00"));
        QCOMPARE(g.text(2), QStringLiteral("$7.10"));
    }

    // A column without a width of its own shows its whole caption; a short
    // caption keeps the default width.
    void aColumnWithoutWidthShowsItsWholeCaption()
    {
        Rows r(kProducts);
        DataGrid g;
        const QString caption = QStringLiteral("A caption longer than any default column");
        // The declared column gets a caption but no width, which leaves the width to the grid.
        g.setColumns({{.name = QStringLiteral("ProductName"), .caption = caption}});
        g.setDataSource(&r.rs);
        const QHeaderView* header = g.horizontalHeader();
        QVERIFY(g.columnWidth(1) >= header->fontMetrics().horizontalAdvance(caption));
        QCOMPARE(g.columnWidth(0), header->defaultSectionSize());
        // Binding the same recordset again lays out the columns anew, and the wide caption must
        // keep its room then as well.
        g.setDataSource(&r.rs);
        QVERIFY(g.columnWidth(1) >= header->fontMetrics().horizontalAdvance(caption));
    }

    // A caption wider than its designed column is drawn whole in a smaller
    // font, and so is it in bold while its column's cells are selected.
    void aCaptionWiderThanItsColumnIsDrawnWhole()
    {
        Rows r(kProducts);
        DataGrid g;
        g.setFont(sansFont(8.25));
        g.setColumns({{.name = QStringLiteral("ProductName"), .caption = QStringLiteral("Fed Witholding Allowance"),
                       .widthTwips = 1800}});
        g.setDataSource(&r.rs);
        g.resize(500, 200);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QHeaderView* header = g.horizontalHeader();
        // Makes sure the case is a real one: with a margin of 8 pixels, the caption does not fit
        // its column in the header's normal font.
        QVERIFY(header->fontMetrics().horizontalAdvance(QStringLiteral("Fed Witholding Allowance")) > tw(1800) - 8);
        for (bool selected : {false, true}) {
            if (selected)
                g.selectRow(1);
            // Runs the waiting events, so the header has taken up the new selection before it is
            // painted.
            QTest::qWait(0);
            const QImage shot = header->grab().toImage();
            const int left = header->sectionViewportPosition(1);
            const int right = left + header->sectionSize(1) - 1;
            // Two pixel rows are left out at the top and at the bottom, which keeps the header's
            // edges from counting as ink.
            const test::InkSpan ink = test::inkSpan(shot, QRect(left, 2, right - left + 1, shot.height() - 4));
            // Text that is cut off runs right up to the section's edge. Ink that begins and ends
            // at least two pixels inside it means the first and last letters were drawn whole.
            QVERIFY2(ink.first > left + 1 && ink.last < right - 1,
                     qPrintable(QStringLiteral("selected %1: ink %2..%3 in %4..%5").arg(selected).arg(ink.first).arg(ink.last).arg(left).arg(right)));
        }
    }

    void gridColumnsDeclaredByName()
    {
        // Declared before any rows, out of the query's order and in another
        // letter case: each column finds its place when the grid is bound, and
        // keeps its settings when bound again.
        Rows r(kProducts);
        DataGrid g;
        g.setColumns({
            {.name = QStringLiteral("unitprice"), .caption = QStringLiteral("Price"), .format = text::formats::money,
             .widthTwips = 1800, .locked = true},
            {.name = QStringLiteral("ProductName"), .caption = QStringLiteral("Product"), .widthTwips = 3500},
            {.name = QStringLiteral("Discontinued"), .hidden = true},
            {.name = QStringLiteral("NoSuchColumn"), .caption = QStringLiteral("never shown")},
        });
        g.setDataSource(&r.rs);
        // The index is the column's place in the query, whatever the order of declaration:
        // UnitPrice was declared first and is still column 2. The lookup ignores letter case.
        QCOMPARE(g.columnIndex(QStringLiteral("UnitPrice")), 2);
        QCOMPARE(g.columnIndex(QStringLiteral("NoSuchColumn")), -1);
        QCOMPARE(g.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("ProductID"));
        QCOMPARE(g.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Product"));
        QCOMPARE(g.model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Price"));
        QCOMPARE(g.columnWidth(1), tw(3500));
        QCOMPARE(g.columnWidth(2), tw(1800));
        // Undeclared columns stay visible by default, here ProductID and QuantityPerUnit. The
        // order is that of the query, with the hidden column left out.
        QCOMPARE(test::shownHeadings(g), (QStringList{"ProductID", "Product", "Price", "QuantityPerUnit"}));
        QVERIFY(!g.isColumnShown(QStringLiteral("Discontinued")));
        QVERIFY(g.isColumnLocked(QStringLiteral("UnitPrice")));
        QVERIFY(!(g.model()->flags(g.model()->index(0, 2)) & Qt::ItemIsEditable));
        QCOMPARE(g.text(QStringLiteral("UnitPrice")), QStringLiteral("$6.40"));

        // Cells by name: a write goes into the row as if typed.
        QVERIFY(g.setText(QStringLiteral("ProductName"), QStringLiteral("Renamed")));
        QCOMPARE(g.text(QStringLiteral("productname")), QStringLiteral("Renamed"));
        // An unknown name makes a write fail with an error that names it, while reading it just
        // gives an empty string.
        QVERIFY(!g.setText(QStringLiteral("NoSuchColumn"), QStringLiteral("x")));
        QVERIFY(g.lastError().contains(QStringLiteral("NoSuchColumn")));
        QCOMPARE(g.text(QStringLiteral("NoSuchColumn")), QString());
        // Drops the pending new name, so the grid is unbound and bound below with an unchanged
        // row.
        r.rs.cancelUpdate();

        // Unlocked by name; bound again, the grid keeps what it was told.
        g.setColumnLocked(QStringLiteral("UnitPrice"), false);
        g.unbind();
        // With no recordset there are no columns to find, though the settings for them are kept.
        QCOMPARE(g.columnIndex(QStringLiteral("UnitPrice")), -1);
        g.setDataSource(&r.rs);
        // The column was declared locked and unlocked later by name. The later word holds, so
        // binding again must not go back to the declaration.
        QVERIFY(!g.isColumnLocked(QStringLiteral("UnitPrice")));
        QCOMPARE(g.model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Price"));
        QCOMPARE(test::shownHeadings(g), (QStringList{"ProductID", "Product", "Price", "QuantityPerUnit"}));
        QVERIFY(!g.isColumnShown(QStringLiteral("Discontinued")));
    }

    // Declared columns keep their captions, widths, formats, locks and
    // hidden state, and a grid of declared columns only its order, through
    // every reset of its rows: a requery, binding again, unbinding and
    // binding, the add line coming and going, and the rows read by another
    // query whose columns stand elsewhere (each then found by its name).
    // What was set by index for the old columns does not stray onto others.
    void declaredColumnsStayThroughEveryReset_data()
    {
        QTest::addColumn<int>("reset");
        QTest::newRow("requery") << 0;
        QTest::newRow("bound again") << 1;
        QTest::newRow("unbound and bound") << 2;
        QTest::newRow("add line") << 3;
        QTest::newRow("another query") << 4;
    }

    void declaredColumnsStayThroughEveryReset()
    {
        QFETCH(int, reset);
        Rows r(kProducts);
        DataGrid g;
        // The tester is attached before the first column is declared, so it also watches the
        // binding and whichever reset the data row picks.
        QAbstractItemModelTester tester(g.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        g.setColumns({{.name = QStringLiteral("UnitPrice"), .caption = QStringLiteral("Price"),
                       .format = text::formats::money, .widthTwips = 1800, .locked = true},
                      {.name = QStringLiteral("ProductName"), .caption = QStringLiteral("Product"), .widthTwips = 3500},
                      {.name = QStringLiteral("Discontinued"), .caption = QStringLiteral("Gone"), .format = QStringLiteral("Yes/No")},
                      {.name = QStringLiteral("QuantityPerUnit"), .hidden = true}},
                     bind::Undeclared::hidden);
        g.setDataSource(&r.rs);
        // A lock given after the binding, by name, which must last through a reset just as the
        // declared one does.
        g.setColumnLocked(QStringLiteral("ProductName"), true);
        // A width set by index, for the columns as they now stand.
        g.setColumnWidthTwips(g.columnIndex(QStringLiteral("ProductID")), 5000);
        switch (reset) {
        case 0:
            QVERIFY(r.rs.requery());
            break;
        case 1:
            g.rebind();
            break;
        case 2:
            g.unbind();
            g.setDataSource(&r.rs);
            break;
        case 3:
            // Turning the add line on and off again changes the number of rows twice and ends with
            // the same rows as before.
            g.setAllowAddNew(true);
            g.setAllowAddNew(false);
            break;
        case 4:
            // The same recordset is opened again with its columns in another order, and the grid
            // is not told. ProductID moves from index 0 to 3, and QuantityPerUnit takes its place
            // at 0.
            QVERIFY(r.rs.open(r.conn, QStringLiteral("select QuantityPerUnit,Discontinued,ProductName,ProductID,UnitPrice "
                                                     "from Products order by ProductID")));
            break;
        }
        QCOMPARE(g.rows(), r.db.count("Products"));
        // The declared columns alone show, in their order, with their captions.
        QCOMPARE(test::shownHeadings(g), (QStringList{"Price", "Product", "Gone"}));
        const QString shown[] = {QStringLiteral("UnitPrice"), QStringLiteral("ProductName"), QStringLiteral("Discontinued")};
        // The place in the view and the column of the query are two different numbers, and the two
        // lookups must undo each other. The declared order gives places 0, 1 and 2.
        for (int place = 0; place < 3; ++place) {
            const int c = g.columnIndex(shown[place]);
            QVERIFY(c >= 0);
            QCOMPARE(g.viewColumn(c), place);
            QCOMPARE(g.boundColumn(place), c);
        }
        // The width belongs to the view, so the query's column number has to be turned into a view
        // column first.
        QCOMPARE(g.columnWidth(g.viewColumn(g.columnIndex(QStringLiteral("UnitPrice")))), tw(1800));
        QCOMPARE(g.columnWidth(g.viewColumn(g.columnIndex(QStringLiteral("ProductName")))), tw(3500));
        QCOMPARE(g.text(QStringLiteral("UnitPrice")), QStringLiteral("$6.40"));
        QCOMPARE(g.text(QStringLiteral("Discontinued")), QStringLiteral("No"));
        QVERIFY(g.isColumnLocked(QStringLiteral("UnitPrice")));
        QVERIFY(g.isColumnLocked(QStringLiteral("ProductName")));
        QVERIFY(!g.isColumnLocked(QStringLiteral("QuantityPerUnit")));
        QVERIFY(!g.isColumnShown(QStringLiteral("QuantityPerUnit")));
        QVERIFY(!g.isColumnShown(QStringLiteral("ProductID")));
        // The width set by index stays with its column, or goes with the old columns.
        const int other = g.columnIndex(reset == 4 ? QStringLiteral("QuantityPerUnit") : QStringLiteral("ProductID"));
        // After the other query, index 0 is QuantityPerUnit, and the 5000 set for the old column 0
        // must not land on it; -1 stands for no width of its own. In the other cases ProductID is
        // still there and keeps its 5000.
        QCOMPARE(g.recordsetModel()->columnAt(other).widthTwips, reset == 4 ? -1 : 5000);
        // Undeclared columns show plainly: no format or caption of another column.
        QCOMPARE(g.recordsetModel()->cellText(0, g.columnIndex(QStringLiteral("ProductID"))), QStringLiteral("1"));
        QCOMPARE(g.recordsetModel()->headerData(g.columnIndex(QStringLiteral("ProductID")), Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("ProductID"));
        QVERIFY(r.env.ui.messages().isEmpty());
    }

    // A money column is widened to its widest figure in view wherever it
    // shows: behind a hidden column, or placed first of the declared ones.
    // The other columns keep their widths.
    void aMoneyColumnShowsItsFiguresWholeWhereverItShows_data()
    {
        QTest::addColumn<bool>("declaredOnly");
        QTest::newRow("behind a hidden column") << false;
        QTest::newRow("the declared columns in their order") << true;
    }
    void aMoneyColumnShowsItsFiguresWholeWhereverItShows()
    {
        QFETCH(bool, declaredOnly);
        Rows r(kProducts);
        // In ten-thousandths, 1234567890123400 is 123,456,789,012.34, far wider than the 600 twips
        // the column is given.
        r.db.exec("update Products set UnitPrice = 1234567890123400 where ProductID = 2");
        QVERIFY(r.rs.requery());
        DataGrid g;
        const bind::ColumnSpec price{.name = QStringLiteral("UnitPrice"), .format = text::formats::money, .widthTwips = 600};
        const bind::ColumnSpec name{.name = QStringLiteral("ProductName"), .widthTwips = 1000};
        if (declaredOnly)
            g.setColumns({price, name}, bind::Undeclared::hidden);
        else
            g.setColumns({{.name = QStringLiteral("ProductID"), .hidden = true}, name, price});
        g.setDataSource(&r.rs);
        g.resize(500, 200);
        g.show();
        // Widening looks at the figures in view, so the grid has to be on screen before its width
        // is checked.
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        const int shown = g.viewColumn(g.columnIndex(QStringLiteral("UnitPrice")));
        // View columns count just the columns that show. With ProductID hidden, the name is 0 and
        // the price 1, although the price is column 2 of the query.
        QCOMPARE(shown, declaredOnly ? 0 : 1);
        QCOMPARE(g.cellIndex(1, QStringLiteral("UnitPrice")).data().toString(), QStringLiteral("$123,456,789,012.34"));
        QVERIFY2(test::cellShowsWhole(g, 1, shown), qPrintable(QString::number(g.columnWidth(shown))));
        // The extra room goes to the money column alone.
        QCOMPARE(g.columnWidth(g.viewColumn(g.columnIndex(QStringLiteral("ProductName")))), tw(1000));
    }

    // The grid and the boxes share one recordset, so a row change in the grid also has to save and
    // then refill the boxes.
    void aClickMakesTheRowCurrentForTheBoxesToo()
    {
        Rows r(kProducts);
        DataGrid g;
        g.setDataSource(&r.rs);
        QLineEdit name;
        Binder b;
        b.setRecordset(&r.rs);
        b.bind(&name, QStringLiteral("ProductName"));
        name.setText(QStringLiteral("Renamed In Box"));
        clickRow(g, 2);
        // The typed name was valid, so the move went through. Had it failed to convert or to save,
        // the grid would have had to stay on row 0.
        QCOMPARE(r.rs.currentIndex(), 2);
        QCOMPARE(name.text(), QStringLiteral("Green Tea Tin"));
        // The row left was written first.
        QCOMPARE(r.db.scalar("select ProductName from Products where ProductID = 1").toString(), QStringLiteral("Renamed In Box"));
        QCOMPARE(g.model()->index(0, 1).data().toString(), QStringLiteral("Renamed In Box"));
    }

    void aClickCountsWhenTheReleaseLandsOnAnotherCell()
    {
        Rows r(kProducts);
        DataGrid g;
        g.setDataSource(&r.rs);
        g.resize(400, 300);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        int clicks = 0;
        // This is the grid's own click signal. Qt's clicked signal needs press and release on the
        // same cell, so it would not count the first case below.
        connect(&g, &DataGrid::click, this, [&] { ++clicks; });
        QWidget* vp = g.viewport();
        const QRect first = g.visualRect(g.model()->index(0, 1));
        const QRect third = g.visualRect(g.model()->index(2, 1));
        QTest::mousePress(vp, Qt::LeftButton, {}, first.center());
        // The release lands two rows further down, as when the rows move under the mouse between
        // press and release. The press on a cell is what makes it a click.
        QTest::mouseRelease(vp, Qt::LeftButton, {}, third.center());
        QCOMPARE(clicks, 1);
        // A press outside the cells is no click.
        QTest::mousePress(vp, Qt::LeftButton, {}, QPoint(vp->width() - 2, vp->height() - 2));
        QTest::mouseRelease(vp, Qt::LeftButton, {}, QPoint(vp->width() - 2, vp->height() - 2));
        QCOMPARE(clicks, 1);
    }

    void cellEditsAreStoredWhenTheRowIsLeft()
    {
        Rows r(kProducts);
        DataGrid g;
        g.setDataSource(&r.rs);
        // Editing through the model does what a cell editor does when it closes. Both values go
        // into the recordset's pending row, and the query below still finds the old name.
        QVERIFY(g.model()->setData(g.model()->index(0, 1), QStringLiteral("Typed In Grid")));
        QVERIFY(g.model()->setData(g.model()->index(0, 2), QStringLiteral("$9.99")));
        QCOMPARE(g.text(1), QStringLiteral("Typed In Grid"));
        QCOMPARE(r.db.scalar("select ProductName from Products where ProductID = 1").toString(),
                 QStringLiteral("House Blend Coffee 1 lb"));
        // The spy starts after the first two edits, so the single update counted at the end is the
        // one in row 3.
        QSignalSpy updates(&g, &DataGrid::afterColUpdate);
        clickRow(g, 1);
        QCOMPARE(r.db.scalar("select ProductName from Products where ProductID = 1").toString(), QStringLiteral("Typed In Grid"));
        // The price 9.99 is stored as 99900, written together with the name when the row was left.
        QCOMPARE(storedRaw(r.db, QStringLiteral("UnitPrice"), 1), 99900LL);
        // A cell of another row: that row becomes current first.
        QVERIFY(g.model()->setData(g.model()->index(3, 1), QStringLiteral("Fourth")));
        // The recordset has one pending row at a time and edits its current row, so it must move
        // to row 3 before it can take the value.
        QCOMPARE(r.rs.currentIndex(), 3);
        QCOMPARE(updates.count(), 1);
    }

    // Two ways in are told apart: the model's setData stands for the person and obeys locks, while
    // the grid's setText stands for code and goes past them.
    void lockedColumnsTakeOnlyProgrammaticWrites()
    {
        Rows r(kProducts);
        DataGrid g;
        g.setDataSource(&r.rs);
        g.setColumnLocked(1, true);
        QVERIFY(g.isColumnLocked(1));
        QVERIFY(!(g.model()->flags(g.model()->index(0, 1)) & Qt::ItemIsEditable));
        QVERIFY(g.model()->flags(g.model()->index(0, 4)) & Qt::ItemIsEditable);
        // The database gives this key itself, so its cells are not editable even without a lock.
        QVERIFY(!(g.model()->flags(g.model()->index(0, 0)) & Qt::ItemIsEditable)); // the autonumber
        QVERIFY(!g.model()->setData(g.model()->index(0, 1), QStringLiteral("Nope")));
        // As if typed, from code: also into a locked column; stored with the row.
        QVERIFY(g.setText(1, QStringLiteral("From Code")));
        QCOMPARE(g.text(1), QStringLiteral("From Code"));
        // This closes the whole grid to typing, so column 4 is no longer editable although it was
        // never locked. Code can still write to it.
        g.setAllowUpdate(false);
        QVERIFY(!(g.model()->flags(g.model()->index(0, 4)) & Qt::ItemIsEditable));
        QVERIFY(g.setText(4, QStringLiteral("48")));
        clickRow(g, 1);
        QCOMPARE(r.db.scalar("select ProductName from Products where ProductID = 1").toString(), QStringLiteral("From Code"));
        QCOMPARE(r.db.scalar("select QuantityPerUnit from Products where ProductID = 1").toInt(), 48);
        // There are five columns, 0 to 4, so 9 is out of range. The call fails and leaves a
        // description.
        QVERIFY(!g.setText(9, QStringLiteral("x")));
        QVERIFY(!g.lastError().isEmpty());
    }

    void badCellTextIsReportedAndNothingChanges()
    {
        Rows r(kProducts);
        DataGrid g;
        g.setDataSource(&r.rs);
        // Text that does not convert is refused at once, in the cell, and not when the row is
        // left. The person sees one message naming the column.
        QVERIFY(!g.model()->setData(g.model()->index(0, 2), QStringLiteral("lots")));
        QCOMPARE(r.env.ui.messages().size(), 1);
        QVERIFY(r.env.ui.lastMessage().text.contains(QStringLiteral("UnitPrice")));
        // No format is set for this grid, so the price shows plainly as 6.4.
        QCOMPARE(g.text(2), QStringLiteral("6.4"));
        QCOMPARE(r.rs.editState(), data::EditState::None);
    }

    void aRowTheDatabaseRefusesKeepsTheGridOnIt()
    {
        Rows r(QStringLiteral("select CustomerID,CompanyName from Customers order by CustomerID"));
        DataGrid g;
        g.setDataSource(&r.rs);
        const QString second = g.model()->index(1, 0).data().toString();
        // The grid accepts the duplicate, because just the database knows the key must be unique.
        // The refusal comes when the row is written.
        QVERIFY(g.model()->setData(g.model()->index(0, 0), second)); // a duplicate key
        clickRow(g, 2);
        QCOMPARE(r.env.ui.messages().size(), 1);
        QCOMPARE(r.env.ui.lastMessage().text, r.rs.lastError());
        // The recordset and the grid's current cell both have to be on row 0 again. If the view
        // stayed on row 2, the person would edit one row while another was pending.
        QCOMPARE(r.rs.currentIndex(), 0);
        QCOMPARE(g.currentIndex().row(), 0);
        QCOMPARE(g.text(0), second); // the typing is kept to mend
    }

    // The person's Delete key takes a stored row only after a question, once:
    // the grid's own ("Delete the Current Record", Yes and No), or the
    // window's action when it has one.
    void theDeleteKeyAsksBeforeItDeletes()
    {
        Rows r(kShippers);
        // A fourth shipper is added, so two rows can be deleted and two are left to check.
        r.db.insert(QStringLiteral("Shippers"), {QStringLiteral("CompanyName")}, {QStringLiteral("Fourth Freight")});
        r.rs.requery();
        DataGrid g;
        g.setDataSource(&r.rs);
        g.setWholeRowSelection(true);
        QCOMPARE(g.rows(), 4);
        clickRow(g, 1);
        g.setFocus();
        QTest::keyClick(&g, Qt::Key_Delete);
        QCOMPARE(r.db.count("Shippers"), 4); // deleting is off: nothing asked, nothing deleted
        QVERIFY(r.env.ui.messages().isEmpty());
        QSignalSpy deleted(&g, &DataGrid::afterDelete);
        g.setAllowDelete(true);
        // Adds row 2 to the selection without moving the current row, so two rows are selected
        // when the key is pressed.
        g.selectionModel()->select(g.model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(g.selectionModel()->selectedRows().size(), 2);
        // The answer is queued before the key, because the question is asked and answered inside
        // the key press.
        r.env.ui.answer(ui::Answer::No);
        QTest::keyClick(&g, Qt::Key_Delete);
        QCOMPARE(r.env.ui.messages(), QStringList{QStringLiteral("Delete the Current Record")});
        QCOMPARE(r.env.ui.lastMessage().buttons, ui::Buttons::YesNo);
        QCOMPARE(r.db.count("Shippers"), 4);
        QCOMPARE(deleted.count(), 0);
        // Forgets the first question, so the list checked after the second key press holds just
        // the new one.
        r.env.ui.clear();
        r.env.ui.answer(ui::Answer::Yes);
        QTest::keyClick(&g, Qt::Key_Delete);
        QCOMPARE(r.env.ui.messages(), QStringList{QStringLiteral("Delete the Current Record")});
        // One question and one signal cover the whole selection, although two rows were deleted.
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(r.db.count("Shippers"), 2);
        QCOMPARE(g.rows(), 2);
        QCOMPARE(r.db.count("Shippers", "CompanyName = 'Harbor Line Freight' or CompanyName = 'Fourth Freight'"), 2);
        QCOMPARE(g.text(1), QStringLiteral("Fourth Freight")); // the row after the deleted ones

        // A window's own delete action stands for the grid's question.
        r.env.ui.clear();
        int asked = 0;
        // With an action set, the key hands the matter to the window. The grid neither asks nor
        // deletes on its own.
        g.setDeleteKeyAction([&asked] { ++asked; });
        QTest::keyClick(&g, Qt::Key_Delete);
        QCOMPARE(asked, 1);
        QCOMPARE(r.db.count("Shippers"), 2);
        QVERIFY(r.env.ui.messages().isEmpty());
    }

    void aRefusedGridDeleteIsReported()
    {
        Rows r(QStringLiteral("select CategoryID,CategoryName from Categories order by CategoryID"));
        DataGrid g;
        g.setDataSource(&r.rs);
        g.setAllowDelete(true);
        // Called from code, the delete asks no question: the one message is the recordset's own
        // error. The row stays in the table and in the grid.
        QVERIFY(!g.deleteSelectedRows());
        QCOMPARE(r.env.ui.messages(), QStringList{r.rs.lastError()});
        QCOMPARE(r.db.count("Categories"), 4);
        QCOMPARE(g.text(0), QStringLiteral("1"));
    }

    void unbindAndBindAgain()
    {
        Rows r(kShippers);
        DataGrid g;
        g.setCaption(1, QStringLiteral("Company"));
        g.setColumnWidthTwips(1, 3000);
        g.setDataSource(&r.rs);
        g.unbind();
        // Unbound, the grid has no rows, reads as empty text and refuses writes, but it stays
        // usable and keeps its column settings.
        QCOMPARE(g.model()->rowCount(), 0);
        QCOMPARE(g.text(1), QString());
        QVERIFY(!g.setText(1, QStringLiteral("x")));
        // The row is added while the grid is detached, so the grid has to pick it up from the
        // recordset when it is bound again.
        r.db.insert(QStringLiteral("Shippers"), {QStringLiteral("CompanyName")}, {QStringLiteral("After Requery")});
        QVERIFY(r.rs.requery());
        g.setDataSource(&r.rs);
        QCOMPARE(g.rows(), 4);
        QCOMPARE(g.model()->index(3, 1).data().toString(), QStringLiteral("After Requery"));
        // This caption and width were given by column number and still apply after unbinding,
        // because the same columns come back.
        QCOMPARE(g.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Company"));
        QCOMPARE(g.columnWidth(1), tw(3000));
        QCOMPARE(g.currentIndex().row(), 0);
    }

    void childRowsFollowTheParentRow()
    {
        Rows r(QStringLiteral("select CategoryID,CategoryName from Categories order by CategoryID"));
        // The child recordset holds the products whose CategoryID equals that of the parent's
        // current row.
        data::Recordset* child = r.rs.addChild(QStringLiteral("ChildCMD"),
                                               QStringLiteral("select ProductID,ProductName,CategoryID from Products"),
                                               QStringLiteral("CategoryID"), QStringLiteral("CategoryID"));
        QVERIFY2(child, qPrintable(r.rs.lastError()));
        DataGrid g;
        g.setDataSource(child);
        QCOMPARE(g.rows(), r.db.count("Products", "CategoryID = 1"));
        // Just the parent moves. The child reads its rows again, and the grid bound to the child
        // has to notice.
        r.rs.moveNext();
        QCOMPARE(g.rows(), r.db.count("Products", "CategoryID = 2"));
        QCOMPARE(g.text(1), r.db.scalar("select ProductName from Products where CategoryID = 2 order by ProductID").toString());
        // A cell typed on a child row is stored when the grid leaves the row.
        QVERIFY(g.model()->setData(g.model()->index(0, 1), QStringLiteral("Renamed Child")));
        clickRow(g, 1);
        // Checks the category as well as the name, so the change must have gone to a row of the
        // second category.
        QCOMPARE(r.db.count("Products", "ProductName = 'Renamed Child' and CategoryID = 2"), 1);
    }

    // A read-only grid takes no change from the person: its add line goes, no
    // cell takes typing, Delete takes no row; what code writes still goes in.
    void aReadOnlyGridTakesNoChangeFromThePerson()
    {
        Rows r(kShippers);
        DataGrid g;
        g.setDataSource(&r.rs);
        g.setWholeRowSelection(true);
        g.setAllowAddNew(true);
        g.setAllowDelete(true);
        // Three shippers and the add line.
        QCOMPARE(g.model()->rowCount(), 4);
        // This overrides the permissions granted just above, so the add line disappears even
        // though adding was allowed.
        bind::makeReadOnly(g);
        QCOMPARE(g.model()->rowCount(), 3);
        QVERIFY(g.model()->headerData(2, Qt::Vertical).toString() != QStringLiteral("*"));
        for (int column = 0; column < g.model()->columnCount(); ++column)
            QVERIFY(!(g.model()->flags(g.model()->index(1, column)) & Qt::ItemIsEditable));
        // The editable flags already keep editors from opening. A write that reaches the model
        // anyway is refused with a message.
        QVERIFY(!g.model()->setData(g.model()->index(1, 1), QStringLiteral("Typed")));
        QCOMPARE(r.env.ui.messages(), QStringList{QStringLiteral("The grid does not allow changes.")});
        clickRow(g, 1);
        g.setFocus();
        // Deleting was allowed before the grid became read-only, and the key still takes nothing
        // and asks nothing.
        QTest::keyClick(&g, Qt::Key_Delete);
        QCOMPARE(r.db.count("Shippers"), 3);
        QCOMPARE(g.rows(), 3);
        QVERIFY(g.setText(1, QStringLiteral("From Code")));
        clickRow(g, 2);
        QCOMPARE(r.db.count("Shippers", "CompanyName = 'From Code'"), 1);
        QCOMPARE(r.env.ui.messages().size(), 1); // Delete and the write from code say nothing
    }

    // The add line is a model row with no record behind it until something is typed there.
    void theAddLineAppendsARow()
    {
        Rows r(kShippers);
        DataGrid g;
        g.setDataSource(&r.rs);
        g.setAllowAddNew(true);
        QCOMPARE(g.model()->rowCount(), 4);
        QCOMPARE(g.model()->headerData(3, Qt::Vertical).toString(), QStringLiteral("*"));
        QVERIFY(g.model()->flags(g.model()->index(3, 1)) & Qt::ItemIsEditable);
        // Typing on the line starts a new record, so the recordset goes from 3 to 4 rows. The
        // model goes from 4 to 5, because a fresh add line appears below the new record.
        QVERIFY(g.model()->setData(g.model()->index(3, 1), QStringLiteral("Typed On The Add Line")));
        QCOMPARE(r.rs.recordCount(), 4);
        QCOMPARE(r.rs.editState(), data::EditState::New);
        QCOMPARE(g.model()->rowCount(), 5);
        // Going to another row is what stores the new one, and the database gives it its key in
        // that step.
        clickRow(g, 0);
        QCOMPARE(r.db.count("Shippers", "CompanyName = 'Typed On The Add Line'"), 1);
        QVERIFY(!g.model()->index(3, 0).data().toString().isEmpty()); // its new key
    }

    // The grid's cells and lines are Qt's own, pixel for pixel: a data grid
    // and a plain table view with Qt's delegate over the same rows (money,
    // number and text columns), sizes and selection, each painted whole and
    // in parts (two separate pieces of the viewport), left to right and right
    // to left, at the top and scrolled, with a row and a column hidden or
    // not, in Fusion and in the program style.
    void gridCellsAndLinesAreDrawnAsTheTableViewDrawsThem()
    {
        Rows r(kProducts);
        // Setting a style on a widget does not hand over ownership. The style is held here,
        // outside the loops, so it outlives the views that use it.
        std::unique_ptr<QStyle> program(new ProgramStyle);
        // Two styles, two directions, scrolled or not and hiding or not make 16 set-ups, each
        // compared whole and in parts. With a null style the views keep the application's.
        for (QStyle* style : {static_cast<QStyle*>(nullptr), program.get()}) {
            for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                for (const bool scrolled : {false, true}) {
                    for (const bool hiding : {false, true}) {
                        DataGrid grid;
                        QTableView plain;
                        // The plain view borrows the grid's model, so both paint the same cells.
                        // It is declared after the grid and is therefore destroyed before it.
                        plain.setModel(grid.model());
                        grid.setDataSource(&r.rs);
                        // A view gets a new selection model whenever its model is set, so the
                        // shared one has to be put in after setModel.
                        plain.setSelectionModel(grid.selectionModel());
                        for (QTableView* v : {static_cast<QTableView*>(&grid), &plain}) {
                            if (style)
                                v->setStyle(style);
                            v->setLayoutDirection(direction);
                            v->setFont(sansFont(8.25));
                            v->verticalHeader()->setFixedWidth(20);
                            v->horizontalHeader()->setFixedHeight(20);
                            v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
                            v->verticalHeader()->setDefaultSectionSize(17);
                            v->resize(420, 260);
                            // Each column gets a width of its own, 40, 53, 66 and so on, so a line
                            // drawn at another column's edge would show up.
                            for (int c = 0; c < grid.model()->columnCount(); ++c)
                                v->setColumnWidth(c, 40 + 13 * c);
                            v->setRowHidden(2, hiding);
                            v->setColumnHidden(1, hiding);
                            v->show();
                        }
                        // Lets both views finish their layout. The scroll bars get their ranges
                        // there, and without a range the values set below would not take effect.
                        QCoreApplication::processEvents();
                        if (scrolled) {
                            for (QTableView* v : {static_cast<QTableView*>(&grid), &plain}) {
                                v->verticalScrollBar()->setValue(3);
                                v->horizontalScrollBar()->setValue(2);
                            }
                            QCoreApplication::processEvents();
                        }
                        const QString where = QStringLiteral("%1, %2, %3, %4")
                                                  .arg(style ? QStringLiteral("program style") : QStringLiteral("Fusion"))
                                                  .arg(direction == Qt::LeftToRight ? QStringLiteral("left to right")
                                                                                    : QStringLiteral("right to left"))
                                                  .arg(scrolled ? QStringLiteral("scrolled") : QStringLiteral("at the top"))
                                                  .arg(hiding ? QStringLiteral("a row and a column hidden")
                                                              : QStringLiteral("nothing hidden"));
                        // Pixels can be compared just when both viewports have the same size, and
                        // the image size below is taken from one of them.
                        QCOMPARE(grid.viewport()->size(), plain.viewport()->size());
                        const QSize size = grid.viewport()->size();
                        // Two separate pieces, as when just parts of a window need painting. Some
                        // cells and lines are cut by their edges, so clipped drawing is compared
                        // too.
                        const QRegion parts = QRegion(QRect(5, 7, 130, 40)) + QRegion(QRect(150, 60, size.width() - 150, 90));
                        for (const QRegion& region : {QRegion(QRect(QPoint(0, 0), size)), parts}) {
                            auto shot = [&](QWidget* viewport) {
                                QImage image(size, QImage::Format_ARGB32_Premultiplied);
                                // A colour that stands out marks what was not painted. A pixel
                                // left out by one view and painted by the other then counts as a
                                // difference.
                                image.fill(Qt::magenta);
                                viewport->render(&image, QPoint(), region);
                                return image;
                            };
                            const int differing = test::differingPixels(shot(grid.viewport()), shot(plain.viewport()));
                            QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ (%2, %3)")
                                                                    .arg(differing)
                                                                    .arg(where)
                                                                    .arg(region.rectCount() == 1 ? QStringLiteral("whole")
                                                                                                 : QStringLiteral("in parts"))));
                        }
                    }
                }
            }
        }
    }

    // The grid's model keeps Qt's model contract through everything its rows
    // go through: binding, the add line, a typed new row stored, a requery,
    // deletes, the parent row of a child grid moving, unbinding and binding
    // again. The model tester checks every signal and count as it happens.
    void theGridModelKeepsTheModelContract()
    {
        Rows r(kShippers);
        DataGrid g;
        // The tester is attached while the grid is still empty, so the first binding is checked
        // too. It reports a broken rule as a test failure at the moment it happens.
        QAbstractItemModelTester tester(g.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        g.setCaption(1, QStringLiteral("Company"));
        g.setColumnFormat(2, QStringLiteral("Currency"));
        g.setDataSource(&r.rs);
        QCOMPARE(g.model()->rowCount(), 3);
        g.setAllowAddNew(true);
        QCOMPARE(g.model()->rowCount(), 4);
        QVERIFY(g.model()->setData(g.model()->index(3, 1), QStringLiteral("Typed Freight")));
        // Three stored rows, the new one being typed and a fresh add line.
        QCOMPARE(g.model()->rowCount(), 5);
        clickRow(g, 0);
        QCOMPARE(r.db.count("Shippers", "CompanyName = 'Typed Freight'"), 1);
        r.db.insert(QStringLiteral("Shippers"), {QStringLiteral("CompanyName")}, {QStringLiteral("Outside Freight")});
        QVERIFY(r.rs.requery());
        // Three example rows, the typed one, the one inserted behind the recordset's back and the
        // add line make 6.
        QCOMPARE(g.model()->rowCount(), 6);
        g.setAllowDelete(true);
        clickRow(g, 4);
        // Row 4 is the last stored row, just above the add line. It is selected on its own, so one
        // row is deleted and the count falls from 6 to 5.
        g.selectionModel()->select(g.model()->index(4, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QVERIFY(g.deleteSelectedRows());
        QCOMPARE(g.model()->rowCount(), 5);
        g.setAllowAddNew(false);
        QCOMPARE(g.model()->rowCount(), 4);
        // Moves change no rows, just the current one and its marker, and these signals are checked
        // as well.
        r.rs.moveLast();
        r.rs.moveFirst();
        g.unbind();
        QCOMPARE(g.model()->rowCount(), 0);
        g.setDataSource(&r.rs);
        QCOMPARE(g.model()->rowCount(), 4);
        QVERIFY(r.env.ui.messages().isEmpty());

        // A child grid: its rows change with the parent row.
        data::Recordset categories;
        QVERIFY(categories.open(r.conn, QStringLiteral("select CategoryID,CategoryName from Categories order by CategoryID")));
        data::Recordset* child = categories.addChild(QStringLiteral("ChildCMD"),
                                                    QStringLiteral("select ProductID,ProductName,CategoryID from Products"),
                                                    QStringLiteral("CategoryID"), QStringLiteral("CategoryID"));
        QVERIFY(child);
        DataGrid c;
        QAbstractItemModelTester childTester(c.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        c.setDataSource(child);
        // Three moves go through the remaining categories, of which there are four. The grid's
        // count must match the child's after each one.
        for (int i = 0; i < 3; ++i) {
            categories.moveNext();
            QCOMPARE(c.model()->rowCount(), child->recordCount());
        }
        categories.moveFirst();
        QCOMPARE(c.model()->rowCount(), r.db.count("Products", "CategoryID = 1"));
    }

    void rowsShownAtOnceAndTheRowFromTheTop()
    {
        Rows r(kProducts);
        DataGrid g;
        g.setDataSource(&r.rs);
        // Makes room for the header, the frame and four rows of the default height, with 20 pixels
        // to spare.
        g.resize(400, g.horizontalHeader()->height() + 4 * g.verticalHeader()->defaultSectionSize() + 2 * g.frameWidth() + 20);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QCOMPARE(g.visibleRows(), 4);
        g.scrollTo(g.model()->index(3, 0), QAbstractItemView::PositionAtTop);
        // Pixel 0 of the viewport now lies in row 3, which is the base for counting from the top.
        QCOMPARE(g.rowAt(0), 3);
        // Rows are counted from zero at the top of the view: 3 plus 2 is row 5, and the recordset
        // moves there.
        QVERIFY(g.setRowFromTop(2));
        QCOMPARE(r.rs.currentIndex(), 5);
        // There is no such row, so the call reports failure.
        QVERIFY(!g.setRowFromTop(500));
    }
};

// Supplies a main function with a full QApplication, which widgets need. The include after it
// brings in the generated meta-object code, required here because the class with Q_OBJECT is
// declared in a source file.
QTEST_MAIN(TestBind)
#include "tst_bind.moc"
