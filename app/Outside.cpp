#include "app/Outside.h"

#include "common/forms/ProgramFolder.h"
#include "common/ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include <sqlite3.h>

namespace vh::app {
namespace {
const char* const kDatabaseName = "Varnholt2.mdb";

// The dialogs offer the name they last returned, for the rest of the run.
QString& lastOpened()
{
    static QString name;
    return name;
}
QString& lastBackup()
{
    static QString name;
    return name;
}

bool samePath(const QString& a, const QString& b)
{
    QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}

QString sqliteMessage(sqlite3* db, int rc)
{
    if (db)
        return QString::fromUtf8(sqlite3_errmsg(db));
    return QString::fromUtf8(sqlite3_errstr(rc));
}
} // namespace

bool copyDatabase(const QString& source, const QString& target, QString* reason)
{
    const QString temp = target + QStringLiteral(".part");
    QFile::remove(temp);
    sqlite3* from = nullptr;
    sqlite3* to = nullptr;
    QString why;
    int rc = sqlite3_open_v2(QFile::encodeName(source).constData(), &from, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) {
        why = QStringLiteral("The working database could not be read: %1").arg(sqliteMessage(from, rc));
    } else {
        sqlite3_busy_timeout(from, 5000);
        rc = sqlite3_open_v2(QFile::encodeName(temp).constData(), &to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            why = QStringLiteral("The backup file could not be created: %1").arg(sqliteMessage(to, rc));
        } else {
            sqlite3_backup* b = sqlite3_backup_init(to, "main", from, "main");
            if (!b) {
                why = QStringLiteral("The backup could not be started: %1").arg(sqliteMessage(to, SQLITE_ERROR));
            } else {
                do {
                    rc = sqlite3_backup_step(b, -1);
                    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
                        sqlite3_sleep(50);
                } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
                sqlite3_backup_finish(b);
                if (rc != SQLITE_DONE)
                    why = QStringLiteral("The backup could not be written: %1").arg(sqliteMessage(to, rc));
            }
        }
    }
    sqlite3_close(to);
    sqlite3_close(from);
    if (why.isEmpty()) {
        // Replace an existing file at the target with the finished copy.
        if (QFile::exists(target) && !QFile::remove(target))
            why = QStringLiteral("The file %1 could not be replaced.").arg(QDir::toNativeSeparators(target));
        else if (!QFile::rename(temp, target))
            why = QStringLiteral("The backup could not be moved to %1.").arg(QDir::toNativeSeparators(target));
    }
    if (!why.isEmpty()) {
        QFile::remove(temp);
        if (reason)
            *reason = why;
        return false;
    }
    return true;
}

bool BackupDatabase()
{
    const QString working = programFile(QString::fromLatin1(kDatabaseName));
    // The first dialog only confirms the intent; its choice is not used. It
    // lists the working database (a name filter matches bare file names) and
    // starts on it.
    const QString opened = ui::services().openFileName(
        QStringLiteral("Open"), QFileInfo(working).fileName(), lastOpened().isEmpty() ? working : lastOpened());
    if (opened.isEmpty())
        return false;
    lastOpened() = opened;

    ui::msgBox(QStringLiteral("Rename your backup and place it in a secure folder, but not in the applications folder.") +
               QLatin1Char('\r') + QStringLiteral(" and not in a folder that already contains a database."));

    const QString target = ui::services().saveFileName(QStringLiteral("Backup"),
                                                       QStringLiteral("Microsoft Access Database (Varnholt2.mdb)"),
                                                       lastBackup());
    if (target.isEmpty())
        return false;
    lastBackup() = target;
    if (samePath(target, working))
        return false;

    QString reason;
    if (!copyDatabase(working, target, &reason)) {
        ui::msgBox(reason, ui::Buttons::Ok, ui::Icon::Exclamation);
        return false;
    }
    return true;
}

void OpenWebSite() { ui::services().openUrl(QUrl(InstallationSettings::read().webSiteAddress)); }

void NewMail() { ui::services().openUrl(QUrl(QStringLiteral("mailto:"))); }

void SupportMail()
{
    ui::services().openUrl(QUrl(QStringLiteral("mailto:") + InstallationSettings::read().supportMailAddress));
}

} // namespace vh::app
