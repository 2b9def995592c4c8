/*
 * Reads picture files into pixmaps, either on demand or from a read started earlier on another
 * thread. A read ahead is kept by path with a stamp of the file taken as it starts. A load takes
 * that entry out, waits for its image and compares the stamp with a new one; a difference means a
 * second read on the calling thread. The map has no lock, so both entry points belong on one
 * thread.
 */
#include "ui/platform/Pictures.h"

#include "core/files/FileIo.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <future>
#include <map>

namespace vantry {

namespace {
constexpr qint64 kMaxPictureFileBytes = 64ll * 1024 * 1024;
constexpr int kAllocationLimitMB = 256;

QImage readImage(const QString &path)
{
    if (path.isEmpty())
        return {};
    // A missing file has size 0 and passes this test; the open below has to refuse it.
    if (QFileInfo(path).size() > kMaxPictureFileBytes)
        return {};
    QFile file;
    if (!openRegularFile(file, path, OpenFor::Read))
        return {};
    QImageReader reader(&file);
    reader.setAllocationLimit(kAllocationLimitMB);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

// What tells a file changed between a read ahead and its use.
struct FileStamp
{
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    QDateTime changed;
    bool operator==(const FileStamp &) const = default;
};

FileStamp stampOf(const QString &path)
{
    const QFileInfo info(path);
    // Two stamps of a missing file compare equal, as both are the default one.
    if (!info.exists())
        return {};
    return { true, info.size(), info.lastModified(), info.fileTime(QFileDevice::FileMetadataChangeTime) };
}

struct ReadAhead
{
    FileStamp stamp;
    std::future<QImage> image;
};

// Reads ahead not used yet, by path; only the thread that starts the program uses it.
std::map<QString, ReadAhead> &readsAhead()
{
    static std::map<QString, ReadAhead> reads;
    return reads;
}
} // namespace

void readPictureAhead(const QString &path)
{
    if (path.isEmpty() || readsAhead().count(path))
        return;
    // Braces evaluate left to right, so the stamp precedes the thread's start and a change made
    // during the read shows as a difference.
    readsAhead().emplace(path, ReadAhead { stampOf(path), std::async(std::launch::async, readImage, path) });
}

QPixmap loadPicture(const QString &path)
{
    QImage image;
    auto &reads = readsAhead();
    if (const auto ahead = reads.find(path); ahead != reads.end()) {
        ReadAhead read = std::move(ahead->second);
        reads.erase(ahead);
        // Waits here if the thread is still reading.
        image = read.image.get();
        if (!(read.stamp == stampOf(path)))
            image = readImage(path);
    } else {
        image = readImage(path);
    }
    if (image.isNull())
        return {};
    return QPixmap::fromImage(image);
}

} // namespace vantry
