// The UI services: where their dialogs open, and the short forms for the files
// the program writes (none may replace the working database or a file SQLite
// keeps beside it).
#include "common/forms/Form.h"
#include "common/ui/Ui.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QPrinter>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>

using namespace vh;

namespace {
const QString kRefusal = QStringLiteral("%1 is in use: it is the program's working database. Choose another name.");

void touch(const QString& path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
}

// The real services' dialog that opens next: its parent and whether it stays on
// top; it is closed again at once.
struct SeenDialog {
    QWidget* parent = nullptr;
    bool onTop = false;
    bool seen = false;
    QWindow* transientParent = nullptr; // what the window manager keeps it above
};

void watchNextDialog(SeenDialog& seen)
{
    // Polled, as file and print dialogs run their own event loops.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &seen] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible())
            return;
        seen = {dlg->parentWidget(), bool(dlg->windowFlags() & Qt::WindowStaysOnTopHint), true,
                dlg->windowHandle() ? dlg->windowHandle()->transientParent() : nullptr};
        dlg->reject();
        timer->deleteLater();
    });
    timer->start(10);
}

// A main window with its client area, a top-most tool window and an ordinary
// window, all shown.
struct Desk {
    QWidget main;
    QMdiArea* area = new QMdiArea(&main);
    QWidget topMost;
    QWidget asker;
    Desk()
    {
        Forms::setMdiArea(area);
        topMost.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        for (QWidget* w : {&main, &asker, &topMost}) {
            w->resize(200, 100);
            w->show();
            w->activateWindow();
            QApplication::setActiveWindow(w);
            test::settle();
        }
    }
    ~Desk() { Forms::setMdiArea(nullptr); }
};
} // namespace

class TestUi : public QObject {
    Q_OBJECT
private slots:
    // A message that follows another dialog asks while no window is active.
    void dialogsOpenOverTheWindowThatAsked_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"message", "input", "open", "save", "print", "page setup"})
            QTest::newRow(kind) << kind;
    }
    void dialogsOpenOverTheWindowThatAsked()
    {
        QFETCH(QString, kind);
        test::TestEnv env;
        ui::setServices(nullptr); // the real dialogs
        Desk desk;
        desk.asker.activateWindow();
        QApplication::setActiveWindow(&desk.asker);
        test::settle();
        QApplication::setActiveWindow(nullptr);
        QCOMPARE(QApplication::activeWindow(), nullptr);

        ui::QtServices real;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        const std::map<QString, std::function<void()>> open{
            {"message", [&] { real.messageBox("Not found.", ui::Buttons::Ok, ui::Icon::None, {}, ui::TextAlign::Left); }},
            {"input", [&] { real.inputBox("Name?", {}, {}); }},
            {"open", [&] { real.openFileName("Open", "*.mdb", env.folder()); }},
            {"save", [&] { real.saveFileName("Save", "*.csv", env.folder()); }},
            {"print", [&] { real.printDialog(printer, "Print"); }},
            {"page setup", [&] { real.pageSetup(printer); }},
        };
        SeenDialog seen;
        watchNextDialog(seen);
        open.at(kind)();
        ui::setServices(&env.ui);
        QVERIFY(seen.seen);
        QCOMPARE(seen.parent, &desk.asker);
        QVERIFY(seen.onTop);
        // A top-most window shows: the box is its transient, so a click on it
        // cannot bury the box under a window manager.
        QVERIFY(desk.topMost.windowHandle());
        QCOMPARE(seen.transientParent, desk.topMost.windowHandle());
    }
    void dialogParentChoice()
    {
        test::TestEnv env;
        Desk desk;
        // The active window first.
        QApplication::setActiveWindow(&desk.main);
        QCOMPARE(ui::dialogParent(), &desk.main);
        // Else the window active last, while it is shown.
        QApplication::setActiveWindow(&desk.asker);
        QApplication::setActiveWindow(nullptr);
        QCOMPARE(ui::dialogParent(), &desk.asker);
        desk.asker.hide();
        QCOMPARE(ui::dialogParent(), &desk.main);
        desk.main.hide();
        QCOMPARE(ui::dialogParent(), &desk.topMost);
    }

    void workingDatabaseFiles_data()
    {
        QTest::addColumn<QString>("name"); // inside the program's folder
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("working");
        QTest::newRow("the database") << "Varnholt2.mdb" << true << true;
        QTest::newRow("its journal") << "Varnholt2.mdb-journal" << false << true;
        QTest::newRow("its log") << "Varnholt2.mdb-wal" << false << true;
        QTest::newRow("its shared memory") << "Varnholt2.mdb-shm" << false << true;
        QTest::newRow("a roundabout way") << "sub/../Varnholt2.mdb" << true << true;
        QTest::newRow("a link to it") << "link.csv" << true << true;
        QTest::newRow("another file") << "Varnholt2.csv" << false << false;
        QTest::newRow("a longer name") << "Varnholt2.mdb.bak" << false << false;
        QTest::newRow("the same name elsewhere") << "sub/Varnholt2.mdb" << false << false;
        QTest::newRow("nothing") << "" << false << false;
    }
    void workingDatabaseFiles()
    {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        QFETCH(bool, working);
        test::TestEnv env;
        touch(env.file("Varnholt2.mdb"));
        QVERIFY(QDir(env.folder()).mkpath("sub"));
        QVERIFY(QFile::link(env.file("Varnholt2.mdb"), env.file("link.csv")));
        const QString path = name.isEmpty() ? QString() : env.file(name);
        QCOMPARE(QFileInfo::exists(path), exists);
        QCOMPARE(ui::isWorkingDatabaseFile(path), working);
    }

    void saveDialogRefusesTheWorkingDatabase()
    {
        test::TestEnv env;
        touch(env.file("Varnholt2.mdb"));
        const QString working = env.file("Varnholt2.mdb");
        env.ui.answerText(working);
        QCOMPARE(ui::saveFileName("Export PDF", "PDF files (*.pdf)"), QString());
        QCOMPARE(env.ui.lastMessage().text, kRefusal.arg(QDir::toNativeSeparators(working)));
        QCOMPARE(env.ui.lastMessage().title, QStringLiteral("Export PDF"));
        QCOMPARE(env.ui.lastMessage().icon, ui::Icon::Exclamation);
        // Any other name is handed on as chosen, without a word.
        env.ui.clear();
        env.ui.answerText(env.file("report.pdf"));
        QCOMPARE(ui::saveFileName("Export PDF", "PDF files (*.pdf)"), env.file("report.pdf"));
        QVERIFY(env.ui.messages().isEmpty());
    }

    void printingToTheWorkingDatabaseIsRefused()
    {
        test::TestEnv env;
        touch(env.file("Varnholt2.mdb"));
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(env.file("Varnholt2.mdb"));
        env.ui.answerPrint(true);
        QVERIFY(!ui::printDialog(printer, "Print"));
        QCOMPARE(env.ui.lastMessage().text, kRefusal.arg(QDir::toNativeSeparators(env.file("Varnholt2.mdb"))));
        QVERIFY(printer.outputFileName().isEmpty());
        printer.setOutputFileName(env.file("out.pdf"));
        env.ui.answerPrint(true);
        QVERIFY(ui::printDialog(printer, "Print"));
        QCOMPARE(env.ui.messages().size(), 1);
    }
};

QTEST_MAIN(TestUi)
#include "tst_ui.moc"
