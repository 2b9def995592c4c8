/*
 * Pins how text becomes numbers and numbers become text, and how text becomes bytes and comes
 * back. val takes the number at the front of a text, toInt16 rounds a value into 16 bits, and
 * three writers differ in their blanks. toCodePage puts ? for a letter that the page lacks, so it
 * can lose text, while toFileText switches such a line to UTF-8; fromFileText has to make the same
 * choice from the bytes alone, line by line.
 */
#include <QTest>

#include "core/text/Numbers.h"
#include "core/text/TextRules.h"

using namespace vantry;
using namespace Qt::StringLiterals;

class tst_Numbers : public QObject
{
    Q_OBJECT
private slots:
    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("plain") << "5" << 5.0;
        QTest::newRow("suffix") << "1HL" << 1.0;
        QTest::newRow("word") << "WP" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("blank") << " " << 0.0;
        QTest::newRow("dash") << "-" << 0.0;
        QTest::newRow("N/A") << "N/A" << 0.0;
        QTest::newRow("leading blanks") << "   12" << 12.0;
        // Blanks are dropped inside the number too, so 1 2 reads as 12 and not as 1.
        QTest::newRow("inner blanks") << "1 2" << 12.0;
        QTest::newRow("negative") << "-3" << -3.0;
        QTest::newRow("fraction") << " 2.5x" << 2.5;
        QTest::newRow("fraction over") << "-2/1" << -2.0;
        QTest::newRow("exponent") << "1E3" << 1000.0;
        QTest::newRow("exponent without digits") << "3E" << 3.0;
        QTest::newRow("hex") << "&HFF" << 255.0;
        // The four digits are the bits of a signed 16-bit number: FFFF is -1, while FF still fits
        // as 255.
        QTest::newRow("hex 16-bit") << "&HFFFF" << -1.0;
        QTest::newRow("octal") << "&O17" << 15.0;
        QTest::newRow("generation") << "13th" << 13.0;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("line break kept out") << "\r\n7" << 7.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(val(text), expected);
    }

    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("overflow");
        QTest::newRow("half down to even") << 2.5 << 2 << false;
        QTest::newRow("half up to even") << 3.5 << 4 << false;
        QTest::newRow("negative half") << -2.5 << -2 << false;
        QTest::newRow("ordinary") << 2.6 << 3 << false;
        QTest::newRow("top") << 32767.0 << 32767 << false;
        // A value out of range is held at the nearest limit and sets the flag; it does not wrap,
        // which would turn 32768 into -32768.
        QTest::newRow("past top") << 32768.0 << 32767 << true;
        QTest::newRow("past bottom") << -40000.0 << -32768 << true;
    }
    void rounding()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QFETCH(bool, overflow);
        bool over = false;
        QCOMPARE(int(toInt16(value, &over)), expected);
        QCOMPARE(over, overflow);
    }

    void writtenForms()
    {
        QCOMPARE(plainNumber(5), QStringLiteral("5"));
        QCOMPARE(plainNumber(-1), QStringLiteral("-1"));
        // blankedNumber puts a blank before the minus as well, while printNumber has a leading
        // blank only in place of a sign and adds another at the end. printNumber also drops the 0
        // before the point: 0.5 becomes .5.
        QCOMPARE(blankedNumber(3), QStringLiteral(" 3"));
        QCOMPARE(blankedNumber(-2), QStringLiteral(" -2"));
        QCOMPARE(printNumber(3000), QStringLiteral(" 3000 "));
        QCOMPARE(printNumber(-2147483643), QStringLiteral("-2147483643 "));
        QCOMPARE(printNumber(1234.5), QStringLiteral(" 1234.5 "));
        QCOMPARE(printNumber(0.5), QStringLiteral(" .5 "));
        QCOMPARE(printNumber(0), QStringLiteral(" 0 "));
    }

    void trimming()
    {
        QCOMPARE(trimBlanks(u"  a b  "), QStringLiteral("a b"));
        // Only blanks are trimmed; a line break or tab at the edge stays.
        QCOMPARE(trimBlanks(u" a\r\n"), QStringLiteral("a\r\n"));
        QCOMPARE(trimBlanks(u"\ta "), QStringLiteral("\ta"));
        QCOMPARE(trimBlanks(u"   "), QString());
    }

    void containsRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<int>("position");
        QTest::newRow("found") << "Lasombra" << "som" << 3;
        QTest::newRow("absent") << "Brujah" << "AT" << 0;
        QTest::newRow("case matters") << "Toreador at" << "AT" << 0;
        // Positions count from 1, with 0 for absent. An empty needle is found at 1, except in an
        // empty text, where the answer is 0.
        QTest::newRow("empty in text") << "abc" << "" << 1;
        QTest::newRow("empty in empty") << "" << "" << 0;
        QTest::newRow("text in empty") << "" << "a" << 0;
    }
    void containsRule()
    {
        QFETCH(QString, text);
        QFETCH(QString, needle);
        QFETCH(int, position);
        QCOMPARE(int(inStr(text, needle)), position);
    }

    void codePage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << "Ann" << QByteArray("Ann");
        QTest::newRow("latin-1") << QString::fromUtf8("é") << QByteArray("\xE9");
        QTest::newRow("euro") << QString::fromUtf8("€") << QByteArray("\x80");
        QTest::newRow("dash") << QString::fromUtf8("–") << QByteArray("\x96");
        QTest::newRow("missing") << QString::fromUtf8("Ж") << QByteArray("?");
        // The character takes two QChar units but gives a single ?.
        QTest::newRow("outside the plane") << QString::fromUtf8("😀") << QByteArray("?");
    }
    void codePage()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(toCodePage(text), bytes);
        // ? marks a lost letter, so those rows cannot be read back.
        if (!bytes.contains('?'))
            QCOMPARE(fromCodePage(bytes), text);
    }

    // The files' text, line by line: what fits the code page stays in it, any other line is UTF-8.
    void fileText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << "Ann\r\n" << QByteArray("Ann\r\n");
        QTest::newRow("page letters stay one byte") << u"Zoë €\r\n"_s << QByteArray("Zo\xEB \x80\r\n");
        QTest::newRow("one letter missing: the line is UTF-8")
            << u"Zoë Łucja\r\n"_s << QByteArray("Zo\xC3\xAB \xC5\x81ucja\r\n");
        QTest::newRow("each line by itself, CR or LF") << u"Zoë\r\nΩ\rë\nЖ"_s
                                                       << QByteArray("Zo\xEB\r\n\xCE\xA9\r\xEB\n\xD0\x96");
        QTest::newRow("outside the plane") << u"a😀"_s << QByteArray("a\xF0\x9F\x98\x80");
        // As the page bytes C3 A9 this would be read as é, so the line is written as UTF-8 though
        // the page has both letters.
        QTest::newRow("page letters whose bytes form UTF-8") << u"Ã©"_s << QByteArray("\xC3\x83\xC2\xA9");
        QTest::newRow("empty lines") << "\r\n\r\n" << QByteArray("\r\n\r\n");
    }
    void fileText()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(toFileText(text), bytes);
        QCOMPARE(fromFileText(bytes), text);
    }

    // Bytes that are not well-formed UTF-8 are read in the code page, as every file was.
    void fileTextInThePage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("a lone page letter") << QByteArray("Zo\xEB");
        // Lines are judged apart, so A9 on the next line cannot complete the C3.
        QTest::newRow("a sequence cut at the line's end") << QByteArray("a\xC3\r\n\xA9");
        QTest::newRow("too long a form") << QByteArray("\xC0\xAF");
        QTest::newRow("a surrogate half") << QByteArray("\xED\xA0\x80");
        QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80");
        // E9 would open a three-byte sequence, which t cannot continue, so the line is read in the
        // page as été.
        QTest::newRow("a stray continuation byte") << QByteArray("\xE9t\xE9");
    }
    void fileTextInThePage()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(fromFileText(bytes), fromCodePage(bytes));
        // Writing the text back must give the same bytes, so a file in the page is not turned into
        // UTF-8 by opening and saving it.
        QCOMPARE(toFileText(fromFileText(bytes)), bytes);
    }
};

QTEST_GUILESS_MAIN(tst_Numbers)
#include "tst_numbers.moc"
