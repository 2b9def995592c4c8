/*
 * Turns a ChrSheet into the bytes of a sheet file and such bytes back into a ChrSheet. Saving
 * cleans the values and appends them as quoted lines to one text, which is encoded once at the
 * end. Opening splits the decoded text into lines, reads the first block by line number, then
 * hands each non-empty later line to applyKeyed, which picks the target by the line's prefix. Both
 * directions share one line layout, so a change to the writer's order or line counts needs the
 * same change in the reader. The first limit broken ends the reading, and the caller gets a fresh,
 * blank result.
 */
#include "core/files/ChrSheet.h"

#include "core/files/FileIo.h"
#include "core/sheet/Generation.h"
#include "core/text/LineEnds.h"
#include "core/text/Numbers.h"
#include "core/text/TextRules.h"

namespace vantry {

namespace {

constexpr int kFixedLines = 96;

// A value must stay on its own line: a line break inside it would shift every line after it. Each
// break (CR LF, CR or LF) becomes "|", the notes' own mark for a break.
QString oneLine(QStringView v)
{
    if (!v.contains(u'\r') && !v.contains(u'\n'))
        return v.toString();
    QString out;
    out.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        const QChar c = v[i];
        if (c == u'\r') {
            out += u'|';
            // Skips the LF of a CR LF pair, so that "a", CR, LF, "b" gives "a|b" and not "a||b".
            if (i + 1 < v.size() && v[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            out += u'|';
        } else {
            out += c;
        }
    }
    return out;
}

QString cleanValue(QStringView v)
{
    // Breaks are turned into bars before the trimming, so a break at the end of a value is kept as
    // a bar.
    return trimBlanks(oneLine(v));
}

// The way back from oneLine. Every bar becomes CR LF, so a lone CR or LF that was saved also comes
// back as CR LF.
QString breaksFromBars(QStringView v)
{
    QString out;
    out.reserve(v.size() + 8);
    for (QChar c : v) {
        if (c == u'|')
            out += QLatin1String("\r\n");
        else
            out += c;
    }
    return out;
}

// Builds the file as one string, a line per put. A quote inside a value needs no escape, because
// the reader strips just the outermost character on each side: a"b is stored as "a"b" and comes
// back whole.
class Writer
{
public:
    Writer() { m_out.reserve(8192); }
    void put(QStringView value)
    {
        m_out += u'"';
        m_out += value;
        m_out += QLatin1String("\"\r\n");
    }
    void put(QStringView key, QStringView rest)
    {
        m_out += u'"';
        m_out += key;
        m_out += rest;
        m_out += QLatin1String("\"\r\n");
    }
    QByteArray bytes() const { return toFileText(m_out); }

private:
    QString m_out;
};

// A line without its first and last character (a character outside the basic plane is one); empty
// for a line of two characters or fewer.
QString inner(QStringView line)
{
    // For "ab" in quotes b is 1 and e is 3, which leaves ab; for a bare pair of quotes both are 1
    // and the result is empty. The characters removed are not checked to be quotes.
    const qsizetype b = charSizeAt(line, 0), e = line.size() - charSizeBefore(line, line.size());
    return e <= b ? QString() : line.sliced(b, e - b).toString();
}

// The reader's state: the lines of the file and how far the reading got.
class Reader
{
public:
    explicit Reader(const QByteArray &bytes)
        : m_text(fromFileText(bytes))
        , m_lines(splitLines(m_text))
    {
    }

    int count() const { return int(m_lines.size()); }

    // The value of 1-based line k: the trimmed line without its first and last character.
    QString value(int k) const { return inner(trimBlanks(m_lines[size_t(k - 1)])); }
    // Lines count from 1, and k is not checked here: callers must compare it with count() first.
    QStringView raw(int k) const { return m_lines[size_t(k - 1)]; }

private:
    // The views in m_lines point into this text, so it must be declared before them, to be
    // initialised first, and must not change while they are in use.
    QString m_text;
    std::vector<QStringView> m_lines;
};

struct Failure
{
    ChrReadError error;
    int line;
};

// A weapon index as the list's selection takes it: a number, rounded half to even, -1 .. last item.
bool weaponIndex(QStringView rest, qsizetype items, qint16 *index)
{
    if (!isNumberText(rest))
        return false;
    bool overflow = false;
    const qint16 n = toInt16(val(rest), &overflow);
    // With three items, -1, 0, 1 and 2 are accepted and 3 is refused; "2.5" rounds to 2 and
    // passes. The output is set only on success.
    if (overflow || n < -1 || n >= items)
        return false;
    *index = n;
    return true;
}

// Applies one keyed value; false with *failure set when it breaks one of the reader's limits.
bool applyKeyed(const QString &v, int line, ChrReadResult &r, std::array<int, 6> &rows, Failure *failure)
{
    ChrSheet &s = r.sheet;
    enum { Disc, DiscRating, Back, BackRating, Merit };
    QString key;
    // Tests a prefix and, on a match, remembers it as the key, whose length then tells rest()
    // where the value starts.
    auto take = [&](QLatin1String k) {
        if (!v.startsWith(k))
            return false;
        key = k;
        return true;
    };
    auto rest = [&] { return v.mid(key.size()); };
    auto fail = [&](ChrReadError e) {
        *failure = { e, line };
        return false;
    };
    // Stores into the next free row of one column. The limit is tested before the write: with 13
    // rows the 14th line finds the counter at 13 and fails instead of writing past the array.
    // Names and ratings have separate counters, so they pair up by their order in the file.
    auto row = [&](int counter, int limit, ChrReadError e, QString *target) {
        if (rows[counter] >= limit)
            return fail(e);
        target[rows[counter]++] = rest();
        return true;
    };

    bool ok = true;
    if (take(QLatin1String("C-"))) {
        s.TxtC[6] = rest();
    } else if (take(QLatin1String("G1-"))) {
        s.TxtC[7] = rest();
    } else if (take(QLatin1String("G2-"))) {
        s.TxtC[8] = rest();
    } else if (take(QLatin1String("F-"))) {
        s.cmbW.append(rest());
    } else if (take(QLatin1String("A"))) {
        bool overflow = false;
        // The two characters after the "A" are the index: "A07-Knives" gives slot 7 and the text
        // "Knives". The bound 50 is the last slot of Specialties, though the writer stops at 44.
        const qint16 n = toInt16(val(QStringView(v).mid(1, 2)), &overflow);
        if (overflow || n < 0 || n > 50)
            return fail(ChrReadError::SpecialtyIndex);
        qsizetype after = 0; // everything after the fourth character
        for (int c = 0; c < 4; ++c)
            after += charSizeAt(v, after);
        s.Specialties[size_t(n)] = v.mid(after);
    } else if (take(QLatin1String("D1-"))) {
        ok = row(Disc, 13, ChrReadError::TooManyDisciplines, s.TxtS.data());
    } else if (take(QLatin1String("D2-"))) {
        ok = row(DiscRating, 13, ChrReadError::TooManyDisciplines, s.TxtS1.data());
    } else if (take(QLatin1String("M-"))) {
        s.cmbM.append(rest());
    } else if (take(QLatin1String("B1-"))) {
        ok = row(Back, 16, ChrReadError::TooManyBackgrounds, s.Txtm.data());
    } else if (take(QLatin1String("B2-"))) {
        ok = row(BackRating, 16, ChrReadError::TooManyBackgrounds, s.TxtB.data());
    } else if (take(QLatin1String("M1-"))) {
        ok = row(Merit, 16, ChrReadError::TooManyBackgrounds, s.TxtMF.data());
    } else if (v.size() >= 4 && v[3] == u'-' && v[2] >= u'0' && v[2] <= u'9'
        && (v.startsWith(QLatin1String("HT")) || v.startsWith(QLatin1String("TH"))
            || v.startsWith(QLatin1String("NC")))) {
        const int d = v[2].unicode() - u'0';
        // The key is set by hand, as the digit varies, and must be set before rest() is used
        // below.
        key = v.left(4);
        if (v.startsWith(QLatin1String("HT")) && d <= 7)
            s.HtmlPost[size_t(d)] = d == 4 ? breaksFromBars(rest()) : rest();
        else if (v.startsWith(QLatin1String("TH")) && d <= 4)
            s.thaumLevels[size_t(d)] = rest();
        else if (v.startsWith(QLatin1String("NC")) && d <= 2)
            s.necroLevels[size_t(d)] = rest();
        else
            return true; // "HT8-", "TH5-", ...: no key, ignored
    } else if (take(QLatin1String("W1-")) || take(QLatin1String("W2-"))) {
        // The index is checked against the items read so far, so the "F-" and "M-" lines must
        // stand before the choices, as the writer puts them.
        const bool firearm = key == QLatin1String("W1-");
        const QStringList &items = firearm ? s.cmbW : s.cmbM;
        if (items.isEmpty())
            return true; // skipped: the list has nothing to select
        qint16 index = -1;
        if (!weaponIndex(rest(), items.size(), &index))
            return fail(ChrReadError::WeaponIndex);
        (firearm ? s.FirearmIndex : s.MeleeIndex) = index;
        (firearm ? r.firearmChosen : r.meleeChosen) = true;
    } else if (take(QLatin1String("BP1-"))) {
        // The flag records that the line was there, even with an empty value, so the caller can
        // tell an empty value from a missing line.
        s.TxtV[5] = rest();
        r.bloodPoolRead = true;
    } else if (take(QLatin1String("BP2-"))) {
        s.TxtV[6] = rest();
        r.bloodPerTurnRead = true;
    } else if (take(QLatin1String("IM-"))) {
        s.picturePath = rest();
    } else {
        return true; // no key: ignored
    }
    // Branches that return early never get here, so ignored and skipped lines are not recorded.
    // For a specialty the key is just "A", so "A07-Knives" is recorded with the value "07-Knives".
    if (ok)
        r.keyedLines.push_back({ line, key, rest() });
    return ok;
}

// Starts from a new result rather than the partly filled one, so no value read before the failure
// reaches the caller.
ChrReadResult failed(Failure f, int lineCount)
{
    ChrReadResult r;
    r.ok = false;
    r.error = f.error;
    r.errorLine = f.line;
    r.lineCount = lineCount;
    return r;
}

} // namespace

QByteArray writeChrSheet(const ChrSheet &s)
{
    Writer w;
    // The reader does not look at this line, but it must be there, since every later position
    // counts from it.
    w.put(u"Character Sheet V.4");
    for (int i = 0; i < 6; ++i)
        w.put(cleanValue(s.TxtC[size_t(i)]));
    for (const QString &v : s.TxtA)
        w.put(cleanValue(v));
    for (const QString &v : s.Txt)
        w.put(cleanValue(v));
    for (int i = 0; i < 18; ++i)
        w.put(u"");
    for (int i = 0; i < 5; ++i)
        w.put(cleanValue(s.TxtV[size_t(i)]));
    for (int i = 0; i < 12; ++i)
        w.put(u"");
    w.put(cleanValue(s.TxtHst));
    w.put(u"");
    w.put(u"");

    w.put(u"C-", cleanValue(s.TxtC[6]));
    w.put(u"G1-", cleanValue(s.TxtC[7]));
    w.put(u"G2-", cleanValue(s.TxtC[8]));
    // Items are neither trimmed nor dropped when blank: the weapon choice is a position in this
    // list, and a lost item would shift it.
    for (const QString &item : s.cmbW)
        w.put(u"F-", oneLine(item));
    for (int i = 0; i <= 44; ++i) {
        const QString specialty = cleanValue(s.Specialties[size_t(i)]);
        if (specialty.isEmpty())
            continue;
        const QString key = QLatin1Char('A') + QString::number(i).rightJustified(2, u'0') + QLatin1Char('-');
        w.put(key, specialty);
    }
    // Rows without a name are left out together with their rating, so names in rows 0 and 2 come
    // back in rows 0 and 1. The rating line is written even when empty, which keeps the two row
    // counters of the reader in step.
    for (int k = 0; k < 13; ++k) {
        const QString name = cleanValue(s.TxtS[size_t(k)]);
        if (name.isEmpty())
            continue;
        w.put(u"D1-", name);
        w.put(u"D2-", cleanValue(s.TxtS1[size_t(k)]));
    }
    for (const QString &item : s.cmbM)
        w.put(u"M-", oneLine(item));
    for (int k = 0; k < 16; ++k) {
        const QString name = cleanValue(s.Txtm[size_t(k)]);
        if (!name.isEmpty()) {
            w.put(u"B1-", name);
            w.put(u"B2-", cleanValue(s.TxtB[size_t(k)]));
        }
        // Merits are independent of the background in the same row and close up on their own: a
        // single merit in row 3 is read back into row 0.
        const QString merit = cleanValue(s.TxtMF[size_t(k)]);
        if (!merit.isEmpty())
            w.put(u"M1-", merit);
    }
    auto numbered = [](const char *prefix, int i) { return QLatin1String(prefix) + QString::number(i) + u'-'; };
    for (int i = 0; i < 8; ++i) {
        const QString slot = cleanValue(s.HtmlPost[size_t(i)]);
        if (!slot.isEmpty())
            w.put(numbered("HT", i), slot);
    }
    // A level box is written when its trimmed value is not empty: a box of blanks alone would be
    // written as a bare key that the next open drops, and the next save would differ.
    auto levels = [&](const char *prefix, const auto &boxes) {
        for (int i = 0; i < int(boxes.size()); ++i) {
            const QString level = cleanValue(boxes[size_t(i)]);
            if (!level.isEmpty())
                w.put(numbered(prefix, i), level);
        }
    };
    levels("TH", s.thaumLevels);
    levels("NC", s.necroLevels);
    // Written even when nothing is chosen, as -1, and after both item lists, which the reader
    // needs to check the index.
    w.put(u"W1-", plainNumber(s.FirearmIndex));
    w.put(u"W2-", plainNumber(s.MeleeIndex));
    w.put(u"BP1-", cleanValue(s.TxtV[5]));
    w.put(u"BP2-", cleanValue(s.TxtV[6]));
    w.put(u"IM-", cleanValue(s.picturePath));
    return w.bytes();
}

ChrReadResult readChrSheet(const QByteArray &bytes)
{
    const Reader in(bytes);
    const int n = in.count();
    ChrReadResult r;
    r.lineCount = n;
    ChrSheet &s = r.sheet;

    // The fixed block is read in groups without a test for the end inside a group; a group that
    // runs past the end fails the open at its first missing line.
    auto shortAt = [&] { return Failure { ChrReadError::EndsInsideBlock, n + 1 }; };

    // Only the first four lines are required at this point, so a 50-line file with generation 17
    // fails for its generation and not for its length.
    if (n < 4)
        return failed(shortAt(), n);
    for (int i = 0; i < 3; ++i) {
        const QString v = in.value(2 + i);
        // A filled box gets one leading blank, an empty one stays empty. The writer trims the
        // blank off again, so it does not pile up over repeated saves.
        s.TxtC[size_t(i)] = v.isEmpty() ? v : QLatin1Char(' ') + v;
    }
    if (!generationFitsSheet(s.TxtC[2]))
        return failed({ ChrReadError::GenerationAbove16, 4 }, n);
    const double generation = roundHalfEven(val(s.TxtC[2]));
    // Entry 0 stands for generation 3, so 13 gives entry 10; anything that rounds below 3 selects
    // no entry.
    r.generationEntry = generation >= 3 ? int(generation) - 3 : -1;

    if (n < 81)
        return failed(shortAt(), n);
    for (int i = 3; i < 6; ++i) {
        const QString v = in.value(2 + i);
        s.TxtC[size_t(i)] = v.isEmpty() ? v : QLatin1Char(' ') + v;
    }
    for (int i = 0; i < 6; ++i)
        s.TxtA[size_t(i)] = in.value(8 + i);
    for (int i = 0; i < 45; ++i)
        s.Txt[size_t(i)] = in.value(14 + i);
    for (int i = 0; i < 9; ++i) {
        s.TxtS[size_t(i)] = in.value(59 + i);
        s.TxtS1[size_t(i)] = in.value(68 + i);
    }
    for (int i = 0; i < 5; ++i)
        s.TxtV[size_t(i)] = in.value(77 + i);

    if (n > 81) {
        if (n < 93)
            return failed(shortAt(), n);
        r.hasBackgroundBlock = true;
        for (int i = 0; i < 6; ++i) {
            s.Txtm[size_t(i)] = in.value(82 + i);
            s.TxtMF[size_t(i)] = in.value(88 + i);
        }
    }
    if (n > 93) {
        if (n < kFixedLines)
            return failed(shortAt(), n);
        r.hasNotes = true;
        // The notes are taken from the untrimmed line, unlike the other values.
        const QStringView notes = in.raw(94);
        s.TxtHst = breaksFromBars(inner(notes));
    }
    if (n > kFixedLines) {
        // Rows that no keyed line reaches keep their value from the fixed block.
        r.hasKeyedLines = true;
        // The keyed lines fill the rows again from row 0, over what the fixed block gave.
        std::array<int, 6> rows {};
        r.keyedLines.reserve(size_t(n - kFixedLines));
        for (int k = kFixedLines + 1; k <= n; ++k) {
            const QString v = in.value(k);
            if (v.isEmpty())
                continue;
            Failure f {};
            if (!applyKeyed(v, k, r, rows, &f))
                return failed(f, n);
        }
    }
    r.ok = true;
    return r;
}

ChrReadResult readChrFile(const QString &path)
{
    const std::optional<QByteArray> bytes = readFileBytes(path);
    if (!bytes)
        return failed({ ChrReadError::Unreadable, 0 }, 0);
    return readChrSheet(*bytes);
}

bool writeChrFile(const QString &path, const ChrSheet &sheet)
{
    return writeFileSafely(path, writeChrSheet(sheet));
}

// The loop starts at the second character, so the first keeps its case: "anna de vries" gives
// "anna De Vries's Dice".
QString captionAfterOpen(const QString &name)
{
    QString t = trimBlanks(name);
    for (qsizetype i = 1; i < t.size(); ++i) {
        if (t[i - 1] == u' ')
            t[i] = t[i].toUpper();
    }
    return t + QLatin1String("'s Dice");
}

QString captionAfterSave(const QString &name)
{
    return trimBlanks(name) + QLatin1String("'s Dice");
}

} // namespace vantry
