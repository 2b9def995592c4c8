// A picture read ahead on a thread: what the next load of the same path gives, whatever happened to
// the file between the two.
#include "support/NoFile.h"
#include "ui/platform/Pictures.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace vantry;
using namespace vantry::test;

class tst_Pictures : public QObject
{
    Q_OBJECT
private:
    static bool write(const QString &path, QSize size, QColor colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image.save(path, "JPG");
    }

private slots:
    void readAheadThenLoad_data()
    {
        QTest::addColumn<QString>("change"); // what happens to the file after the read ahead began
        QTest::addColumn<QSize>("size"); // the picture the load gives; 0 x 0 for none
        QTest::newRow("nothing") << "" << QSize(40, 30);
        QTest::newRow("rewritten") << "rewrite" << QSize(24, 16);
        QTest::newRow("removed") << "remove" << QSize(0, 0);
        QTest::newRow("a fifo put in its place") << "fifo" << QSize(0, 0);
    }
    void readAheadThenLoad()
    {
        QFETCH(QString, change);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("background.jpg"));
        QVERIFY(write(path, QSize(40, 30), Qt::darkRed));
        readPictureAhead(path);
        if (change == QLatin1String("rewrite")) {
            QVERIFY(write(path, QSize(24, 16), Qt::darkBlue));
        } else if (change == QLatin1String("remove")) {
            QVERIFY(QFile::remove(path));
        } else if (change == QLatin1String("fifo")) {
            QVERIFY(QFile::remove(path));
            QCOMPARE(putNoFile(path, change), path);
        }
        const QPixmap picture = loadPicture(path);
        QCOMPARE(picture.size(), size);
        if (!size.isEmpty()) {
            const QColor centre = picture.toImage().pixelColor(size.width() / 2, size.height() / 2);
            QCOMPARE(centre.red() > centre.blue(), change.isEmpty());
        }
        // Read ahead once: the load after it reads the file itself.
        if (change == QLatin1String("remove")) {
            QVERIFY(write(path, QSize(8, 8), Qt::white));
            QCOMPARE(loadPicture(path).size(), QSize(8, 8));
        }
    }

    void kindsThatAreNoPicture_data() { addNoFileRows({ "folder", "fifo", "device" }); }
    void kindsThatAreNoPicture()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = putNoFile(dir.filePath(QStringLiteral("picture.jpg")), kind);
        QVERIFY(!path.isEmpty());
        readPictureAhead(path);
        QVERIFY(loadPicture(path).isNull());
    }
};

QTEST_MAIN(tst_Pictures)
#include "tst_pictures.moc"
