// The line ends of the program's texts: how a text splits into lines, and the CR LF of its texts as
// the LF of a text box.
#include <QTest>

#include "core/text/LineEnds.h"

using namespace vantry;

// Both functions treat a CR directly before an LF as one line end; they differ in what happens to
// a lone CR or LF.
class tst_LineEnds : public QObject
{
    Q_OBJECT
private slots:
    void lines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("one line without an end") << "a" << QStringList { "a" };
        QTest::newRow("an end at the very end starts no line") << "a\r\n" << QStringList { "a" };
        QTest::newRow("CR LF, lone LF, lone CR") << "a\r\nb\nc\rd" << QStringList { "a", "b", "c", "d" };
        QTest::newRow("LF CR is two ends") << "a\n\rb" << QStringList { "a", "", "b" };
        QTest::newRow("empty lines count") << "\r\n\r\nx" << QStringList { "", "", "x" };
        // The first CR ends a by itself, then CR LF ends an empty line, so there are two ends and
        // not three.
        QTest::newRow("CR CR LF") << "a\r\r\nb" << QStringList { "a", "", "b" };
    }
    void lines()
    {
        QFETCH(QString, text);
        QStringList got;
        for (QStringView line : splitLines(text))
            got << line.toString();
        QTEST(got, "lines");
    }

    void crLfToLf_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("CR LF") << "a\r\nb\r\n" << "a\nb\n";
        QTest::newRow("a lone CR and a lone LF stay") << "a\rb\nc" << "a\rb\nc";
        // One pass only: the LF that replaces CR LF now follows the first CR, and that new pair
        // stays.
        QTest::newRow("CR CR LF") << "a\r\r\nb" << "a\r\nb";
        QTest::newRow("LF CR") << "a\n\rb" << "a\n\rb";
        QTest::newRow("empty") << "" << "";
    }
    void crLfToLf()
    {
        QFETCH(QString, text);
        // The slot has the function's name and hides it inside the class, so the call needs
        // vantry::.
        QTEST(vantry::crLfToLf(text), "shown");
    }
};

QTEST_GUILESS_MAIN(tst_LineEnds)
#include "tst_lineends.moc"
