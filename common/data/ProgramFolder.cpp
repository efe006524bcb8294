#include "common/data/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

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
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder) { overrideFolder() = folder; }

QString programFile(const QString& name) { return QDir(programFolder()).filePath(name); }

} // namespace vh
