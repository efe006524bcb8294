// The UI services' short forms for the files the program writes: none may
// replace the working database or a file SQLite keeps beside it.
#include "common/ui/Ui.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QtTest>

using namespace vh;

namespace {
const QString kRefusal = QStringLiteral("%1 is in use: it is the program's working database. Choose another name.");

void touch(const QString& path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
}
} // namespace

class TestUi : public QObject {
    Q_OBJECT
private slots:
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
