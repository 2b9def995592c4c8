/*
 * Checks how a sheet of text ratings becomes a score. scoreSheet() sums the dots of each group,
 * weights them into a total, looks up the age level and compares the total with that level's
 * benchmark, which gives the band colour and the summary text. The tests run this path as a whole
 * and also call its steps alone: findAgeLevel(), scoreRatio(), scoreBand() and the formatting
 * functions. Ratings are text and results are 16 bits wide, so much of the tables is about
 * rounding, words in place of numbers and values that do not fit.
 */
#include <QTest>

#include "core/sheet/AgeLevels.h"
#include "core/sheet/Score.h"

using namespace vantry;

// Needed for the band column of bands_data(), whose cells are kept in QVariant.
Q_DECLARE_METATYPE(ScoreBand)

namespace {

// A sheet with attributes 15, abilities 20, disciplines 3, backgrounds 5, virtues 7, humanity 7
// and willpower 5 dots.
ScoreInput smallSheet()
{
    ScoreInput in;
    in.name = QStringLiteral("  Mira Vell ");
    in.realAge = QStringLiteral("100");
    // Indices 0 to 8 are the attributes; the abilities follow from 9 to 44. The comments behind
    // the ability lines keep the running sum.
    const char *attributes[9] = { "3", "2", "2", "2", "1", "1", "2", "1", "1" };
    for (int i = 0; i < 9; ++i)
        in.traits[std::size_t(i)] = QString::fromLatin1(attributes[i]);
    for (int i = 9; i < 19; ++i)
        in.traits[std::size_t(i)] = QStringLiteral("1"); // 10
    in.traits[20] = QStringLiteral("3"); // 13
    // A leading number counts even with text behind it, so this adds 4, while a text without a
    // number adds 0.
    in.traits[33] = QStringLiteral("4 dots"); // 17
    in.traits[39] = QStringLiteral("2"); // 19, a custom ability
    in.traits[44] = QStringLiteral("1"); // 20
    in.traits[30] = QStringLiteral("none"); // counts 0
    in.disciplines[0] = QStringLiteral("2");
    // Ratings are put at high indices as well as at 0, so a loop that stops too early changes the
    // sum.
    in.disciplines[12] = QStringLiteral("1");
    in.backgrounds[0] = QStringLiteral("3");
    in.backgrounds[15] = QStringLiteral("2");
    in.virtues = { QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("2") };
    in.humanity = QStringLiteral("7");
    in.willpower = QStringLiteral("5");
    return in;
}

// A sheet whose total is `total` (one background carries it) at the given age.
ScoreInput sheetWithTotal(int total, const QString &age)
{
    ScoreInput in;
    in.realAge = age;
    // Backgrounds weigh 1 and the other groups stay empty, so the total equals this number.
    in.backgrounds[0] = QString::number(total);
    return in;
}

} // namespace

class tst_Score : public QObject
{
    Q_OBJECT
private slots:
    void smallSheetSums()
    {
        const SheetScore s = scoreSheet(smallSheet());
        QCOMPARE(s.AttrDots, qint16(15));
        QCOMPARE(s.AbilityDots, qint16(20));
        QCOMPARE(s.DiscDots, qint16(3));
        QCOMPARE(s.BackgroundDots, qint16(5));
        QCOMPARE(s.VirtueDots, qint16(7));
        QCOMPARE(s.HumanityDots, qint16(7));
        QCOMPARE(s.WillpowerDots, qint16(5));
        // 15 x 5 + 20 x 2 + 3 x 7 + 5 x 1 + 7 x 2 + 7 x 1 + 5 x 1 = 75 + 40 + 21 + 5 + 14 + 7 + 5
        // = 167.
        QCOMPARE(s.TotalPoints, qint16(167));
        QCOMPARE(s.CharAge, qint16(100));
        QVERIFY(!s.overflow);
        QCOMPARE(s.level, 4);
        QVERIFY(s.rated);
        QCOMPARE(s.BenchPoints, 320.0f);
        QCOMPARE(s.levelName, QStringLiteral(" Ancilla"));
        QCOMPARE(s.bandColor, 0xFFC0FF); // 167 / 320 is pink
    }

    void summaryText()
    {
        const SheetScore s = scoreSheet(smallSheet());
        // The first line gives the character's age, the second the age cap of the level; both
        // happen to be 100 here. The name is trimmed, and 167 / 320 = 0.52 is written without its
        // leading zero.
        const QString expected = QStringLiteral("Mira Vell's Age: 100\r\n"
                                                " Ancilla's age: 100\r\n"
                                                " Dots Added\r\n"
                                                " Attributes: 75 (15 x 5)\r\n"
                                                " Abilities: 40 (20 x 2)\r\n"
                                                " Disciplines: 21 (3 x 7)\r\n"
                                                " Backgrounds: 5 (5 x 1)\r\n"
                                                " Virtues: 14 (7 x 2)\r\n"
                                                " Humanity: 7 (7 x 1)\r\n"
                                                " Willpower: 5 (5 x 1)\r\n"
                                                " TOTAL: 167\r\n"
                                                "\r\n"
                                                " Benchmark: 320\r\n"
                                                " Score: .52");
        QCOMPARE(s.summary, expected);
    }

