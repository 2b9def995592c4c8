// The HTML post, byte for byte.
#include "core/roller/HtmlPost.h"

#include <QTest>

using namespace vantry;

// Qt Test runs post() once for each row of post_data(), so a new case needs only a new row.
class tst_HtmlPost : public QObject
{
    Q_OBJECT
private slots:
    void post_data();
    void post();
};

void tst_HtmlPost::post_data()
{
    // Slots are positional: 0 picture, 1 font name, 2 colour, 3 size, 4 text, 5 bold, 6 italic, 7
    // centred. The last three act as switches, which the rows turn on with "X".
    QTest::addColumn<QStringList>("slotTexts");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("rollCode");
    QTest::addColumn<QString>("expected");

    // The code ends in its own line break, so in the expected posts the closing </font> starts a
    // new line.
    const QString code = QStringLiteral("20261221113000*1*Dex+Fir*6*3\r\n");
    QTest::newRow("all slots empty")
        << QStringList(8) << QStringLiteral("Rolled: 3 successes") << code
        << QStringLiteral("Rolled: 3 successes\r\n\r\n<font size=1>") + code + QStringLiteral("</font>");
    QTest::newRow("no roll yet, no result: the line breaks stay")
        << QStringList(8) << QString() << QString() << QStringLiteral("\r\n\r\n<font size=1></font>");
    QTest::newRow("result trimmed of blanks, inner line breaks kept")
        << QStringList(8) << QStringLiteral("  a\r\nb  ") << QString()
        << QStringLiteral("a\r\nb\r\n\r\n<font size=1></font>");
    // The font name loses its outer blanks: " Tahoma " becomes name=Tahoma.
    QTest::newRow("name, bold, centred")
        << QStringList {"", " Tahoma ", "", "", "", "X", "", "X"} << QStringLiteral("R") << code
        << QStringLiteral("<font name=Tahoma><B><CENTER>R\r\n\r\n<font size=1>") + code
               + QStringLiteral("</font></CENTER></B></font>");
    // Tags open in slot order, except that the text comes after all of them, and they close in the
    // opposite order around both result and roll code.
    QTest::newRow("every slot")
        << QStringList {"http://x/p.gif", "Arial", "#FF0000", "3", "Line one\r\nline two", "X", "X", "X"}
        << QStringLiteral("R") << code
        << QStringLiteral("<IMG SRC=\"http://x/p.gif\"><font name=Arial><font color=#FF0000><font size=3>"
                          "<B><I><CENTER>\r\nLine one\r\nline twoR\r\n\r\n<font size=1>")
               + code + QStringLiteral("</font></CENTER></I></B></font></font></font>");
    QTest::newRow("blank-only slots count as empty")
        << QStringList {"  ", " ", "   ", " ", "  ", " ", " ", " "} << QStringLiteral("R") << QString()
        << QStringLiteral("R\r\n\r\n<font size=1></font>");
    // The break goes before the text and none follows it, so "Hi" and "R" run together as "HiR".
    QTest::newRow("text alone: the post begins with the line break")
        << QStringList {"", "", "", "", "Hi", "", "", ""} << QStringLiteral("R") << QString()
        << QStringLiteral("\r\nHiR\r\n\r\n<font size=1></font>");
    QTest::newRow("size and colour close in reverse order")
        << QStringList {"", "", "red", "2", "", "", "", ""} << QStringLiteral("R") << QString()
        << QStringLiteral("<font color=red><font size=2>R\r\n\r\n<font size=1></font></font></font>");
    QTest::newRow("tags written as typed")
        << QStringList {"a\"b", "<x>", "", "", "", "", "", ""} << QString() << QString()
        << QStringLiteral("<IMG SRC=\"a\"b\"><font name=<x>>\r\n\r\n<font size=1></font></font>");
}

void tst_HtmlPost::post()
{
    // The names and types here must match the addColumn calls, or the fetch fails at run time.
    QFETCH(QStringList, slotTexts);
    QFETCH(QString, result);
    QFETCH(QString, rollCode);
    QFETCH(QString, expected);
    HtmlPostSlots settings;
    // value() gives an empty string past the end of the list, so a row with fewer than eight texts
    // would leave the remaining slots empty.
    for (int i = 0; i < 8; ++i)
        settings[size_t(i)] = slotTexts.value(i);
    QCOMPARE(buildHtmlPost(settings, result, rollCode), expected);
}

QTEST_GUILESS_MAIN(tst_HtmlPost)
#include "tst_htmlpost.moc"
