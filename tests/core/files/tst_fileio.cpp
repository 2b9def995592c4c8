// The one rule for every file the program opens: only regular files are read, and only a regular
// file or a free path is written or appended to. A folder, a named pipe, a device or a path under a
// regular file is refused at once by every reader and writer, as a file that cannot be read or
// written; nothing blocks and nothing is left behind.
#include <QTest>

#include "core/combat/PathFile.h"
#include "core/combat/WeaponTables.h"
#include "core/files/ChrSheet.h"
#include "core/files/FileIo.h"
#include "core/files/TextExport.h"
#include "core/files/VtmImport.h"
#include "core/monitor/RollHistReader.h"
#include "core/monitor/RollLog.h"
#include "core/roller/RollHistory.h"
#include "support/FileSizeLimit.h"
#include "support/NoFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>

using namespace vantry;
using namespace vantry::test;

namespace {

const QByteArray kLine = "a line\r\n";

// Every opener of the program, each on the path, true when it took the file.
struct Opener
{
    const char *name;
    bool writes;
    std::function<bool(const QString &)> run;
};

std::vector<Opener> openers()
{
    return {
        { "readFileBytes", false, [](const QString &p) { return readFileBytes(p).has_value(); } },
        { "readFileHead", false, [](const QString &p) { return readFileHead(p).has_value(); } },
        { "readChrFile", false, [](const QString &p) { return readChrFile(p).error != ChrReadError::Unreadable; } },
        { "importVtmFile", false,
            [](const QString &p) { return importVtmFile(p).error != VtmImportError::Unreadable; } },
        { "readRollLog", false, [](const QString &p) { return readRollLog(p).has_value(); } },
        { "readRollHistFile", false, [](const QString &p) { return !readRollHistFile(p).empty(); } },
        { "writeFileSafely", true, [](const QString &p) { return writeFileSafely(p, kLine); } },
        { "writeChrFile", true, [](const QString &p) { return writeChrFile(p, ChrSheet()); } },
        { "writeTextExportFile", true,
            [](const QString &p) { return writeTextExportFile(p, TextExportSheet(), {}, {}); } },
        { "appendRollHist", true, [](const QString &p) { return appendRollHist(p, u"1||x|||\r\n"); } },
        { "appendRollLog", true, [](const QString &p) { return appendRollLog(p, u"Ann\r\nRoll\r\n"); } },
    };
}

} // namespace

class tst_FileIo : public QObject
{
    Q_OBJECT
private slots:
    void noFileIsOpened_data() { addNoFileRows({ "folder", "fifo", "device", "under" }); }
    void noFileIsOpened()
    {
        QFETCH(QString, kind);
        for (const Opener &o : openers()) {
            QTemporaryDir dir;
            const QString p = putNoFile(dir.filePath(QStringLiteral("RollHist.txt")), kind);
            QVERIFY2(!p.isEmpty(), o.name);
            QVERIFY2(!o.run(p), o.name);
            QVERIFY2(leftAsItWas(p, kind), o.name);
        }
    }

    // A pipe that someone reads from: the writer's open succeeds at once, the kind is checked on
    // the open handle and the write refused, so nothing reaches the reader.
    void aPipeWithAReaderIsRefusedToo()
    {
        QTemporaryDir dir;
        const QString p = putNoFile(dir.filePath(QStringLiteral("RADO1.rol")), QStringLiteral("fifo"));
        const int reader = ::open(QFile::encodeName(p).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        QFile file;
        QVERIFY(!openRegularFile(file, p, OpenFor::Append));
        QVERIFY(!appendRollLog(p, u"Ann\r\n"));
        char buffer[16];
        QCOMPARE(::read(reader, buffer, sizeof buffer), ssize_t(0));
        ::close(reader);
    }

    // Regular files and free paths: read, written, appended to; a link to a regular file counts
    // as that file.
    void regularFilesAndFreePaths()
    {
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("RollHist.txt"));
        QVERIFY(isRegularFileOrFree(p));
        QVERIFY(appendRollHist(p, u"1||a|||\r\n"));
        QVERIFY(appendRollHist(p, u"2||b|||\r\n"));
        QCOMPARE(readFileBytes(p), QByteArray("1||a|||\r\n2||b|||\r\n"));
        const QString link = dir.filePath(QStringLiteral("link.txt"));
        QVERIFY(QFile::link(p, link));
        QVERIFY(isRegularFileOrFree(link));
        QCOMPARE(readFileBytes(link), QByteArray("1||a|||\r\n2||b|||\r\n"));
        QVERIFY(writeFileSafely(link, kLine));
        QCOMPARE(readFileBytes(p), kLine);
        QVERIFY(!isRegularFileOrFree(QString()));
        QVERIFY(!isRegularFileOrFree(dir.path()));
    }

    // A full disk that cuts every writer short at the start, in the middle or at the last byte of
    // what it writes: a file it replaces keeps its old bytes and no temporary file stays beside it;
    // an append is taken back whole. Once there is room again, the next write is whole on its own.
    void aFullDiskLosesNothing_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<int>("cut");
        for (const Opener &o : openers()) {
            if (!o.writes)
                continue;
            QTest::addRow("%s at the start", o.name) << QString::fromLatin1(o.name) << 0;
            QTest::addRow("%s in the middle", o.name) << QString::fromLatin1(o.name) << 1;
            QTest::addRow("%s at the end", o.name) << QString::fromLatin1(o.name) << 2;
        }
    }
    void aFullDiskLosesNothing()
    {
        QFETCH(QString, writer);
        QFETCH(int, cut);
        Opener o;
        for (const Opener &each : openers())
            if (writer == QLatin1String(each.name))
                o = each;
        const bool appends = writer.startsWith(QLatin1String("append"));
        const QByteArray old = "1||the old file, whole|||\r\n";

        // What the writer puts on a file that holds the old bytes.
        QTemporaryDir scratch;
        const QString measured = scratch.filePath(QStringLiteral("measured"));
        QVERIFY(writeFileSafely(measured, old));
        QVERIFY(o.run(measured));
        const QByteArray written = *readFileBytes(measured);
        const qint64 n = appends ? written.size() - old.size() : written.size();
        QVERIFY(n >= 2);
        const qint64 room = shortWriteRoom(cut, n, appends ? old.size() : 0);

        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("file"));
        QVERIFY(writeFileSafely(p, old));
        bool ok = true;
        QVERIFY(withFileSizeLimit(room, [&] { ok = o.run(p); }));
        QVERIFY(!ok);
        QCOMPARE(readFileBytes(p), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList { QStringLiteral("file") });

        QVERIFY(o.run(p));
        QCOMPARE(readFileBytes(p), written);
    }
};

QTEST_MAIN(tst_FileIo)
#include "tst_fileio.moc"