    void summaryEdges()
    {
        // A total of 0 writes nothing after " TOTAL: "; the name keeps its inner blanks and the
        // level name its trailing one.
        ScoreInput in;
        in.realAge = QStringLiteral("30");
        const SheetScore s = scoreSheet(in);
        QVERIFY(s.rated);
        // Age 30 falls into the level that starts at 25, so the two ages differ here. An empty
        // name leaves just the 's.
        QVERIFY(s.summary.startsWith(QStringLiteral("'s Age: 30\r\n Child II 's age: 25\r\n")));
        QVERIFY(s.summary.contains(QStringLiteral("\r\n TOTAL: \r\n\r\n Benchmark: 230\r\n")));
        QVERIFY(s.summary.endsWith(QStringLiteral(" Score: .00")));
        QCOMPARE(s.levelName, QStringLiteral(" Child II "));
    }

    void runningSums_data()
    {
        QTest::addColumn<QString>("rating");
        QTest::addColumn<int>("attributes"); // nine boxes holding `rating`
        QTest::addColumn<int>("virtues"); // three boxes holding `rating`, rounded once
        // Attributes are rounded to a whole number after each box, with halves going to the even
        // side: 0 + 0.5 gives 0 again, nine times over. The virtues are added first and rounded
        // once: 1.5 gives 2.
        QTest::newRow("halves round each step") << "0.5" << 0 << 2;
        // The running sum goes 1.5 to 2, 3.5 to 4, 5.5 to 6 and so on up to 18, while the virtues
        // make 4.5, which rounds to 4.
        QTest::newRow("one and a half") << "1.5" << 18 << 4;
        QTest::newRow("just above a half") << "0.6" << 9 << 2;
        QTest::newRow("words count 0") << "x" << 0 << 0;
        QTest::newRow("empty") << "" << 0 << 0;
        QTest::newRow("negative") << "-1" << -9 << -3;
    }
    void runningSums()
    {
        QFETCH(QString, rating);
        QFETCH(int, attributes);
        QFETCH(int, virtues);
        ScoreInput in;
        for (int i = 0; i < 9; ++i)
            in.traits[std::size_t(i)] = rating;
        in.virtues = { rating, rating, rating };
        const SheetScore s = scoreSheet(in);
        QCOMPARE(int(s.AttrDots), attributes);
        QCOMPARE(int(s.VirtueDots), virtues);
    }

    void overflow_data()
    {
        QTest::addColumn<QString>("attribute"); // in all nine attribute boxes
        QTest::addColumn<QString>("humanity");
        QTest::addColumn<QString>("age");
        QTest::addColumn<int>("attrDots");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("age16");
        QTest::addColumn<bool>("overflow");
        // 32767 is the largest 16-bit value and still fits, so the flag stays off.
        QTest::newRow("at the top, no overflow") << ""
                                                 << "32767"
                                                 << "20" << 0 << 32767 << 20 << false;
        // The dots fit, 9 x 800 = 7200, but weighted by 5 they make 36000, so only the total is
        // held at 32767.
        QTest::newRow("total only") << "800"
                                    << ""
                                    << "20" << 7200 << 32767 << 20 << true;
        // Here the sum of the dots itself passes the limit at the seventh box, 35000, and is held
        // at 32767.
        QTest::newRow("running sum") << "5000"
                                     << ""
                                     << "20" << 32767 << 32767 << 20 << true;
        QTest::newRow("one huge box") << "1e300"
                                      << ""
                                      << "20" << 32767 << 32767 << 20 << true;
        QTest::newRow("negative") << "-40000"
                                  << ""
                                  << "20" << -32768 << -32768 << 20 << true;
        QTest::newRow("humanity") << ""
                                  << "99999"
                                  << "20" << 0 << 32767 << 20 << true;
        QTest::newRow("age") << ""
                             << ""
                             << "40000" << 0 << 0 << 32767 << true;
        // The age is held at -32768, which has no level. The sheet is then not rated, so the check
        // of the summary is skipped for this row.
        QTest::newRow("negative age") << ""
                                      << ""
                                      << "-99999" << 0 << 0 << -32768 << true;
    }
    void overflow()
    {
        QFETCH(QString, attribute);
        QFETCH(QString, humanity);
        QFETCH(QString, age);
        QFETCH(int, attrDots);
        QFETCH(int, total);
        QFETCH(int, age16);
        QFETCH(bool, overflow);
        ScoreInput in;
        for (int i = 0; i < 9; ++i)
            in.traits[std::size_t(i)] = attribute;
        in.humanity = humanity;
        in.realAge = age;
        // The product in the summary is computed from the held dots in a wider type: 5 x 32767
        // appears as 163835.
        const SheetScore s = scoreSheet(in);
        QCOMPARE(int(s.AttrDots), attrDots);
        QCOMPARE(int(s.TotalPoints), total);
        QCOMPARE(int(s.CharAge), age16);
        QCOMPARE(s.overflow, overflow);
        // The summary shows the products in full, never wrapped.
        if (s.rated)
            QVERIFY(s.summary.contains(QStringLiteral(" Attributes: ") + QString::number(5LL * attrDots) + " ("));
    }

