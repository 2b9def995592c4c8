#include "core/files/VtmImport.h"

#include "core/files/FileIo.h"
#include "core/sheet/Generation.h"
#include "core/sheet/Traits.h"
#include "core/text/LineEnds.h"
#include "core/text/Numbers.h"
#include "core/text/TextRules.h"

#include <algorithm>
#include <vector>

namespace vantry {

namespace {

constexpr int kDisciplineRows = 13;
constexpr int kMeritLines = 16;
constexpr qsizetype kRatingColumn = 45; // 0-based start of columns 46..49
constexpr qsizetype kMeritColumn = 50; // 0-based start of column 51
// A generated sheet is a few kilobytes; anything far larger is not one and is refused unread.
constexpr qint64 kMaxImportFileSize = 1024 * 1024;

enum Mode { Heading, Disciplines, OtherTraits };

// The line with every run of blanks cut to two.
QString squeezed(QStringView line)
{
    QString out;
    out.reserve(line.size());
    int blanks = 0;
    for (QChar c : line) {
        blanks = c == u' ' ? blanks + 1 : 0;
        if (blanks <= 2)
            out += c;
    }
    return out;
}

// The column line: each pair of blanks (a field gap) becomes "}{ ", so that every field of the line
// stands between braces and a value can be taken up to the "}" that closes its field.
QString columnLine(QStringView s)
{
    QString marked;
    marked.reserve(s.size() + 16);
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u' ' && i + 1 < s.size() && s[i + 1] == u' ') {
            marked += QLatin1String("}{ ");
            ++i;
        } else {
            marked += s[i];
        }
    }
    return QLatin1Char('{') + trimBlanks(marked) + QLatin1Char('}');
}

void replaceFirst(QString &text, QLatin1String from, QLatin1String to)
{
    const qsizetype at = text.indexOf(from);
    if (at >= 0)
        text.replace(at, from.size(), to);
}

// The names the import looks the 39 trait boxes up by: their printed names, except that the box
// printed "Bureaucracy" is found as "Academics" (the line's "Bureaucracy" is renamed to it first).
const std::array<QString, kTraitBoxCount> &lookupNames()
{
    static const std::array<QString, kTraitBoxCount> names = [] {
        std::array<QString, kTraitBoxCount> n;
        for (int k = 0; k < kTraitBoxCount; ++k)
            n[size_t(k)] = QLatin1String(traitBoxes()[size_t(k)].printed);
        n[trait::Bureaucracy] = QStringLiteral("Academics");
        return n;
    }();
    return names;
}

struct Label
{
    QLatin1String text;
    int box; // TxtC index
};

const Label kLabels[] = {
    { QLatin1String("Name:"), CharacterNameField },
    { QLatin1String("Clan:"), ClanField },
    { QLatin1String("Generation:"), GenerationField },
    { QLatin1String("Nature:"), NatureField },
    { QLatin1String("Demeanor:"), DemeanorField },
    { QLatin1String("Concept:"), ConceptField },
};

// Each virtue box's two labels; the second wins when a line holds both.
struct VirtueLabels
{
    QLatin1String first;
    QLatin1String second;
};

const VirtueLabels kVirtues[] = {
    { QLatin1String("Conscience  :"), QLatin1String("Callousness  :") },
    { QLatin1String("Self-Control  :"), QLatin1String("Instincts  :") },
    { QLatin1String("Courage  :"), QLatin1String("Morale  :") },
};

// For every place of the column line: whether it lies in the value of a "label: value" field, that
// is after a colon of its own field. Trait fields hold their colon after the name ("{Wits:}") or
// alone ("{ :}"), so a trait name never stands after a colon of its field.
std::vector<bool> labelValues(QStringView C)
{
    std::vector<bool> in(size_t(C.size()), false);
    bool afterColon = false;
    for (qsizetype i = 0; i < C.size(); ++i) {
        if (C[i] == u'{')
            afterColon = false;
        in[size_t(i)] = afterColon;
        if (C[i] == u':')
            afterColon = true;
    }
    return in;
}

VtmImportResult failed(VtmImportError error, int line)
{
    VtmImportResult r;
    r.error = error;
    r.errorLine = line;
    return r;
}

// A discipline row: the discipline, its rating in the four characters after the colon, then five
// characters dropped after that colon and the background in the rest of the row. S is left holding
// that rest. False when the rest holds no colon.
bool readDisciplineRow(QString &S, ChrSheet &s, int row)
{
    const qsizetype colon = S.indexOf(u':');
    s.TxtS[size_t(row)] = trimBlanks(QStringView(S).left(colon));
    s.TxtS1[size_t(row)] = trimBlanks(QStringView(S).mid(colon + 1, 4));
    S = S.mid(colon + 6);
    const qsizetype second = S.indexOf(u':');
    if (second < 0)
        return false;
    s.Txtm[size_t(row)] = trimBlanks(QStringView(S).left(second));
    const QStringView rating = QStringView(S).mid(second + 1, 4);
    if (val(rating) > 0)
        s.TxtB[size_t(row)] = trimBlanks(rating);
    return true;
}

// A heading line's column line, with the generator's names of four traits turned into the sheet's.
QString headingColumnLine(QStringView S)
{
    QString C = columnLine(S);
    replaceFirst(C, QLatin1String("Acting"), QLatin1String("Expression"));
    replaceFirst(C, QLatin1String("Repair"), QLatin1String("Crafts"));
    replaceFirst(C, QLatin1String("Music"), QLatin1String("Performance"));
    replaceFirst(C, QLatin1String("Bureaucracy"), QLatin1String("Academics"));
    return C;
}

