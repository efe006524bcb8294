#include "employees/parts/EmployeePhoto.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace vh::employees {

namespace {

bool fail(QString* error, const QString& text, const QString& path)
{
    if (error)
        *error = text.arg(path);
    return false;
}

} // namespace

bool readPhoto(const QString& path, QImage* image, QString* error)
{
    if (error)
        error->clear();
    if (path.trimmed().isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.exists())
        return fail(error, QStringLiteral("The photo file \"%1\" was not found."), path);
    // isFile follows links and is false for folders, devices and pipes.
    if (!info.isFile() || !info.isReadable())
        return fail(error, QStringLiteral("The photo file \"%1\" cannot be read."), path);
    if (info.size() > kMaxPhotoFileBytes)
        return fail(error, QStringLiteral("The photo file \"%1\" is too large to show."), path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("The photo file \"%1\" cannot be read."), path);
    QImageReader reader(&file);
    // The header's size is checked before any pixel is read; the allocation
    // limit (in megabytes) stops a picture whose header lies about its size.
    reader.setAllocationLimit(int(kMaxPhotoPixels * 4 / (1024 * 1024)) + 1);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxPhotoPixels)
        return fail(error, QStringLiteral("The photo file \"%1\" is too large to show."), path);
    QImage read;
    if (!reader.read(&read) || read.isNull())
        return fail(error, QStringLiteral("The file \"%1\" is not a picture."), path);
    *image = std::move(read);
    return true;
}

} // namespace vh::employees
