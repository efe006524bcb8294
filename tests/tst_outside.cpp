#include "app/Documents.h"
#include "app/Outside.h"
#include "common/data/Connection.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QFile>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QListView>
#include <QTimer>
#include <QtTest>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vh;
using ui::Answer;

namespace {
// A small SQLite file with n rows in table T.
void makeDatabase(const QString& path, int n)
{
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE T(id INTEGER PRIMARY KEY, name TEXT)", nullptr, nullptr, nullptr);
    for (int i = 0; i < n; ++i)
        sqlite3_exec(db, "INSERT INTO T(name) VALUES('row')", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// A file of 2000 rows of 2000 letters: a copy of it takes several steps.
void makeLargeDatabase(const QString& path)
{
    makeDatabase(path, 0);
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    sqlite3_exec(db, "INSERT INTO T(name) SELECT printf('%.2000c', 'x') FROM "
                     "(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) SELECT i FROM n)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

int rowCount(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return -1;
    }
    sqlite3_stmt* st = nullptr;
    int n = -1;
    if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM T", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

// Files this process writes may grow to the given size and no further while
// it lives, as on a disk that fills up: a write past it fails (the signal
// that would end the process is ignored).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_was);
        rlimit now = m_was;
        now.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &now);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_was);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_was{};
    void (*m_handler)(int) = SIG_DFL;
};

const QString kWarning = QStringLiteral("Rename your backup and place it in a secure folder, but not in the applications folder.\r"
                                        " and not in a folder that already contains a database.");
} // namespace

class TestOutside : public QObject {
    Q_OBJECT
private slots:
    void cancelFirstDialogDoesNothing()
    {
        test::TestEnv env;
        makeDatabase(env.file("Varnholt2.mdb"), 3);
        env.ui.answerText(QString());
        QVERIFY(!app::BackupDatabase());
        QVERIFY(env.ui.messages().isEmpty());
        QCOMPARE(env.ui.callsOf("save").size(), 0);
        QCOMPARE(env.ui.callsOf("open").first().title, QStringLiteral("Open"));
        QCOMPARE(env.ui.callsOf("open").first().text,
                 QDir::toNativeSeparators(env.file("Varnholt2.mdb")) + QStringLiteral("|Varnholt2.mdb"));
    }
    // The real dialog: its type box reads the working database's full path, it
    // lists that file alone, and it offers the name the main window's dialog
    // last returned (a document opened earlier).
    void firstDialogListsTheWorkingDatabaseUnderItsPath()
    {
        test::TestEnv env;
        makeDatabase(env.file("Varnholt2.mdb"), 3);
        QFile other(env.file("notes.txt"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        ui::setServices(nullptr);
        app::commonDialogFileName() = env.file("letter.rtf");
        QStringList listed, selected;
        QString type;
        int ticks = 0;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &poll, [&] {
            auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            auto* view = dlg->findChild<QListView*>(QStringLiteral("listView"));
            listed.clear();
            for (int r = 0; view && r < view->model()->rowCount(view->rootIndex()); ++r)
                listed << view->model()->index(r, 0, view->rootIndex()).data().toString();
            if (!listed.contains(QStringLiteral("Varnholt2.mdb")) && ++ticks < 300)
                return; // the folder is read in the background
            selected = dlg->selectedFiles();
            if (auto* types = dlg->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
                type = types->currentText();
            dlg->reject();
        });
        poll.start(10);
        QVERIFY(!app::BackupDatabase());
        ui::setServices(&env.ui);
        QVERIFY2(listed.contains(QStringLiteral("Varnholt2.mdb")), qPrintable(listed.join(", ")));
        QVERIFY(!listed.contains(QStringLiteral("notes.txt")));
        QCOMPARE(type, QDir::toNativeSeparators(env.file("Varnholt2.mdb")));
        QCOMPARE(selected, QStringList{QFileInfo(env.file("letter.rtf")).absoluteFilePath()});
        app::commonDialogFileName().clear();
    }
    void cancelSaveDialogCopiesNothingEvenTheSecondTime()
    {
        test::TestEnv env;
        makeDatabase(env.file("Varnholt2.mdb"), 3);
        const QString target = env.file("copy.db");
        env.ui.answerText(env.file("anything.txt")).answerText(target);
        QVERIFY(app::BackupDatabase());
        QFile::remove(target);
        env.ui.answerText(env.file("anything.txt")).answerText(QString());
        QVERIFY(!app::BackupDatabase());
        QVERIFY(!QFile::exists(target));
        QCOMPARE(env.ui.messages(), (QStringList{kWarning, kWarning}));
        QCOMPARE(env.ui.callsOf("save").last().title, QStringLiteral("Backup"));
    }
    void copyReplacesExistingFileAndKeepsTheExactName()
    {
        test::TestEnv env;
        makeDatabase(env.file("Varnholt2.mdb"), 4);
        const QString target = env.file("backup-without-extension");
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old contents");
        f.close();
        env.ui.answerText(env.file("x")).answerText(target);
        QVERIFY(app::BackupDatabase());
        QCOMPARE(rowCount(target), 4);
        QVERIFY(!QFile::exists(target + ".part"));
    }
    void backupWhileAnotherConnectionWrites()
    {
        test::TestEnv env;
        const QString working = env.file("Varnholt2.mdb");
        makeDatabase(working, 5);
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(working).constData(), &other), SQLITE_OK);
        // An open read transaction in another connection.
        sqlite3_exec(other, "BEGIN; SELECT COUNT(*) FROM T;", nullptr, nullptr, nullptr);
        const QString target = env.file("copy.db");
        env.ui.answerText(working).answerText(target);
        QVERIFY(app::BackupDatabase());
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        QCOMPARE(rowCount(target), 5);
    }
    void targetIsTheWorkingDatabaseItself()
    {
        test::TestEnv env;
        const QString working = env.file("Varnholt2.mdb");
        makeDatabase(working, 2);
        env.ui.answerText(working).answerText(working);
        QVERIFY(!app::BackupDatabase());
        QCOMPARE(rowCount(working), 2);
        QCOMPARE(env.ui.messages().size(), 1); // the warning only
    }
    void failedCopyIsReported()
    {
        test::TestEnv env;
        makeDatabase(env.file("Varnholt2.mdb"), 1);
        env.ui.answerText(env.file("x")).answerText(env.file("no/such/folder/copy.db"));
        QVERIFY(!app::BackupDatabase());
        QCOMPARE(env.ui.messages().size(), 2);
        QVERIFY(env.ui.lastMessage().text.startsWith("The backup file could not be created"));
    }
    // Names SQLite keeps beside the working database are refused: a backup there
    // would be deleted as a stale journal, or replace the live one.
    // Also through a link to the program's folder: the paths are compared
    // resolved.
    void journalNamesOfTheWorkingDatabaseAreRefused_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("throughLink");
        for (bool link : {false, true}) {
            const char* how = link ? ", folder reached by a link" : "";
            QTest::addRow("journal%s", how) << "-journal" << link;
            QTest::addRow("write-ahead log%s", how) << "-wal" << link;
            QTest::addRow("shared memory%s", how) << "-shm" << link;
        }
    }
    void journalNamesOfTheWorkingDatabaseAreRefused()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, throughLink);
        test::TestEnv env;
        makeDatabase(env.file("Varnholt2.mdb"), 2);
        QTemporaryDir elsewhere;
        const QString folder = throughLink ? elsewhere.filePath("program") : env.folder();
        if (throughLink)
            QVERIFY(QFile::link(env.folder(), folder));
        const QString target = QDir(folder).filePath("Varnholt2.mdb" + suffix);
        env.ui.answerText(env.file("x")).answerText(target);
        QVERIFY(!app::BackupDatabase());
        QVERIFY(!QFile::exists(target));
        QCOMPARE(env.ui.messages().size(), 2);
        QVERIFY2(env.ui.lastMessage().text.contains("is in use"), qPrintable(env.ui.lastMessage().text));
        QCOMPARE(rowCount(env.file("Varnholt2.mdb")), 2);
    }
    // A backup may be read by whoever may read the working database: it takes
    // the database's mode.
    void backupTakesTheDatabasesMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("0644") << 0644;
        QTest::newRow("0640") << 0640;
        QTest::newRow("0600") << 0600;
    }
    void backupTakesTheDatabasesMode()
    {
        QFETCH(int, mode);
        test::TestEnv env;
        const QString working = env.file("Varnholt2.mdb");
        makeDatabase(working, 2);
        namespace fs = std::filesystem;
        fs::permissions(fs::path(working.toStdString()), fs::perms(mode), fs::perm_options::replace);
        const QString target = env.file("copy.db");
        env.ui.answerText(env.file("x")).answerText(target);
        QVERIFY(app::BackupDatabase());
        QCOMPARE(rowCount(target), 2);
        QCOMPARE(int(fs::status(fs::path(target.toStdString())).permissions() & fs::perms::mask), mode);
    }
    // The copy is made under a name of its own: a file that happens to be called
    // like the target plus ".part" is not touched.
    void anUnrelatedPartFileIsLeftAlone()
    {
        test::TestEnv env;
        makeDatabase(env.file("Varnholt2.mdb"), 3);
        const QString target = env.file("copy.db");
        makeDatabase(target, 1);
        QFile mine(target + ".part");
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write("someone's notes");
        mine.close();
        env.ui.answerText(env.file("x")).answerText(target);
        QVERIFY(app::BackupDatabase());
        QCOMPARE(rowCount(target), 3);
        QVERIFY(mine.open(QIODevice::ReadOnly));
        QCOMPARE(mine.readAll(), QByteArray("someone's notes"));
        QCOMPARE(QDir(env.folder()).entryList({"*.part"}, QDir::Files), QStringList{"copy.db.part"});
    }
    // A copy whose program was killed half-way leaves its part and the part's
    // journal beside the target; the next copy to that target removes them
    // before it starts. Only the parts the program names itself, for that
    // target, and none a copy is still writing: every other file stays.
    void partsOfACopyKilledHalfWayAreRemovedByTheNext()
    {
        test::TestEnv env;
        const QString working = env.file("Varnholt2.mdb");
        makeLargeDatabase(working);
        const QString target = env.file("copy.db");
        // Another program copies and is killed half-way: its files may grow
        // to half the database, and a write past that ends it.
        const rlim_t half = rlim_t(QFileInfo(working).size() / 2);
        const pid_t child = ::fork();
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = half;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            app::copyDatabase(working, target, nullptr);
            ::_exit(0);
        }
        QVERIFY(child > 0);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGXFSZ);
        const QDir folder(env.folder());
        const QStringList left = folder.entryList({"copy.db.*"}, QDir::Files);
        QCOMPARE(left.size(), 2);
        QVERIFY2(left[0].endsWith(".part") && left[1] == left[0] + "-journal", qPrintable(left.join(", ")));

        // Files that are not stale parts of this target.
        const QStringList others{"copy.db.part", "copy.db.abc.part", "copy.db.abcdefg.part", "other.db.AbCdEf.part",
                                 "copy.db.AbCdEf.part.txt", "xcopy.db.AbCdEf.part"};
        for (const QString& name : others) {
            QFile f(folder.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("someone's file");
        }
        // A part another copy is writing right now.
        const QString live = folder.filePath("copy.db.LiveOn.part");
        sqlite3* writing = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(live).constData(), &writing), SQLITE_OK);
        QCOMPARE(sqlite3_exec(writing, "BEGIN IMMEDIATE; CREATE TABLE T(id);", nullptr, nullptr, nullptr), SQLITE_OK);

        QStringList kept = folder.entryList(QDir::Files);
        for (const QString& stale : left)
            kept.removeOne(stale);
        kept << "copy.db";
        kept.sort();

        env.ui.answerText(env.file("x")).answerText(target);
        QVERIFY(app::BackupDatabase());
        QCOMPARE(rowCount(target), 2000);
        QStringList now = folder.entryList(QDir::Files);
        now.sort();
        QCOMPARE(now, kept);
        sqlite3_exec(writing, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(writing);
    }
    // Behind a write lock held longer than a save would wait, the copy gives up,
    // says so and copies nothing. While it waits no window of its own shows:
    // the copy runs to its end before the program answers again.
    void busySourceIsReportedAfterTheBusyWait()
    {
        test::TestEnv env;
        const QString working = env.file("Varnholt2.mdb");
        makeDatabase(working, 3);
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(working).constData(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        // The other program lets go well after a save would have given up.
        std::thread later([other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(data::kBusyTimeoutMs + 3000));
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        });
        const QString target = env.file("copy.db");
        env.ui.answerText(working).answerText(target);
        QStringList shown;
        QTimer watch;
        watch.setInterval(50);
        QObject::connect(&watch, &QTimer::timeout, [&shown] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    shown << QString::fromLatin1(w->metaObject()->className());
        });
        watch.start();
        const bool copied = app::BackupDatabase();
        watch.stop();
        later.join();
        sqlite3_close(other);
        QVERIFY2(shown.isEmpty(), qPrintable(shown.join(", ")));
        QVERIFY(!copied);
        QVERIFY(!QFile::exists(target));
        QCOMPARE(env.ui.messages().size(), 2);
        QVERIFY2(env.ui.lastMessage().text.contains("busy"), qPrintable(env.ui.lastMessage().text));
        QVERIFY(QDir(env.folder()).entryList({"*.part*"}, QDir::Files).isEmpty());
    }
    // Another program that writes all the while does not keep the copy from
    // finishing: it waits for the copy, which is never started over, and the copy
    // is a sound file holding the rows as they were when it began.
    void copyFinishesWhileAnotherProgramWritesInALoop()
    {
        test::TestEnv env;
        const QString working = env.file("Varnholt2.mdb");
        makeLargeDatabase(working);
        std::atomic<bool> copying{true};
        std::atomic<int> written{0};
        std::thread writer([&] {
            sqlite3* other = nullptr;
            sqlite3_open(QFile::encodeName(working).constData(), &other);
            sqlite3_busy_timeout(other, 10000);
            while (copying) {
                if (sqlite3_exec(other, "UPDATE T SET name = name || 'y' WHERE id = 1", nullptr, nullptr, nullptr) ==
                    SQLITE_OK)
                    ++written;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            sqlite3_close(other);
        });
        while (written < 3)
            std::this_thread::yield();
        QString reason;
        const bool copied = app::copyDatabase(working, env.file("copy.db"), &reason);
        copying = false;
        writer.join();
        QVERIFY2(copied, qPrintable(reason));
        QCOMPARE(rowCount(env.file("copy.db")), 2000);
        sqlite3* copy = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(env.file("copy.db")).constData(), &copy, SQLITE_OPEN_READONLY,
                                 nullptr),
                 SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        QCOMPARE(sqlite3_prepare_v2(copy, "PRAGMA integrity_check", -1, &st, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_step(st), SQLITE_ROW);
        QCOMPARE(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))), QStringLiteral("ok"));
        sqlite3_finalize(st);
        sqlite3_close(copy);
        QVERIFY(QDir(env.folder()).entryList({"*.part*"}, QDir::Files).isEmpty());
    }
    // A copy whose writing fails half-way (the disk full) is no backup: it
    // says so, leaves the target as it was and neither the part nor its
    // journal beside it.
    void aCopyThatFailsHalfWayLeavesNothingBehind_data()
    {
        QTest::addColumn<bool>("earlierBackup");
        QTest::newRow("no backup there yet") << false;
        QTest::newRow("over an earlier backup") << true;
    }
    void aCopyThatFailsHalfWayLeavesNothingBehind()
    {
        QFETCH(bool, earlierBackup);
        test::TestEnv env;
        const QString working = env.file("Varnholt2.mdb");
        makeLargeDatabase(working);
        const QString target = env.file("copy.db");
        if (earlierBackup)
            makeDatabase(target, 1);
        env.ui.answerText(env.file("x")).answerText(target);
        bool copied = true;
        {
            const FileSizeLimit disk(rlim_t(QFileInfo(working).size() / 2));
            copied = app::BackupDatabase();
        }
        QVERIFY(!copied);
        QCOMPARE(env.ui.messages().size(), 2);
        QVERIFY2(env.ui.lastMessage().text.startsWith("The backup could not be written: "),
                 qPrintable(env.ui.lastMessage().text));
        QCOMPARE(rowCount(target), earlierBackup ? 1 : -1);
        const QStringList left = QDir(env.folder()).entryList({"copy.db*"}, QDir::Files | QDir::Hidden);
        QCOMPARE(left.join(", "), earlierBackup ? QStringLiteral("copy.db") : QString());
        QCOMPARE(rowCount(working), 2000);
    }
    void launchesHandOverExactUrls()
    {
        test::TestEnv env;
        QFile ini(env.file("Installation.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("WebSiteAddress=https://shop.example/\nSupportMailAddress=help@shop.example\n");
        ini.close();
        app::NewMail();
        app::SupportMail();
        app::OpenWebSite();
        const auto urls = env.ui.callsOf("url");
        QCOMPARE(urls.size(), 3);
        QCOMPARE(urls[0].text, QStringLiteral("mailto:"));
        QCOMPARE(urls[1].text, QStringLiteral("mailto:help@shop.example"));
        QCOMPARE(urls[2].text, QStringLiteral("https://shop.example/"));
    }
};

QTEST_MAIN(TestOutside)
#include "tst_outside.moc"