void readHeadingLabels(QStringView C, ChrSheet &s)
{
    for (const Label &label : kLabels) {
        const qsizetype at = C.indexOf(label.text);
        if (at < 0)
            continue;
        // The one character after the label is skipped (a blank is expected there); the value runs
        // to the "}" closing its field. A label that closes its field has an empty value: a
        // generated sheet leaves a field it was given nothing for empty, and that must neither fail
        // the import nor take the next field's text.
        const qsizetype after = at + label.text.size();
        qsizetype close = C.indexOf(u'}', after);
        if (close < 0)
            close = C.size();
        const qsizetype start = std::min(after + 1, close);
        const QString value = trimBlanks(C.mid(start, close - start));
        s.TxtC[size_t(label.box)] = label.box == CharacterNameField ? QLatin1Char(' ') + value : value;
    }
}

void readVirtues(QStringView S, ChrSheet &s)
{
    for (size_t v = 0; v < std::size(kVirtues); ++v) {
        for (QLatin1String label : { kVirtues[v].first, kVirtues[v].second }) {
            const qsizetype at = S.indexOf(label);
            if (at >= 0)
                s.TxtV[v] = trimBlanks(S.mid(at + label.size() + 1));
        }
    }
}

// The trait ratings of a heading line's column line. False when a "name:  r" field leaves no value.
bool readHeadingTraits(QStringView C, ChrSheet &s)
{
    // "name  :  r" fields put " :" into the column line; the rating is then the two characters
    // after "}{ :}{", else the text after "name:}{ " up to its field's end.
    const bool spaced = C.contains(QLatin1String(" :"));
    const std::vector<bool> inValue = labelValues(C);
    const std::array<QString, kTraitBoxCount> &names = lookupNames();
    for (int k = 0; k < kTraitBoxCount; ++k) {
        const QString &name = names[size_t(k)];
        // A trait name in a heading field's value ("Concept: Lawyer") is part of that value, not the
        // trait; the first occurrence elsewhere counts, inside a longer word too.
        qsizetype at = C.indexOf(name);
        while (at >= 0 && inValue[size_t(at)])
            at = C.indexOf(name, at + 1);
        if (at < 0)
            continue;
        const QStringView rest = C.mid(at + name.size() + 4);
        QString value;
        if (spaced) {
            value = trimBlanks(rest.mid(2, 2));
            if (val(value) == 0)
                value.clear();
        } else {
            const qsizetype close = rest.indexOf(u'}');
            if (close < 0)
                return false;
            value = trimBlanks(rest.left(close));
        }
        s.Txt[size_t(k)] = value;
    }
    return true;
}

} // namespace

VtmImportResult importVtmSheet(const QByteArray &bytes)
{
    const QString text = fromFileText(bytes);
    const std::vector<QStringView> lines = splitLines(text);
    VtmImportResult r;
    ChrSheet &s = r.sheet;
    Mode mode = Heading;
    int row = 0;
    int merit = 0;

    for (size_t i = 0; i < lines.size(); ++i) {
        const QStringView L = lines[i];
        const int lineNo = int(i) + 1;
        if (L.contains(u"Discip"))
            mode = Disciplines;
        if (L.contains(u"Other Traits"))
            mode = OtherTraits;
        if (!L.contains(u':'))
            continue;

        QString S = squeezed(L);

        if (mode == Disciplines) {
            if (row >= kDisciplineRows)
                return failed(VtmImportError::TooManyDisciplineRows, lineNo);
            if (!readDisciplineRow(S, s, row))
                return failed(VtmImportError::BackgroundWithoutColon, lineNo);
            ++row;
        }

        // Only heading lines have a column line; in the other modes it is "{}", which holds no label
        // and no trait name.
        const QString C = mode == Heading ? headingColumnLine(S) : QString();
        if (mode == Heading)
            readHeadingLabels(C, s);

        if (L.contains(u"Willpower"))
            s.TxtV[WillpowerBox] = trimBlanks(L.mid(kRatingColumn, 4));
        if (L.contains(u"Humanity"))
            s.TxtV[HumanityBox] = trimBlanks(L.mid(kRatingColumn, 4));

        if (mode == OtherTraits && L.size() > kMeritColumn) {
            if (merit >= kMeritLines)
                return failed(VtmImportError::TooManyMeritLines, lineNo);
            s.TxtMF[size_t(merit++)] = trimBlanks(L.mid(kMeritColumn));
        }

        readVirtues(S, s);

        if (mode == Heading && !readHeadingTraits(C, s))
            return failed(VtmImportError::TraitWithoutValue, lineNo);
    }

    // A generation no sheet holds is left out: the sheet saved from the import must open again.
    if (!generationFitsSheet(s.TxtC[2]))
        s.TxtC[2].clear();
    r.ok = true;
    r.disciplineRows = row;
    r.meritLines = merit;
    return r;
}

VtmImportResult importVtmFile(const QString &path)
{
    const std::optional<QByteArray> bytes = readFileBytes(path, kMaxImportFileSize);
    if (!bytes)
        return failed(VtmImportError::Unreadable, 0);
    return importVtmSheet(*bytes);
}

} // namespace vantry
