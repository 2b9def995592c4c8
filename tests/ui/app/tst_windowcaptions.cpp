// What a user reads on every window: the design's fonts drawn in installed fonts of close metrics,
// every caption fitting its room, and every caption standing out from what is behind it, with the
// shipped pictures and the shipped colours as well as with the colours of a start without settings.
#include <QTest>

#include "support/CaptionChecks.h"
#include "support/TestSupport.h"
#include "support/WindowWalk.h"
#include "ui/app/frmAbout.h"
#include "ui/app/frmSplash.h"
#include "ui/platform/Fonts.h"
#include "ui/platform/Twips.h"

#include <QDir>
#include <QFontInfo>
#include <QImage>
#include <QWidget>

using namespace vantry;
using namespace vantry::test;

namespace {

// Faults the checks accept, each with its reason: "where: caption" as the checks write it.
const QStringList kExcepted = {};

bool excepted(const QString &fault)
{
    for (const QString &e : kExcepted)
        if (fault.startsWith(e))
            return true;
    return false;
}

// Runs a check on every window state of a program with the shipped files and a full sheet open.
QStringList walkAndCheck(bool withSettings, QStringList (*check)(QWidget *))
{
    ProgramFixture f;
    installShippedFiles(f, QStringLiteral(VANTRY_ASSETS), withSettings);
    const QString sheet = QDir(f.programFolder()).filePath(QStringLiteral("golden.chr"));
    QFile::copy(QStringLiteral(VANTRY_TEST_DATA "/golden.chr"), sheet);
    QStringList faults;
    const QByteArray shots = qgetenv("VANTRY_WINDOW_SHOTS"); // a folder: pictures of every state, to look at
    int n = 0;
    walkWindows(f, sheet, [&](const QString &where, QWidget *window) {
        if (!window) {
            faults << where + QLatin1String(": the window did not come up");
            return;
        }
        if (!shots.isEmpty())
            window->grab().save(QDir(QString::fromLocal8Bit(shots))
                                    .filePath(QStringLiteral("%1-%2.png").arg(++n, 2, 10, QLatin1Char('0')).arg(where).replace(QLatin1Char(':'), QLatin1Char('-'))));
        for (const QString &found : check(window)) {
            const QString fault = where + QLatin1String(": ") + found;
            if (excepted(fault))
                continue;
            faults << fault;
            qInfo().noquote() << faults.last();
        }
    });
    return faults;
}

} // namespace

class WindowCaptions : public QObject
{
    Q_OBJECT
private slots:
    void designFontsResolveToInstalledFonts_data()
    {
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("installed");
        QTest::newRow("Tahoma") << "Tahoma" << "Liberation Sans";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "Liberation Sans";
        QTest::newRow("Verdana") << "Verdana" << "DejaVu Sans";
    }
    void designFontsResolveToInstalledFonts()
    {
        QFETCH(QString, design);
        QFETCH(QString, installed);
        QCOMPARE(QFontInfo(designFont(design, 8.4)).family(), installed);
        QCOMPARE(QFontInfo(designFont(design, 9.6, true)).family(), installed);
        QVERIFY(QFontInfo(designFont(design, 9.6, true)).bold());
    }

    void everyCaptionFitsItsRoom()
    {
        const QStringList faults = walkAndCheck(true, captionsThatDoNotFit);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(faults.size())));
    }

    // The splash and About windows place their picture at a negative offset; the picture's title
    // stands in the middle of what the window shows, clear of the left edge, with the shipped
    // picture and with the design's own when the file is missing.
    void pictureTitleSitsInTheWindowsMiddle_data()
    {
        QTest::addColumn<bool>("shippedPicture");
        QTest::addColumn<bool>("about");
        QTest::newRow("splash, shipped picture") << true << false;
        QTest::newRow("About, shipped picture") << true << true;
        QTest::newRow("splash, design picture") << false << false;
        QTest::newRow("About, design picture") << false << true;
    }
    void pictureTitleSitsInTheWindowsMiddle()
    {
        QFETCH(bool, shippedPicture);
        QFETCH(bool, about);
        ProgramFixture f;
        if (shippedPicture)
            installShippedFiles(f, QStringLiteral(VANTRY_ASSETS), true);
        QWidget *window = about ? static_cast<QWidget *>(&f.program->about()) : &f.program->splash();
        // Above the line of text and the button: the picture alone.
        const QImage shot = window->grab(QRect(0, 0, window->width(), twips(2800))).toImage();
        int left = shot.width(), right = -1;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (qGray(shot.pixel(x, y)) > 150) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        QVERIFY2(right >= 0, "no title on the picture");
        QVERIFY2(left >= 12, qPrintable(QStringLiteral("the title starts at %1 px").arg(left)));
        QVERIFY2(right <= window->width() - 12, qPrintable(QStringLiteral("the title ends at %1 px").arg(right)));
        QVERIFY2(std::abs((left + right) / 2 - window->width() / 2) <= 10,
                 qPrintable(QStringLiteral("the title spans %1..%2 of %3 px").arg(left).arg(right).arg(window->width())));
    }

    void everyCaptionReads_data()
    {
        QTest::addColumn<bool>("withSettings");
        QTest::newRow("shipped settings") << true;
        QTest::newRow("no settings file") << false;
    }
    void everyCaptionReads()
    {
        QFETCH(bool, withSettings);
        const QStringList faults = walkAndCheck(withSettings, captionsHardToRead);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(faults.size())));
    }
};

QTEST_MAIN(WindowCaptions)
#include "tst_windowcaptions.moc"
