#include "core/files/FileIo.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantry {

namespace {

// True when the data written to fd is on the disk, or the file system has no way to say so.
bool syncedToDisk(int fd)
{
    if (::fsync(fd) == 0)
        return true;
    return errno == EINVAL || errno == ENOTSUP;
}

} // namespace

bool isRegularFileOrFree(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // exists() follows a link: a link to nothing is a path where nothing stands yet.
    return info.isFile() || !info.exists();
}

bool openRegularFile(QFile &file, const QString &path, OpenFor how)
{
    if (path.isEmpty())
        return false;
    const bool reading = how == OpenFor::Read;
    if (reading ? !QFileInfo(path).isFile() : !isRegularFileOrFree(path))
        return false;
    const QByteArray native = QFile::encodeName(path);
    // O_NONBLOCK keeps the open from waiting for a pipe's other end, and O_NOCTTY keeps a terminal
    // device from becoming the controlling terminal.
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    flags |= reading ? O_RDONLY : (O_WRONLY | O_CREAT | O_APPEND);
    const int fd = ::open(native.constData(), flags, 0666);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // Waiting had to be avoided only during the open, so the handle goes back to ordinary blocking
    // mode before QFile uses it.
    const int status = ::fcntl(fd, F_GETFL);
    if (status >= 0)
        ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    const QIODevice::OpenMode mode = reading ? QIODevice::ReadOnly : (QIODevice::WriteOnly | QIODevice::Append);
    // Once this open succeeds, file owns fd and closes it; until then the descriptor is ours, so
    // each failure path closes it by hand.
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

std::optional<QByteArray> readFileBytes(const QString &path, qint64 maxSize)
{
    if (path.isEmpty())
        return std::nullopt;
    // A missing file reports size 0 and passes this test; openRegularFile then refuses it.
    if (QFileInfo(path).size() > maxSize)
        return std::nullopt;
    QFile file;
    if (!openRegularFile(file, path, OpenFor::Read))
        return std::nullopt;
    // Read at most one byte past the cap, so a file that grew after the size test is still refused.
    QByteArray bytes = file.read(maxSize + 1);
    if (bytes.size() > maxSize || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool writeFileSafely(const QString &path, const QByteArray &bytes)
{
    // The new file is renamed over the old one and the old one is never opened, but a pipe or a
    // device in its place is no file of ours to replace.
    if (!isRegularFileOrFree(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The last bytes wait in the file's buffer, and the commit renames the temporary file over the
    // old one even when writing them out fails (a full disk): they are written out and synced here,
    // and any failure ends the write. The temporary file goes with `file`.
    if (file.write(bytes) != bytes.size() || !file.flush() || !syncedToDisk(file.handle())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool appendFileWhole(const QString &path, const QByteArray &bytes)
{
    QFile file;
    if (!openRegularFile(file, path, OpenFor::Append))
        return false;
    // Written past the file's buffer, so that a short write is seen at once and on its own bytes.
    const int fd = file.handle();
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += n;
    }
    if (written == bytes.size())
        return true;
    if (written > 0) {
        // The file ends where this write ended; it is cut back to where the write began.
        const off_t end = ::lseek(fd, 0, SEEK_CUR);
        if (end >= written)
            (void)::ftruncate(fd, end - off_t(written));
    }
    return false;
}

} // namespace vantry
