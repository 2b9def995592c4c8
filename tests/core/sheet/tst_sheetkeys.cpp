#include <QTest>

#include "core/sheet/Traits.h"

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
        enum { L = 37, U = 38, R = 39, D = 40 };
        QTest::newRow("up from 0 wraps") << 0 << int(U) << 42;
        QTest::newRow("down from 42 wraps") << 42 << int(D) << 0;
        QTest::newRow("up from 3") << 3 << int(U) << 43;
        QTest::newRow("up from 6") << 6 << int(U) << 44;
        QTest::newRow("down from 2") << 2 << int(D) << 9;
        QTest::newRow("down from 18") << 18 << int(D) << 39;
        QTest::newRow("down from 39") << 39 << int(D) << 42;
        QTest::newRow("down from 5") << 5 << int(D) << 19;
        QTest::newRow("up from 19") << 19 << int(U) << 5;
        QTest::newRow("down from 38") << 38 << int(D) << 41;
        QTest::newRow("down from 41") << 41 << int(D) << 44;
        QTest::newRow("down from 44") << 44 << int(D) << 6;
        QTest::newRow("right from 6") << 6 << int(R) << 1;
        QTest::newRow("right from 29") << 29 << int(R) << 10;
        QTest::newRow("right from 38") << 38 << int(R) << 39;
        QTest::newRow("right from 44 wraps") << 44 << int(R) << 0;
        QTest::newRow("left from 0 wraps") << 0 << int(L) << 44;
        QTest::newRow("left from 9") << 9 << int(L) << 8;
        QTest::newRow("left from 10") << 10 << int(L) << 29;
        QTest::newRow("right from 0") << 0 << int(R) << 3;
        QTest::newRow("other key") << 4 << 65 << -1;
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
        std::sort(seen.begin(), seen.end());
        for (int i = 0; i < kTraitCount; ++i)
            QCOMPARE(seen.at(i), i);
        QCOMPARE(ratingGridAt(15, 0), -1);
    }

    void enterOrder()
    {
        QCOMPARE(ratingEnterTarget(0), 1);
        QCOMPARE(ratingEnterTarget(38), 39);
        QCOMPARE(ratingEnterTarget(44), 0);
    }

    void disciplineArrows_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("up in 0 stays") << 0 << 38 << -1;
        QTest::newRow("up in 5") << 5 << 38 << 4;
        QTest::newRow("left in 1 stays") << 1 << 37 << -1;
        QTest::newRow("left in 5") << 5 << 37 << 2;
        QTest::newRow("left in 9 stays") << 9 << 37 << -1;
        QTest::newRow("right in 11") << 11 << 39 << 12;
        QTest::newRow("right in 12 stays") << 12 << 39 << -1;
        QTest::newRow("down in 12 stays") << 12 << 40 << -1;
        QTest::newRow("down in 0") << 0 << 40 << 1;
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
        QCOMPARE(QString::fromLatin1(traitBoxes()[29].key), QStringLiteral("Bureaucracy"));
        QCOMPARE(QString::fromLatin1(traitBoxes()[19].key), QStringLiteral("AnimKen"));
        QCOMPARE(QString::fromLatin1(traitBoxes()[19].printed), QStringLiteral("Animal Ken"));
        QCOMPARE(QString::fromLatin1(traitBoxes()[5].caption), QStringLiteral("Appearnce"));
    }
};

QTEST_GUILESS_MAIN(tst_SheetKeys)
#include "tst_sheetkeys.moc"
