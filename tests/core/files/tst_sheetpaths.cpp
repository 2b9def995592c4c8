/*
 * Checks the path helpers with tables: each slot ending in _data fills rows of input and expected
 * output, and Qt Test calls the slot of the same name once per row, where QFETCH reads the values
 * back by column name. Column names and types in the two slots must therefore agree. The paths are
 * plain strings; no file or folder is created for them.
 */
#include <QTest>

#include "core/files/SheetPaths.h"

using namespace vantry;

using Recent = std::array<QString, 4>;
// The alias keeps the comma of std::array<QString, 4> out of the macro, which would otherwise
// split it into two arguments. The metatype lets Recent serve as a column type in addColumn and
// QFETCH.
Q_DECLARE_METATYPE(Recent)

class tst_SheetPaths : public QObject
{
    Q_OBJECT
private slots:
    // The path goes in front, its earlier copy and the empty entries go out, the rest keep their
    // order, and the list is cut or filled up with empty strings to four.
    void recentOrder_data()
    {
        QTest::addColumn<Recent>("before");
        QTest::addColumn<QString>("path");
        QTest::addColumn<Recent>("after");
        QTest::newRow("first file") << Recent {} << "/s/a.chr" << Recent { "/s/a.chr", "", "", "" };
        QTest::newRow("newest first") << Recent { "/s/a.chr", "", "", "" } << "/s/b.chr"
                                      << Recent { "/s/b.chr", "/s/a.chr", "", "" };
        QTest::newRow("same file twice stays once, first") << Recent { "/s/a.chr", "/s/b.chr", "/s/c.chr",
            "" } << "/s/b.chr" << Recent { "/s/b.chr", "/s/a.chr", "/s/c.chr", "" };
        QTest::newRow("already first") << Recent { "/s/a.chr", "/s/b.chr", "", "" } << "/s/a.chr"
                                       << Recent { "/s/a.chr", "/s/b.chr", "", "" };
        QTest::newRow("fifth file drops the oldest") << Recent { "/s/d.chr", "/s/c.chr", "/s/b.chr",
            "/s/a.chr" } << "/s/e.chr" << Recent { "/s/e.chr", "/s/d.chr", "/s/c.chr", "/s/b.chr" };
        QTest::newRow("letter case makes two entries")
            << Recent { "/s/a.chr", "", "", "" } << "/s/A.chr" << Recent { "/s/A.chr", "/s/a.chr", "", "" };
        QTest::newRow("empty entries close up") << Recent { "", "/s/a.chr", "", "/s/b.chr" } << "/s/c.chr"
                                                << Recent { "/s/c.chr", "/s/a.chr", "/s/b.chr", "" };
        // The path sits in the last slot, so taking it out makes the room that putting it first
        // needs: d, c and b each move down one and none is lost.
        QTest::newRow("the oldest moving up is kept") << Recent { "/s/d.chr", "/s/c.chr", "/s/b.chr",
            "/s/a.chr" } << "/s/a.chr" << Recent { "/s/a.chr", "/s/d.chr", "/s/c.chr", "/s/b.chr" };
    }
    void recentOrder()
    {
        QFETCH(Recent, before);
        QFETCH(QString, path);
        QFETCH(Recent, after);
        QCOMPARE(Menuu(before, path), after);
    }

    void importRouting_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("import");
        QTest::newRow("plain-text sheet") << "/home/a/vamp.txt" << true;
        QTest::newRow("sheet") << "/home/a/vamp.chr" << false;
        // What counts is the end of the whole path: .txt in a folder's name or before another
        // extension makes no import. The match is case-sensitive too.
        QTest::newRow("folder named .txt") << "/home/a/old.txt/vamp.chr" << false;
        QTest::newRow(".txt inside the name") << "/home/a/vamp.txt.chr" << false;
        QTest::newRow("upper case") << "/home/a/VAMP.TXT" << false;
        QTest::newRow("bare name") << "vamp.txt" << true;
        QTest::newRow("empty") << "" << false;
    }
    void importRouting()
    {
        QFETCH(QString, path);
        QFETCH(bool, import);
        QCOMPARE(isImportPath(path), import);
    }

    void rememberedFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::newRow("sheet in a folder") << "/home/anne/sheets/anne.chr"
                                           << "/home/anne/sheets";
        QTest::newRow("folder with a dot") << "/home/anne/sheets.old/anne.chr"
                                           << "/home/anne/sheets.old";
        QTest::newRow("hidden folder") << "/home/anne/.local/share/vantry/anne.chr"
                                       << "/home/anne/.local/share/vantry";
        QTest::newRow("name with two dots") << "/home/anne/anne.v2.chr"
                                            << "/home/anne";
        // The slash is the first character here, so cutting before it would leave an empty string,
        // which is the answer for a path without a folder. The root keeps its slash to stay
        // distinct.
        QTest::newRow("sheet in the root") << "/anne.chr"
                                           << "/";
        QTest::newRow("no extension") << "/home/anne/anne"
                                      << "/home/anne";
        QTest::newRow("no folder") << "anne.chr"
                                   << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void rememberedFolder()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QCOMPARE(rememberedFolderFromPath(path), folder);
    }

    void commandLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("blanks only") << "   "
                                     << "";
        // The line and the folder that commandLine() passes both have blanks at their ends; these
        // go before the two are joined with a slash.
        QTest::newRow("bare name in the remembered folder") << " anne.chr "
                                                            << "/home/anne/anne.chr";
        QTest::newRow("full path taken untrimmed") << "/tmp/x.chr "
                                                   << "/tmp/x.chr ";
        // A quote, not a slash, comes first, yet the remembered folder is not put in front.
        QTest::newRow("quotes are kept") << "\"/tmp/x.chr\""
                                         << "\"/tmp/x.chr\"";
    }
    void commandLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, path);
        QCOMPARE(commandLinePath(line, QStringLiteral(" /home/anne ")), path);
    }
};

QTEST_GUILESS_MAIN(tst_SheetPaths)
#include "tst_sheetpaths.moc"
