#include "ui/platform/Pictures.h"

#include "core/files/FileIo.h"

#include <QFileInfo>
#include <QImageReader>

namespace vantry {

namespace {
constexpr qint64 kMaxPictureFileBytes = 64ll * 1024 * 1024;
constexpr int kAllocationLimitMB = 256;
} // namespace

QPixmap loadPicture(const QString &path)
{
    if (path.isEmpty())
        return {};
    if (QFileInfo(path).size() > kMaxPictureFileBytes)
        return {};
    QFile file;
    if (!openRegularFile(file, path, OpenFor::Read))
        return {};
    QImageReader reader(&file);
    reader.setAllocationLimit(kAllocationLimitMB);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return QPixmap::fromImage(image);
}

} // namespace vantry
