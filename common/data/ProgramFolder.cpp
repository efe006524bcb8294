/*
 * Gives the program's folder, paths inside it, and a resolved form of a file path.
 */
#include "common/data/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vh {
namespace {
QString& overrideFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString programFolder()
{
    // An empty override means none, so setting an empty folder brings back the executable's own.
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder) { overrideFolder() = folder; }

QString programFile(const QString& name) { return QDir(programFolder()).filePath(name); }

QString resolvedPath(const QString& path)
{
    const QFileInfo file(path);
    if (file.exists())
        return file.canonicalFilePath();
    // Not there (or a link to nothing): the name in its folder as resolved.
    const QString folder = file.absoluteDir().canonicalPath();
    // Without an existing folder there are no links to resolve, so the absolute path is only
    // tidied as text.
    if (folder.isEmpty())
        return QDir::cleanPath(file.absoluteFilePath());
    return QDir(folder).filePath(file.fileName());
}

} // namespace vh
