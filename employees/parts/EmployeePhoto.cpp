#include "employees/parts/EmployeePhoto.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace vh::employees {

bool readPhoto(const QString& path, QImage* image)
{
    if (path.trimmed().isEmpty())
        return false;
    const QFileInfo info(path);
    // isFile follows links and is false for folders, devices and pipes.
    if (!info.isFile() || !info.isReadable() || info.size() > kMaxPhotoFileBytes)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QImageReader reader(&file);
    // The header's size is checked before any pixel is read; the allocation
    // limit (in megabytes) stops a picture whose header lies about its size.
    reader.setAllocationLimit(int(kMaxPhotoPixels * 4 / (1024 * 1024)) + 1);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxPhotoPixels)
        return false;
    QImage read;
    if (!reader.read(&read) || read.isNull())
        return false;
    *image = std::move(read);
    return true;
}

} // namespace vh::employees
