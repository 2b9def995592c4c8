// Things that stand where a file of the program should be and are no regular file: a folder, a
// named pipe (nobody reading or writing its other end), a device, a path under
// a regular file. None of them can be written by root either, and opening a pipe must never block.
// The device is a node of its own in the test's folder (the null device's numbers), so a writer
// that wrongly replaced it would replace only that node; without the right to make one (not root)
// it is a link to /dev/null, which such a user cannot replace either.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTest>

#include <initializer_list>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace vantry::test {

// Puts the kind ("folder", "fifo", "device", "under") at path and returns the path to use: for
// "under" a path inside path, which is then a regular file. Empty when it could not be made.
inline QString putNoFile(const QString &path, const QString &kind)
{
    const QByteArray native = QFile::encodeName(path);
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path) ? path : QString();
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(native.constData(), 0600) == 0 ? path : QString();
    if (kind == QLatin1String("device")) {
        if (::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
            return path;
        return ::symlink("/dev/null", native.constData()) == 0 ? path : QString();
    }
    if (kind == QLatin1String("under")) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write("a file\r\n") != 8)
            return QString();
        return path + QStringLiteral("/inside");
    }
    return QString();
}

// A test's rows, one per kind, in a column "kind".
inline void addNoFileRows(std::initializer_list<const char *> kinds)
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : kinds)
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// After a refused write: what stood at path stands there still, and nothing was made under a file.
inline bool leftAsItWas(const QString &path, const QString &kind)
{
    const QFileInfo after(path);
    if (kind == QLatin1String("under"))
        return !after.exists();
    return after.exists() && !after.isFile();
}

} // namespace vantry::test
