#include "ui/platform/Pictures.h"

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
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile() || info.size() > kMaxPictureFileBytes)
        return {};
    QImageReader reader(path);
    reader.setAllocationLimit(kAllocationLimitMB);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return QPixmap::fromImage(image);
}

} // namespace vantry