    void ageLevels_data()
    {
        // An age belongs to the last level whose ageCap it has reached, so the cap is the lowest
        // age of a level, not its highest. Ages below the first cap, 15, give -1.
        QTest::addColumn<int>("age");
        QTest::addColumn<int>("level");
        QTest::newRow("14, no level") << 14 << -1;
        QTest::newRow("0") << 0 << -1;
        QTest::newRow("negative") << -5 << -1;
        QTest::newRow("15 Child") << 15 << 0;
        QTest::newRow("24") << 24 << 0;
        QTest::newRow("25") << 25 << 1;
        QTest::newRow("99 Neonate II") << 99 << 3;
        QTest::newRow("100 Ancilla") << 100 << 4;
        QTest::newRow("8600") << 8600 << 21;
        QTest::newRow("9549") << 9549 << 21;
        QTest::newRow("9550, last cap") << 9550 << 22;
        QTest::newRow("beyond the last cap") << 20000 << 22;
        QTest::newRow("16-bit top") << 32767 << 22;
    }
    void ageLevels()
    {
        QFETCH(int, age);
        QFETCH(int, level);
        QCOMPARE(findAgeLevel(age), level);
    }

    void everyLevelEdge()
    {
        for (int i = 0; i < kAgeLevelCount; ++i) {
            QCOMPARE(findAgeLevel(LevelTable[std::size_t(i)].ageCap), i);
            // One year less must fall into the level before; for the first level that is -1. This
            // also fails if two caps are equal or out of order.
            QCOMPARE(findAgeLevel(LevelTable[std::size_t(i)].ageCap - 1), i - 1);
        }
        QCOMPARE(LevelNames[3], QLatin1StringView(" Neonate II"));
        QCOMPARE(LevelNames[14], QLatin1StringView(" Methuselah IV "));
        QCOMPARE(LevelTable[4].benchmark, qint16(320));
        QCOMPARE(LevelTable[22].benchmark, qint16(1035));
    }

    void ageThroughTheSheet_data()
    {
        QTest::addColumn<QString>("age");
        QTest::addColumn<int>("level");
        // Halves go to the even side, which decides the level here: 14 has none, while 15 would be
        // the first.
        QTest::newRow("14.5 rounds to 14") << "14.5" << -1;
        QTest::newRow("15.5 rounds to 16") << "15.5" << 0;
        QTest::newRow("word") << "old" << -1;
        QTest::newRow("with text") << "250 years" << 5;
        // The age is held at 32767 before the lookup, which still lands in the last level.
        QTest::newRow("beyond 16 bits") << "100000" << 22;
    }
    void ageThroughTheSheet()
    {
        QFETCH(QString, age);
        QFETCH(int, level);
        const SheetScore s = scoreSheet(sheetWithTotal(100, age));
        QCOMPARE(s.level, level);
        QCOMPARE(s.rated, level >= 0);
        QCOMPARE(s.TotalPoints, qint16(100)); // the total is kept with or without a level
        // Without a level there is no benchmark to compare with, so the texts stay empty while the
        // total is still delivered.
        if (level < 0) {
            QVERIFY(s.summary.isEmpty());
            QVERIFY(s.levelName.isEmpty());
        }
    }

