/*
 * Checks how key presses move between numbered boxes: a box number and a key go in, the target box
 * number comes out, and -1 means the key moves nowhere. Rating boxes lie in a grid of 15 rows by 3
 * columns whose arrows wrap at the edges, while arrows among the discipline boxes stop there. The
 * slots ending in _data list the moves, and Qt Test runs the slot of the same name once per row.
 * The slots share no state.
 */
#include <QTest>

#include "core/sheet/Traits.h"
#include "ui/platform/KeyCodes.h"

using namespace vantry;

class tst_SheetKeys : public QObject
{
    Q_OBJECT
private slots:
    void ratingArrows_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("up from 0 wraps") << 0 << kKeyUp << 42;
        QTest::newRow("down from 42 wraps") << 42 << kKeyDown << 0;
        QTest::newRow("up from 3") << 3 << kKeyUp << 43;
        QTest::newRow("up from 6") << 6 << kKeyUp << 44;
        // Numbers jump inside a column, so 2 leads down to 9 and 18 down to 39; adding a fixed
        // step would land on the wrong box.
        QTest::newRow("down from 2") << 2 << kKeyDown << 9;
        QTest::newRow("down from 18") << 18 << kKeyDown << 39;
        QTest::newRow("down from 39") << 39 << kKeyDown << 42;
        QTest::newRow("down from 5") << 5 << kKeyDown << 19;
        QTest::newRow("up from 19") << 19 << kKeyUp << 5;
        QTest::newRow("down from 38") << 38 << kKeyDown << 41;
        QTest::newRow("down from 41") << 41 << kKeyDown << 44;
        QTest::newRow("down from 44") << 44 << kKeyDown << 6;
        // Sideways moves follow reading order across rows: 6 ends the top row 0, 3, 6, so right
        // leads to 1, the start of the next row.
        QTest::newRow("right from 6") << 6 << kKeyRight << 1;
        QTest::newRow("right from 29") << 29 << kKeyRight << 10;
        QTest::newRow("right from 38") << 38 << kKeyRight << 39;
        QTest::newRow("right from 44 wraps") << 44 << kKeyRight << 0;
        QTest::newRow("left from 0 wraps") << 0 << kKeyLeft << 44;
        QTest::newRow("left from 9") << 9 << kKeyLeft << 8;
        QTest::newRow("left from 10") << 10 << kKeyLeft << 29;
        QTest::newRow("right from 0") << 0 << kKeyRight << 3;
        QTest::newRow("other key") << 4 << kKeyA << -1;
    }
    void ratingArrows()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        QCOMPARE(ratingArrowTarget(from, key), to);
    }

    void everyBoxIsInTheGridOnce()
    {
        QList<int> seen;
        for (int r = 0; r < 15; ++r)
            for (int c = 0; c < 3; ++c)
                seen << ratingGridAt(r, c);
        // After sorting, each number must sit at its own index, so a box placed twice in the grid
        // would shift the values behind it and fail.
        std::sort(seen.begin(), seen.end());
        for (int i = 0; i < kTraitCount; ++i)
            QCOMPARE(seen.at(i), i);
        QCOMPARE(ratingGridAt(15, 0), -1);
    }

    void enterOrder()
    {
        // Enter follows the box numbers rather than the grid: 0 leads to 1, where the right arrow
        // leads to 3.
        QCOMPARE(ratingEnterTarget(0), 1);
        QCOMPARE(ratingEnterTarget(38), 39);
        QCOMPARE(ratingEnterTarget(44), 0);
    }

    void disciplineArrows_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("up in 0 stays") << 0 << kKeyUp << -1;
        QTest::newRow("up in 5") << 5 << kKeyUp << 4;
        QTest::newRow("left in 1 stays") << 1 << kKeyLeft << -1;
        // Left from 5 goes back three but right from 11 goes on by one, so sideways moves have no
        // single offset.
        QTest::newRow("left in 5") << 5 << kKeyLeft << 2;
        QTest::newRow("left in 9 stays") << 9 << kKeyLeft << -1;
        QTest::newRow("right in 11") << 11 << kKeyRight << 12;
        QTest::newRow("right in 12 stays") << 12 << kKeyRight << -1;
        QTest::newRow("down in 12 stays") << 12 << kKeyDown << -1;
        QTest::newRow("down in 0") << 0 << kKeyDown << 1;
    }
    void disciplineArrows()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        QCOMPARE(disciplineArrowTarget(from, key), to);
    }

    void traitNames()
    {
        QCOMPARE(QString::fromLatin1(traitBoxes()[29].caption), QStringLiteral("Academics"));
        // Caption and key are separate strings, so a lookup by key cannot use the caption.
        QCOMPARE(QString::fromLatin1(traitBoxes()[29].key), QStringLiteral("Bureaucracy"));
        QCOMPARE(QString::fromLatin1(traitBoxes()[19].key), QStringLiteral("AnimKen"));
        QCOMPARE(QString::fromLatin1(traitBoxes()[19].printed), QStringLiteral("Animal Ken"));
        QCOMPARE(QString::fromLatin1(traitBoxes()[5].caption), QStringLiteral("Appearnce"));
    }
};

QTEST_GUILESS_MAIN(tst_SheetKeys)
#include "tst_sheetkeys.moc"
