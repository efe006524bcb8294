#include "app/Outside.h"
#include "app/Documents.h"

#include "common/data/BusyTimeout.h"
#include "common/data/Connection.h"
#include "common/data/ProgramFolder.h"
#include "common/ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QUrl>

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

namespace vh::app {
namespace {
const char* const kDatabaseName = "Varnholt2.mdb";

// The backup's own save dialog offers the name it last returned, for the
// rest of the run.
QString& lastBackup()
{
    static QString name;
    return name;
}

QString sqliteMessage(sqlite3* db, int rc)
{
    if (db)
        return QString::fromUtf8(sqlite3_errmsg(db));
    return QString::fromUtf8(sqlite3_errstr(rc));
}
} // namespace

namespace {
// The name a copy is made under beside its target until it is renamed over it.
const QString kPartPattern = QStringLiteral(".XXXXXX.part");

// Whether a copy still being made (in this program or another) writes to the
// part: the copy holds the part's write lock from its first page to its last.
bool beingWritten(const QString& part)
{
    sqlite3* db = nullptr;
    bool busy = false;
    if (sqlite3_open_v2(QFile::encodeName(part).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) & 0xff;
        busy = rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
        if (rc == SQLITE_OK)
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    return busy;
}

// Removes what copies to target left behind when they were stopped half-way
// (the program killed, the machine off): the parts named as copyDatabase names
// them, the target's name, a dot, six letters and ".part", and their journals.
// Nothing else is touched, nor a part a copy is still writing.
void removeStaleParts(const QFileInfo& target)
{
    const QRegularExpression own(QStringLiteral("^%1\\.[A-Za-z0-9]{6}\\.part(-journal)?$")
                                     .arg(QRegularExpression::escape(target.fileName())));
    const QDir folder = target.absoluteDir();
    for (const QFileInfo& f : folder.entryInfoList({QStringLiteral("*.part"), QStringLiteral("*.part-journal")},
                                                  QDir::Files | QDir::Hidden | QDir::System)) {
        const auto named = own.match(f.fileName());
        if (!named.hasMatch() || f.isSymLink())
            continue;
        QString part = f.absoluteFilePath();
        part.chop(named.capturedLength(1));
        if (QFileInfo::exists(part) && beingWritten(part))
            continue;
        QFile::remove(part);
        QFile::remove(part + QStringLiteral("-journal"));
    }
}

const QString kBusy = QStringLiteral("The database is busy in another window or program, so nothing was copied. "
                                     "Try again in a moment.");

// Copies every page of from into to in one step, under one read transaction on
// from: a program that writes meanwhile waits for the copy to end. The source
// may be busy for as long as a save may wait for it (SQLite's busy timeout);
// after that nothing is copied. Returns why it failed, or nothing.
QString runBackup(sqlite3* from, sqlite3* to)
{
    sqlite3_busy_timeout(from, data::busyTimeoutMs());
    sqlite3_exec(from, "BEGIN", nullptr, nullptr, nullptr);
    // The first read takes the shared lock the transaction keeps.
    int rc = sqlite3_exec(from, "SELECT 1 FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr) & 0xff;
    if (rc != SQLITE_OK) {
        const QString why = rc == SQLITE_BUSY || rc == SQLITE_LOCKED
            ? kBusy
            : QStringLiteral("The working database could not be read: %1").arg(sqliteMessage(from, rc));
        sqlite3_exec(from, "ROLLBACK", nullptr, nullptr, nullptr);
        return why;
    }
    sqlite3_backup* b = sqlite3_backup_init(to, "main", from, "main");
    if (!b) {
        sqlite3_exec(from, "ROLLBACK", nullptr, nullptr, nullptr);
        return QStringLiteral("The backup could not be started: %1").arg(sqliteMessage(to, SQLITE_ERROR));
    }
    rc = sqlite3_backup_step(b, -1);
    // Unfinished, the copy's own write to the part is rolled back.
    sqlite3_backup_finish(b);
    sqlite3_exec(from, "ROLLBACK", nullptr, nullptr, nullptr);
    if (rc == SQLITE_DONE)
        return QString();
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        return kBusy;
    return QStringLiteral("The backup could not be written: %1").arg(sqliteMessage(to, rc));
}
} // namespace

bool copyDatabase(const QString& source, const QString& target, QString* reason)
{
    QString why;
    // The copy is made under a new name of its own beside the target (created here,
    // so it cannot be anyone else's file), then renamed over the target.
    const QFileInfo targetInfo(target);
    removeStaleParts(targetInfo);
    QTemporaryFile temp(targetInfo.absoluteFilePath() + kPartPattern);
    const bool made = temp.open();
    if (!made)
        why = QStringLiteral("The backup file could not be created in %1: %2")
                  .arg(QDir::toNativeSeparators(targetInfo.absolutePath()), temp.errorString());
    temp.close();
    sqlite3* from = nullptr;
    sqlite3* to = nullptr;
    if (why.isEmpty()) {
        int rc = sqlite3_open_v2(QFile::encodeName(source).constData(), &from, SQLITE_OPEN_READONLY, nullptr);
        if (rc != SQLITE_OK)
            why = QStringLiteral("The working database could not be read: %1").arg(sqliteMessage(from, rc));
        else if ((rc = sqlite3_open_v2(QFile::encodeName(temp.fileName()).constData(), &to, SQLITE_OPEN_READWRITE, nullptr))
                 != SQLITE_OK)
            why = QStringLiteral("The backup file could not be created: %1").arg(sqliteMessage(to, rc));
        else
            why = runBackup(from, to);
    }
    sqlite3_close(to);
    sqlite3_close(from);
    if (why.isEmpty()) {
        // The copy may be read by whoever may read the database: its mode, not
        // the private one a new temporary file gets.
        std::error_code failed;
        const auto mode = std::filesystem::status(std::filesystem::path(source.toStdU16String()), failed).permissions();
        if (!failed)
            std::filesystem::permissions(std::filesystem::path(temp.fileName().toStdU16String()), mode,
                                         std::filesystem::perm_options::replace, failed);
        if (failed)
            why = QStringLiteral("The backup's permissions could not be set: %1.").arg(QString::fromStdString(failed.message()));
    }
    if (why.isEmpty()) {
        // One rename replaces an existing file: the target is always either the old
        // file or the whole new copy.
        std::error_code failed;
        std::filesystem::rename(std::filesystem::path(temp.fileName().toStdU16String()),
                                std::filesystem::path(targetInfo.absoluteFilePath().toStdU16String()), failed);
        if (failed)
            why = QStringLiteral("The backup could not be moved to %1: %2.")
                      .arg(QDir::toNativeSeparators(target), QString::fromStdString(failed.message()));
        else
            temp.setAutoRemove(false);
    }
    if (!why.isEmpty()) {
        // A copy that failed half-way (a full disk) may leave its journal
        // beside the part; neither stays.
        if (made) {
            const QString journal = temp.fileName() + QStringLiteral("-journal");
            temp.remove();
            QFile::remove(journal);
        }
        if (reason)
            *reason = why;
        return false;
    }
    return true;
}

bool BackupDatabase()
{
    const QString working = programFile(QString::fromLatin1(kDatabaseName));
    // The first dialog, the main window's shared one, only confirms the
    // intent; its choice is not used. Its type box shows the working
    // database's full path, and it lists that file.
    const QString opened = ui::services().openFileName(
        QStringLiteral("Open"), QDir::toNativeSeparators(working) + QLatin1Char('|') + QFileInfo(working).fileName(),
        commonDialogFileName());
    if (opened.isEmpty())
        return false;
    commonDialogFileName() = opened;

    ui::msgBox(QStringLiteral("Rename your backup and place it in a secure folder, but not in the applications folder.") +
               QLatin1Char('\r') + QStringLiteral(" and not in a folder that already contains a database."));

    const QString target = ui::services().saveFileName(QStringLiteral("Backup"),
                                                       QStringLiteral("Microsoft Access Database (Varnholt2.mdb)"),
                                                       lastBackup());
    if (target.isEmpty())
        return false;
    lastBackup() = target;
    if (resolvedPath(target) == resolvedPath(working))
        return false;
    // SQLite deletes a file by the name of the working database's journal as a stale
    // one; while a window writes, the live journal would be replaced.
    if (ui::isWorkingDatabaseFile(target)) {
        ui::refuseWorkingDatabase(target, QStringLiteral("Backup"));
        return false;
    }

    // The copy runs to its end before the window answers again; a source busy
    // for longer than a save would wait copies nothing, and says so.
    QString reason;
    const bool copied = copyDatabase(working, target, &reason);
    if (!copied)
        ui::msgBox(reason, ui::Buttons::Ok, ui::Icon::Exclamation);
    return copied;
}

void OpenWebSite() { ui::services().openUrl(QUrl(InstallationSettings::read().webSiteAddress)); }

void NewMail() { ui::services().openUrl(QUrl(QStringLiteral("mailto:"))); }

void SupportMail()
{
    ui::services().openUrl(QUrl(QStringLiteral("mailto:") + InstallationSettings::read().supportMailAddress));
}

} // namespace vh::app
