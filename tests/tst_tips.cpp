/*
 * Tests three tip windows, frmTip, frmTip1 and frmTip2, by opening them through Forms and reading
 * their widgets through the shared type TipWindow. A typical test creates a TestEnv, writes a tip
 * file into its folder, and only then shows the window, because the file is read while the window
 * loads. Two kinds of state outlive a window: the savedTips() of its class and the stored start-up
 * option. Both are therefore reset before every test, and several tests close and reopen a window
 * to see what carries over.
 */
#include "app/frmTip.h"
#include "app/frmTip1.h"
#include "app/frmTip2.h"
#include "support/TestEnv.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

using namespace vh;
using namespace vh::app;

namespace {

// Replaces whatever the file held. The file is closed when f goes out of scope, so the bytes are
// on disk before the caller opens a window. A failed QVERIFY records the failure but leaves only
// this helper, not the calling test.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A clean start: no tips read yet by any window, start-up option never written.
void freshRun()
{
    // Each window class has its own list, which stays after the window is unloaded. Left alone, it
    // would make the next test start at a later tip with a longer list.
    frmTip::savedTips() = {};
    frmTip1::savedTips() = {};
    frmTip2::savedTips() = {};
    // Removing a group name also removes the keys under it, including "Options/Show Tips at
    // Startup".
    QSettings(QStringLiteral("Varnholt"), QStringLiteral("Varnholt")).remove(QStringLiteral("Options"));
}

// Tests for the key itself, not its value, so a stored "0" counts as written and differs from an
// option that was never set.
bool optionWritten()
{
    return QSettings(QStringLiteral("Varnholt"), QStringLiteral("Varnholt"))
        .contains(QStringLiteral("Options/Show Tips at Startup"));
}

// The result is null if the form is not a TipWindow.
TipWindow* showTips(const QString& name) { return qobject_cast<TipWindow*>(Forms::show(name)); }

// Looks the window up by name instead of using a kept pointer. The marker text makes a comparison
// fail readably when the window is gone.
QString tipShown(const QString& name)
{
    auto* w = qobject_cast<TipWindow*>(Forms::find(name));
    return w ? w->lblTipText->text() : QStringLiteral("<not loaded>");
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name without the suffix.
class TestTips : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before each data row as well as before each plain test, so rows cannot
    // affect one another.
    void init() { freshRun(); }

    void design_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("optionShown");
        QTest::addColumn<bool>("mailLabel");
        QTest::addColumn<int>("widthTwips");
        // Widths are in twips, 1440 to the inch: 5415 is 361 pixels at 96 pixels per inch.
        QTest::newRow("checkout") << "frmTip" << "Tip of the Day" << "Some quick tips..." << false << false << 5415;
        QTest::newRow("start-up") << "frmTip1" << "Quick Tips for Varnholt" << "Did you know..." << true << true
                                  << 5805;
        // The capital F in "For" is the only difference from the start-up window's caption, and
        // the comparison is case-sensitive.
        QTest::newRow("on request") << "frmTip2" << "Quick Tips For Varnholt" << "Did you know..." << false << true
                                    << 5925;
    }
    void design()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, heading);
        QFETCH(bool, optionShown);
        QFETCH(bool, mailLabel);
        QFETCH(int, widthTwips);
        test::TestEnv env;
        TipWindow* w = showTips(name);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->Label1->text(), heading);
        QCOMPARE(w->cmdOK->text(), QStringLiteral("OK"));
        QCOMPARE(w->cmdNextTip->text(), QStringLiteral("&Next Tip"));
        // Its caption as designed; where it does not fit its box on one line
        // at 7 points, it wraps inside it (a line break for a blank).
        QCOMPARE(w->chkLoadTipsAtStartup->text().replace(QLatin1Char('\n'), QLatin1Char(' ')),
                 QStringLiteral("&Show Tips at Startup"));
        // The check box exists in all three windows and is merely hidden in two, so its text can
        // be checked above for every row.
        QCOMPARE(w->chkLoadTipsAtStartup->isVisible(), optionShown);
        // Label2, unlike the check box, is null where a window has no mail label, so it is touched
        // only inside the branch below.
        QCOMPARE(w->Label2 != nullptr, mailLabel);
        if (mailLabel) {
            // Cut at the window's edge where it is wider; no tooltip.
            const QString address = QStringLiteral("support@varnholt.example");
            // U+2026 is the ellipsis of a shortened text. Without it, "support@varn…" must still
            // be a beginning of the full address, and an uncut label passes as well.
            QVERIFY2(address.startsWith(QString(w->Label2->text()).remove(QChar(0x2026))), qPrintable(w->Label2->text()));
            QVERIFY(w->Label2->toolTip().isEmpty());
            QVERIFY(w->Label2->font().underline());
        }
        // Every window keeps its designed width and the same height, frame and
        // title bar included, whatever the support address; all it shows lies
        // inside, the start-up option clear of the tip text.
        QTRY_COMPARE(w->frameGeometry().size(), QSize(tw(widthTwips), tw(3285)));
        // The search also finds nested widgets, whose positions are relative to their own parents.
        // They are mapped to the window before being compared with its rect(), which excludes the
        // frame.
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!c->isVisible())
                continue;
            const QRect inWindow(c->mapTo(w, QPoint(0, 0)), c->size());
            QVERIFY2(w->rect().contains(inWindow), qPrintable(c->objectName()));
        }
        if (optionShown) {
            // Puts both rectangles into window coordinates, so widgets with different parents can
            // be compared.
            const auto inWindow = [w](QWidget* c) { return QRect(c->mapTo(w, QPoint(0, 0)), c->size()); };
            QVERIFY(!inWindow(w->chkLoadTipsAtStartup).intersects(inWindow(w->lblTipText)));
            QVERIFY(inWindow(w->Picture1).contains(inWindow(w->chkLoadTipsAtStartup)));
            // The option must start in the left quarter of Picture1: for a width of 300, x must be
            // below 75.
            QVERIFY(w->chkLoadTipsAtStartup->x() < w->Picture1->width() / 4);
        }
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
    }

    void cycleThroughTheFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        // The break after the last tip must not add an empty fourth one, since exactly three tips
        // are expected.
        QTest::newRow("CRLF") << "frmTip2" << "TIPOFDAY1.TXT" << QByteArray("one\r\ntwo\r\nthree\r\n");
        QTest::newRow("CR") << "frmTip2" << "TIPOFDAY1.TXT" << QByteArray("one\rtwo\rthree\r");
        QTest::newRow("LF") << "frmTip2" << "TIPOFDAY1.TXT" << QByteArray("one\ntwo\nthree\n");
        // A lone CR and a lone LF each end a tip within one file, and the last line counts without
        // a break.
        QTest::newRow("mixed, no last break") << "frmTip2" << "TIPOFDAY1.TXT" << QByteArray("one\rtwo\nthree");
        QTest::newRow("checkout tips") << "frmTip" << "TIPOFDAY.TXT" << QByteArray("one\r\ntwo\r\nthree");
        QTest::newRow("start-up tips") << "frmTip1" << "TIPOFDAY1.TXT" << QByteArray("one\r\ntwo\r\nthree\r\n");
    }
    void cycleThroughTheFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        test::TestEnv env;
        writeFile(env.file(file), bytes);
        TipWindow* w = showTips(name);
        QCOMPARE(w->tipList().tips, (QStringList{"one", "two", "three"}));
        // With the tip shown on opening, three clicks give four entries, and the fourth must be
        // the first tip again.
        QStringList seen{w->lblTipText->text()};
        for (int i = 0; i < 3; ++i) {
            w->cmdNextTip->click();
            seen << w->lblTipText->text();
        }
        QCOMPARE(seen, (QStringList{"one", "two", "three", "one"}));
    }

    void reopeningContinuesAfterTheLastTipShown()
    {
        test::TestEnv env;
        writeFile(env.file("TIPOFDAY1.TXT"), "one\r\ntwo\r\nthree\r\n");
        TipWindow* w = showTips("frmTip2");
        w->cmdNextTip->click();
        QCOMPARE(w->lblTipText->text(), QStringLiteral("two"));
        w->cmdOK->click();
        // Lets the unloading finish before the form is looked up.
        test::settle();
        QVERIFY(!Forms::isLoaded("frmTip2"));
        // Closing stored nothing.
        QVERIFY(!optionWritten());
        // The earlier pointer belongs to the unloaded window, so w must be set again before use.
        w = showTips("frmTip2");
        QCOMPARE(w->lblTipText->text(), QStringLiteral("three"));
        // The file was read again and appended: the list holds it twice.
        QCOMPARE(w->tipList().tips.size(), 6);
        // The list is now one, two, three, one, two, three. Whichever "three" is showing, the tip
        // after it is "one".
        w->cmdNextTip->click();
        QCOMPARE(w->lblTipText->text(), QStringLiteral("one"));
    }

    // Both windows read the same file, but only frmTip1 is moved on. It shows "two" while frmTip2
    // still opens at "one", which would fail if they shared one position.
    void startUpAndOnRequestKeepSeparatePlaces()
    {
        test::TestEnv env;
        writeFile(env.file("TIPOFDAY1.TXT"), "one\r\ntwo\r\nthree\r\n");
        showTips("frmTip1")->cmdNextTip->click();
        showTips("frmTip2");
        QCOMPARE(tipShown("frmTip1"), QStringLiteral("two"));
        QCOMPARE(tipShown("frmTip2"), QStringLiteral("one"));
    }

    // CRLF has to count as one break. Taken as two, it would put further empty tips between "one"
    // and "three", and the second click would not reach "three".
    void emptyLineIsATipOfItsOwn()
    {
        test::TestEnv env;
        writeFile(env.file("TIPOFDAY.TXT"), "one\r\n\r\nthree\r\n");
        TipWindow* w = showTips("frmTip");
        w->cmdNextTip->click();
        QCOMPARE(w->lblTipText->text(), QString());
        w->cmdNextTip->click();
        QCOMPARE(w->lblTipText->text(), QStringLiteral("three"));
    }

    void missingOrEmptyFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("create");
        QTest::addColumn<QString>("shown");
        // A single arg() call fills both %1 places. The line breaks and the trailing blank belong
        // to the expected text, as the comparison is exact.
        const QString missing = QStringLiteral(
            "That the %1 file was not found? \r\n\r\nCreate a text file named %1 using NotePad with 1 tip per line. "
            "Then place it in the same directory as the application. ");
        QTest::newRow("checkout, missing") << "frmTip" << "TIPOFDAY.TXT" << false << missing.arg("TIPOFDAY.TXT");
        QTest::newRow("start-up, missing") << "frmTip1" << "TIPOFDAY1.TXT" << false << missing.arg("TIPOFDAY1.TXT");
        QTest::newRow("on request, missing") << "frmTip2" << "TIPOFDAY1.TXT" << false << missing.arg("TIPOFDAY1.TXT");
        // A file that exists but is empty shows no text at all, not the message for a missing
        // file.
        QTest::newRow("empty file") << "frmTip2" << "TIPOFDAY1.TXT" << true << QString();
    }
    void missingOrEmptyFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(bool, create);
        QFETCH(QString, shown);
        test::TestEnv env;
        if (create)
            writeFile(env.file(file), QByteArray());
        TipWindow* w = showTips(name);
        QCOMPARE(w->lblTipText->text(), shown);
        // With no tip to move to, Next must leave the text as it is, however often it is clicked.
        w->cmdNextTip->click();
        w->cmdNextTip->click();
        QCOMPARE(w->lblTipText->text(), shown);
        QVERIFY(w->isVisible());
    }

    // No tip file is written here, so the list is empty from the start and must still be empty
    // after the three refused calls.
    void loadTipsRefusesEmptyNameAndFolders()
    {
        test::TestEnv env;
        TipWindow* w = showTips("frmTip2");
        QVERIFY(!w->LoadTips(QString()));
        QVERIFY(!w->LoadTips(env.folder()));
        QVERIFY(!w->LoadTips(env.file("nothing.txt")));
        QVERIFY(w->tipList().tips.isEmpty());
    }

    void westernTextFile()
    {
        test::TestEnv env;
        // The byte E9 followed by a blank is not valid UTF-8, so the text has to be read in a
        // western single-byte encoding to give "é".
        writeFile(env.file("TIPOFDAY1.TXT"), "Caf\xe9 receipts\r\n");
        QCOMPARE(showTips("frmTip2")->lblTipText->text(), QStringLiteral("Caf\u00e9 receipts"));
        Forms::unload("frmTip2");
        // Without this the new window would carry on from the tips of the first reading.
        frmTip2::savedTips() = {};
        // The same text in UTF-8 with a byte order mark, which must not appear in the tip. The
        // literal is split because C, a and f are hex digits and would otherwise be taken into the
        // \xbf escape.
        writeFile(env.file("TIPOFDAY1.TXT"), "\xef\xbb\xbf" "Caf\xc3\xa9 receipts\r\n");
        QCOMPARE(showTips("frmTip2")->lblTipText->text(), QStringLiteral("Caf\u00e9 receipts"));
    }

    void startUpOption_data()
    {
        QTest::addColumn<QString>("stored"); // empty: never written
        QTest::addColumn<bool>("stays");
        QTest::newRow("never written") << QString() << true;
        QTest::newRow("off") << "0" << false;
        QTest::newRow("on") << "1" << true;
        // Text that is no number counts as on; among these rows only "0" keeps the window from
        // staying.
        QTest::newRow("not a whole number") << "abc" << true;
    }
    void startUpOption()
    {
        QFETCH(QString, stored);
        QFETCH(bool, stays);
        test::TestEnv env;
        writeFile(env.file("TIPOFDAY1.TXT"), "one\r\n");
        if (!stored.isEmpty())
            storeShowTipsAtStartup(stored);
        // With "0" stored the window unloads itself, so the test goes by name afterwards and keeps
        // no pointer.
        Forms::show("frmTip1");
        test::settle();
        QCOMPARE(Forms::isLoaded("frmTip1"), stays);
        if (stays) {
            QCOMPARE(tipShown("frmTip1"), QStringLiteral("one"));
            QVERIFY(Forms::find("frmTip1")->isVisible());
        }
        // Loading never writes the option.
        QCOMPARE(optionWritten(), !stored.isEmpty());
    }

    void tickingTheOptionStoresIt()
    {
        test::TestEnv env;
        TipWindow* w = showTips("frmTip1");
        // The box is ticked although nothing is stored yet, so the first click turns the option
        // off.
        QVERIFY(w->chkLoadTipsAtStartup->isChecked());
        QTest::mouseClick(w->chkLoadTipsAtStartup, Qt::LeftButton);
        QCOMPARE(readShowTipsAtStartup(), QStringLiteral("0"));
        QTest::mouseClick(w->chkLoadTipsAtStartup, Qt::LeftButton);
        QCOMPARE(readShowTipsAtStartup(), QStringLiteral("1"));
        // The third click leaves "0" stored. Closing with OK must not change that, and the next
        // showing must then end with the window unloaded.
        QTest::mouseClick(w->chkLoadTipsAtStartup, Qt::LeftButton);
        w->cmdOK->click();
        test::settle();
        QCOMPARE(readShowTipsAtStartup(), QStringLiteral("0"));
        Forms::show("frmTip1");
        test::settle();
        QVERIFY(!Forms::isLoaded("frmTip1"));
    }

    // Merely showing frmTip stores "1" over the "0", with no click needed. That is enough for
    // frmTip1 to stay open afterwards.
    void checkoutTipsSwitchStartUpTipsBackOn()
    {
        test::TestEnv env;
        storeShowTipsAtStartup(QStringLiteral("0"));
        showTips("frmTip");
        QCOMPARE(readShowTipsAtStartup(), QStringLiteral("1"));
        Forms::show("frmTip1");
        test::settle();
        QVERIFY(Forms::isLoaded("frmTip1"));
    }

    // Unlike frmTip, frmTip2 must keep a stored "0" through opening, Next and OK.
    void onRequestTipsLeaveTheOptionAlone()
    {
        test::TestEnv env;
        storeShowTipsAtStartup(QStringLiteral("0"));
        TipWindow* w = showTips("frmTip2");
        w->cmdNextTip->click();
        w->cmdOK->click();
        QCOMPARE(readShowTipsAtStartup(), QStringLiteral("0"));
    }

    void enterAndEscClose_data()
    {
        QTest::addColumn<int>("key");
        // Qt has separate codes for the main Enter key and the keypad's, so both need a row.
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void enterAndEscClose()
    {
        QFETCH(int, key);
        test::TestEnv env;
        TipWindow* w = showTips("frmTip2");
        w->cmdOK->setFocus();
        QTest::keyClick(w, Qt::Key(key));
        test::settle();
        QVERIFY(!Forms::isLoaded("frmTip2"));
    }

    void shippedTipFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("checkout") << "frmTip" << "TIPOFDAY.TXT";
        // Uses frmTip2, which reads the same file as the start-up window frmTip1.
        QTest::newRow("start-up") << "frmTip2" << "TIPOFDAY1.TXT";
    }
    void shippedTipFiles()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        test::TestEnv env;
        // The variable must name the source folder. If it is unset, the copy below fails and
        // prints the path tried.
        const QString source = qEnvironmentVariable("VARNHOLT_TEST_SOURCE") + "/resources/program/" + file;
        QVERIFY2(QFile::copy(source, env.file(file)), qPrintable(source));
        TipWindow* w = showTips(name);
        const QStringList tips = w->tipList().tips;
        QVERIFY(tips.size() >= 8);
        QCOMPARE(w->lblTipText->text(), tips.first());
        for (const QString& t : tips) {
            QVERIFY2(!t.trimmed().isEmpty(), qPrintable(t));
            // Every tip fits the tip area.
            w->lblTipText->setText(t);
            // Measures the height the tip needs at the label's present width, so a tip that is too
            // long is reported by its text.
            QVERIFY2(w->lblTipText->heightForWidth(w->lblTipText->width()) <= w->lblTipText->height(), qPrintable(t));
        }
    }

    void mailLabelOpensSupportMail()
    {
        test::TestEnv env;
        TipWindow* w = showTips("frmTip1");
        // The click is recorded by the test's own UI services as a "url" call, where the full
        // address can be checked even if the label shows it cut.
        QTest::mouseClick(w->Label2, Qt::LeftButton);
        const auto urls = env.ui.callsOf(QStringLiteral("url"));
        QCOMPARE(urls.size(), 1);
        QCOMPARE(urls.first().text, QStringLiteral("mailto:support@varnholt.example"));
        QVERIFY(Forms::isLoaded("frmTip1"));
    }
};

// The test class is declared in a .cpp file, so its moc output is included after it.
QTEST_MAIN(TestTips)
#include "tst_tips.moc"
