#pragma once
#include <QImage>
#include <QString>

namespace vh::employees {

// Reads an employee's photo file (JPEG or bitmap, named by its full path).
// Only an existing regular file is read: a folder, device or pipe, a missing
// or unreadable file, a file that is not a picture and a picture too large to
// hold in memory give false and leave *image as it was; *error, when given,
// then says why (an empty path names no file and gives an empty *error). The
// file is only read, never written, moved or deleted.
bool readPhoto(const QString& path, QImage* image, QString* error = nullptr);

// The limits of readPhoto: the file's size in bytes and the picture's pixels.
inline constexpr qint64 kMaxPhotoFileBytes = 64LL * 1024 * 1024;
inline constexpr qint64 kMaxPhotoPixels = 40LL * 1000 * 1000;

} // namespace vh::employees
