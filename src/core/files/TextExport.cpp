#include "core/files/TextExport.h"

#include "core/files/FileIo.h"
#include "core/sheet/Traits.h"
#include "core/text/Numbers.h"
#include "core/text/TextRules.h"

#include <cmath>

namespace vantry {

namespace {

// The leading number of a box as the program joins a number to a text: no blanks, a whole number
// as its digits, anything else with up to fifteen significant digits.
QString numberOf(QStringView box)
{
    const double v = val(box);
    if (v == std::floor(v) && std::fabs(v) < 1e15)
        return QString::number(qint64(v));
    return QString::number(v, 'g', 15).toUpper();
}

// Every line of the file ends with CR LF, so a break inside a value (LF from a multi-line box, or a
// lone CR) is written as CR LF as well.
QString withCrLf(const QString &text)
{
    QString out;
    out.reserve(text.size() + 64);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            out += QLatin1String("\r\n");
            if (i + 1 < n && text[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            out += QLatin1String("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}

class Lines
{
public:
    Lines() { m_text.reserve(4096); }
    Lines &operator<<(QStringView t)
    {
        m_text += t;
        return *this;
    }
    Lines &operator<<(QLatin1String t)
    {
        m_text += t;
        return *this;
    }
    void end() { m_text += QLatin1String("\r\n"); }
    void line(QLatin1String t)
    {
        m_text += t;
        end();
    }
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// One path line for each level box that holds anything: the table row of that path's level.
template <std::size_t Rows, std::size_t Paths>
void pathLines(Lines &out, const std::array<PathTableRow, Rows> &table, const std::array<QString, Paths> &levels)
{
    for (std::size_t p = 0; p < Paths; ++p) {
        const QString &box = levels[p];
        if (box.isEmpty())
            continue;
        bool overflow = false;
        const qint16 level = toInt16(val(box), &overflow);
        if (!overflow && level >= 1 && level <= 5) {
            const PathTableRow &row = table[p * 5 + std::size_t(level)];
            out << row.field[0] << QLatin1String(" ") << row.field[2] << QLatin1String(": ")
                << trimBlanks(row.field[1]);
        } else {
            // A level outside the path's five rows names no power of it.
            out << table[p * 5 + 1].field[0] << QLatin1String(" ") << numberOf(box) << QLatin1String(": ");
        }
        out.end();
    }
}

} // namespace

QByteArray writeTextExport(const TextExportSheet &in, const ThaumTableRows &thaum, const NecroTableRows &necro)
{
    const ChrSheet &s = in.sheet;
    const auto &boxes = traitBoxes();
    auto item
        = [&](int i) { return QLatin1String(boxes[size_t(i)].key) + QLatin1String(": ") + numberOf(s.Txt[size_t(i)]); };
    const QLatin1String tab("\t");

    Lines out;
    const QDate day = in.created.date();
    const QTime time = in.created.time();
    out << QLatin1String("VtM Character Sheet      Created: ")
        << QString::asprintf("%02d/%02d/%04d", day.month(), day.day(), day.year()) << QLatin1String("  at ")
        << QString::asprintf("%02d:%02d:%02d", time.hour(), time.minute(), time.second());
    out.end();
    out.end();
    out << QLatin1String("Character Name: ") << s.TxtC[0];
    out.end();
    out << QLatin1String("Clan: ") << in.cmbClan;
    out.end();
    out << QLatin1String("Generation: ") << trimBlanks(in.Combo2);
    out.end();
    out << QLatin1String("Nature: ") << trimBlanks(s.TxtC[3]);
    out.end();
    out << QLatin1String("Demeanor: ") << trimBlanks(s.TxtC[4]);
    out.end();
    out << QLatin1String("Concept: ") << trimBlanks(s.TxtC[5]);
    out.end();
    out << QLatin1String("Apparent Age: ") << trimBlanks(s.TxtC[8]) << QLatin1String("     Real Age: ")
        << trimBlanks(s.TxtC[7]);
    out.end();
    out << in.virtueCaptions[0] << QLatin1String(": ") << s.TxtV[0] << QLatin1String(", ") << in.virtueCaptions[1]
        << QLatin1String(": ") << s.TxtV[1] << QLatin1String(", ") << in.virtueCaptions[2] << QLatin1String(": ")
        << s.TxtV[2];
    out.end();
    out << QLatin1String("Humanity: ") << s.TxtV[4] << QLatin1String("   Path of: ") << s.TxtC[6];
    out.end();
    out << QLatin1String("Willpower: ") << s.TxtV[3];
    out.end();
    out << QLatin1String("Bloodpool: ") << numberOf(s.TxtV[5]) << QLatin1String("  ") << in.lblMax;
    out.end();
    out.end();

    for (int r = 0; r < 3; ++r) {
        out << item(r) << tab << tab << item(r + 3) << tab << item(r + 6);
        out.end();
    }
    out.line(QLatin1String(" "));
    for (int r = 9; r <= 18; ++r) {
        out << item(r) << tab << tab << item(r + 10) << tab << tab << item(r + 20);
        out.end();
    }
    for (int k = 0; k < 6; ++k) {
        if (!s.TxtA[size_t(k)].isEmpty())
            out << s.TxtA[size_t(k)] << QLatin1String(": ") << numberOf(s.Txt[size_t(kFirstCustomTrait + k)])
                << QLatin1String(", ");
    }
    out.end();
    out.line(QLatin1String(" "));

    out.line(QLatin1String("DISCIPLINES"));
    for (size_t k = 0; k < s.TxtS.size(); ++k) {
        if (!s.TxtS[k].isEmpty())
            out << trimBlanks(s.TxtS[k]) << QLatin1String(": ") << numberOf(s.TxtS1[k]) << QLatin1String(", ");
    }
    out.end();
    out.line(QLatin1String(" "));

    out.line(QLatin1String("THAUMATURGY PATHS"));
    pathLines(out, thaum, s.thaumLevels);
    out.end();
    out.line(QLatin1String(" "));
    out.line(QLatin1String("NECROMANCY PATHS"));
    pathLines(out, necro, s.necroLevels);
    out.end();
    out.line(QLatin1String(" "));

    out.line(QLatin1String("BACKGROUNDS"));
    for (size_t k = 0; k < s.Txtm.size(); ++k) {
        if (!s.Txtm[k].isEmpty())
            out << s.Txtm[k] << QLatin1String(" ") << numberOf(s.TxtB[k]) << QLatin1String(", ");
    }
    out.end();
    out.line(QLatin1String(" "));

    out.line(QLatin1String("MERITS/FLAWS"));
    for (const QString &merit : s.TxtMF) {
        if (!merit.isEmpty())
            out << merit << QLatin1String(", ");
    }
    out.end();
    out.line(QLatin1String(" "));

    out.line(QLatin1String("NOTES"));
    if (!s.TxtHst.isEmpty()) {
        out << s.TxtHst;
        out.end();
    }
    out.end();
    out.line(QLatin1String(" "));

    return toCodePage(withCrLf(out.text()));
}

bool writeTextExportFile(
    const QString &path, const TextExportSheet &in, const ThaumTableRows &thaum, const NecroTableRows &necro)
{
    return writeFileSafely(path, writeTextExport(in, thaum, necro));
}

} // namespace vantry