    void bands_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<ScoreBand>("band");
        QTest::addColumn<int>("colour");
        QTest::newRow("0") << 0 << ScoreBand::Low << 0xFFC0FF;
        // The upper limits belong to the lower band: 176 / 220 is 0.8 and still Low, 220 is still
        // Even, 264 is still High. The float nearest to 0.8 or 1.2 lies slightly above the double
        // of the same digits, so comparing a float ratio with a double limit would move these rows
        // up one band.
        QTest::newRow("176 is 0.8") << 176 << ScoreBand::Low << 0xFFC0FF;
        QTest::newRow("177") << 177 << ScoreBand::Even << 0xFF00;
        QTest::newRow("220 is 1.0") << 220 << ScoreBand::Even << 0xFF00;
        QTest::newRow("221") << 221 << ScoreBand::High << 0xFFFF;
        QTest::newRow("264 is 1.2") << 264 << ScoreBand::High << 0xFFFF;
        QTest::newRow("265") << 265 << ScoreBand::TooHigh << 0xFF;
        QTest::newRow("negative") << -10 << ScoreBand::Low << 0xFFC0FF;
    }
    void bands()
    {
        QFETCH(int, total);
        QFETCH(ScoreBand, band);
        QFETCH(int, colour);
        QCOMPARE(scoreBand(scoreRatio(total, 220.0f)), band);
        // The same through the sheet, a Child against its benchmark of 220.
        const SheetScore s = scoreSheet(sheetWithTotal(total, QStringLiteral("15")));
        QCOMPARE(s.BenchPoints, 220.0f);
        QCOMPARE(s.bandColor, colour);
    }

    void formats_data()
    {
        QTest::addColumn<float>("score");
        QTest::addColumn<QString>("text");
        QTest::newRow("below 1") << 0.7636f << ".76";
        QTest::newRow("above 1") << 1.25f << "1.25";
        QTest::newRow("0") << 0.0f << ".00";
        QTest::newRow("1.2") << 1.2f << "1.20";
        // The float nearest to 0.285 lies just below it, so rounding the binary value would give
        // .28. The expected .29 comes from rounding the decimal digits.
        QTest::newRow("half up from its digits") << 0.285f << ".29";
        // Scores round halves up, unlike the dots and ages, where halves go to the even side: that
        // would give .12 here.
        QTest::newRow("exact half") << 0.125f << ".13";
        QTest::newRow("rounds to 1") << 0.995f << "1.00";
        QTest::newRow("large") << 148.9364f << "148.94";
        // The leading zero is dropped behind a minus sign too.
        QTest::newRow("negative") << -0.5f << "-.50";
        QTest::newRow("tiny") << 0.00001f << ".00";
    }
    void formats()
    {
        QFETCH(float, score);
        QFETCH(QString, text);
        QCOMPARE(formatScore(score), text);
    }

    void wholeFormat()
    {
        // Zero becomes an empty text, which is why the summary of an empty sheet shows nothing
        // behind TOTAL.
        QCOMPARE(formatWholeOrNothing(0), QString());
        QCOMPARE(formatWholeOrNothing(167), QStringLiteral("167"));
        QCOMPARE(formatWholeOrNothing(-3), QStringLiteral("-3"));
    }

    void listing_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("header") << 0 << " Level\t\tAge Cap\tBenchmark";
        QTest::newRow("Child") << 1 << " Child\t\t15\t220";
        // The level name keeps its trailing blank in front of the tabs.
        QTest::newRow("Child II") << 2 << " Child II \t\t25\t230";
        QTest::newRow("Neonate II, one tab") << 4 << " Neonate II\t50\t275";
        QTest::newRow("Elder V") << 11 << " Elder V\t\t1450\t755";
        QTest::newRow("Methuselah, one tab") << 12 << " Methuselah\t1850\t815";
        QTest::newRow("Antediluvian II") << 23 << " Antediluvian II\t9550\t1035";
        QTest::newRow("after the last CR LF") << 24 << "";
    }
    void listing()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        const QStringList lines = levelListing().split(QStringLiteral("\r\n"));
        // One header, 23 levels and the empty piece behind the last CR LF make 25, so the level
        // with index i stands on line i + 1.
        QCOMPARE(lines.size(), 25);
        QCOMPARE(lines[line], text);
    }

    void bloodSpendList_data()
    {
        QTest::addColumn<QString>("perTurn");
        QTest::addColumn<QStringList>("entries");
        // Numbers below 10 are padded with a blank to two places, so the entries line up.
        QTest::newRow("10") << "10" << QStringList { " 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10" };
        QTest::newRow("1") << "1" << QStringList { " 1" };
        QTest::newRow("0") << "0" << QStringList {};
        QTest::newRow("empty") << "" << QStringList {};
        QTest::newRow("negative") << "-3" << QStringList {};
        // 2.5 goes to the even side, 2, so the list ends at 2 and not at 3.
        QTest::newRow("rounded") << "2.5" << QStringList { " 1", " 2" };
    }
    void bloodSpendList()
    {
        QFETCH(QString, perTurn);
        QFETCH(QStringList, entries);
        QCOMPARE(bloodSpendEntries(perTurn), entries);
        QCOMPARE(bloodSpendEntries(u"25").last(), QStringLiteral("25"));
    }

    void leftCaptions()
    {
        QCOMPARE(willpowerLeftCaption(7), QStringLiteral("WP Left: 7"));
        // Zero is written out here, unlike in formatWholeOrNothing().
        QCOMPARE(bloodLeftCaption(0), QStringLiteral("BP Left: 0"));
    }
};

QTEST_GUILESS_MAIN(tst_Score)
#include "tst_score.moc"
