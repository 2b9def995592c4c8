#include "core/files/TextExport.h"

#include "core/files/FileIo.h"
#include "core/sheet/SheetFields.h"
#include "core/sheet/Traits.h"
#include "core/text/Numbers.h"
#include "core/text/TextRules.h"

#include <cmath>

namespace vantry {

namespace {

// The leading number of a box as the design joins a number to a text: no blanks, a whole number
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

// The first line: the moment of the export.
void createdLine(Lines &out, const QDateTime &created)
{
    const QDate day = created.date();
    const QTime time = created.time();
    out << QLatin1String("VtM Character Sheet      Created: ")
        << QString::asprintf("%02d/%02d/%04d", day.month(), day.day(), day.year()) << QLatin1String("  at ")
        << QString::asprintf("%02d:%02d:%02d", time.hour(), time.minute(), time.second());
    out.end();
    out.end();
}

// The demographics, the virtues under the names the sheet shows, humanity, willpower and the pool.
void demographicLines(Lines &out, const TextExportSheet &in)
{
    const ChrSheet &s = in.sheet;
    out << QLatin1String("Character Name: ") << s.TxtC[CharacterNameField];
    out.end();
    out << QLatin1String("Clan: ") << in.cmbClan;
    out.end();
    out << QLatin1String("Generation: ") << trimBlanks(in.Combo2);
    out.end();
    out << QLatin1String("Nature: ") << trimBlanks(s.TxtC[NatureField]);
    out.end();
    out << QLatin1String("Demeanor: ") << trimBlanks(s.TxtC[DemeanorField]);
    out.end();
    out << QLatin1String("Concept: ") << trimBlanks(s.TxtC[ConceptField]);
    out.end();
    out << QLatin1String("Apparent Age: ") << trimBlanks(s.TxtC[ApparentAgeField]) << QLatin1String("     Real Age: ")
        << trimBlanks(s.TxtC[RealAgeField]);
    out.end();
    out << in.virtueCaptions[0] << QLatin1String(": ") << s.TxtV[VirtueOneBox] << QLatin1String(", ")
        << in.virtueCaptions[1] << QLatin1String(": ") << s.TxtV[VirtueTwoBox] << QLatin1String(", ")
        << in.virtueCaptions[2] << QLatin1String(": ") << s.TxtV[CourageBox];
    out.end();
    out << QLatin1String("Humanity: ") << s.TxtV[HumanityBox] << QLatin1String("   Path of: ") << s.TxtC[PathNameField];
    out.end();
    out << QLatin1String("Willpower: ") << s.TxtV[WillpowerBox];
    out.end();
    out << QLatin1String("Bloodpool: ") << numberOf(s.TxtV[BloodPoolBox]) << QLatin1String("  ") << in.lblMax;
    out.end();
    out.end();
}

// The attributes in three rows and the abilities in ten, tab-separated, each trait by its key; then
// the custom abilities that have a name, on one line.
void traitLines(Lines &out, const ChrSheet &s)
{
    const auto &boxes = traitBoxes();
    auto item
        = [&](int i) { return QLatin1String(boxes[size_t(i)].key) + QLatin1String(": ") + numberOf(s.Txt[size_t(i)]); };
    const QLatin1String tab("\t");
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
}

// A heading, then one line of the entries that have a name, each followed by ", ".
template <typename Entry> void listSection(Lines &out, QLatin1String heading, std::size_t count, Entry entry)
{
    out.line(heading);
    for (std::size_t k = 0; k < count; ++k)
        entry(k);
    out.end();
    out.line(QLatin1String(" "));
}

void disciplineLines(Lines &out, const ChrSheet &s)
{
    listSection(out, QLatin1String("DISCIPLINES"), s.TxtS.size(), [&](std::size_t k) {
        if (!s.TxtS[k].isEmpty())
            out << trimBlanks(s.TxtS[k]) << QLatin1String(": ") << numberOf(s.TxtS1[k]) << QLatin1String(", ");
    });
}

void pathSections(Lines &out, const ChrSheet &s, const ThaumTableRows &thaum, const NecroTableRows &necro)
{
    out.line(QLatin1String("THAUMATURGY PATHS"));
    pathLines(out, thaum, s.thaumLevels);
    out.end();
    out.line(QLatin1String(" "));
    out.line(QLatin1String("NECROMANCY PATHS"));
    pathLines(out, necro, s.necroLevels);
    out.end();
    out.line(QLatin1String(" "));
}

void backgroundLines(Lines &out, const ChrSheet &s)
{
    listSection(out, QLatin1String("BACKGROUNDS"), s.Txtm.size(), [&](std::size_t k) {
        if (!s.Txtm[k].isEmpty())
            out << s.Txtm[k] << QLatin1String(" ") << numberOf(s.TxtB[k]) << QLatin1String(", ");
    });
}

void meritLines(Lines &out, const ChrSheet &s)
{
    listSection(out, QLatin1String("MERITS/FLAWS"), s.TxtMF.size(), [&](std::size_t k) {
        if (!s.TxtMF[k].isEmpty())
            out << s.TxtMF[k] << QLatin1String(", ");
    });
}

void noteLines(Lines &out, const ChrSheet &s)
{
    out.line(QLatin1String("NOTES"));
    if (!s.TxtHst.isEmpty()) {
        out << s.TxtHst;
        out.end();
    }
    out.end();
    out.line(QLatin1String(" "));
}

} // namespace

QByteArray writeTextExport(const TextExportSheet &in, const ThaumTableRows &thaum, const NecroTableRows &necro)
{
    const ChrSheet &s = in.sheet;
    Lines out;
    createdLine(out, in.created);
    demographicLines(out, in);
    traitLines(out, s);
    disciplineLines(out, s);
    pathSections(out, s, thaum, necro);
    backgroundLines(out, s);
    meritLines(out, s);
    noteLines(out, s);
    return toFileText(withCrLf(out.text()));
}

bool writeTextExportFile(
    const QString &path, const TextExportSheet &in, const ThaumTableRows &thaum, const NecroTableRows &necro)
{
    return writeFileSafely(path, writeTextExport(in, thaum, necro));
}

} // namespace vantry
