// A .chr sheet: whatever opens survives save, open, save, and the second save equals the first,
// except for what the format itself does: the rows of disciplines, backgrounds and merits move up
// over the rows left empty, each list on its own, so a background line may come before a merit line
// it followed. The second save then holds the same lines, and a third equals the second.
// And every letter survives: the text of an accepted file, written and read again, gives back the
// same characters, and so does every value of the sheet, letters the code page lacks included
// (compared without the blanks, line breaks and "|" marks the format trims or turns into breaks).
#include "FuzzSupport.h"

#include "core/files/ChrSheet.h"
#include "core/text/TextRules.h"

#include <QStringList>

using namespace vantry;
using namespace vantry::fuzz;

namespace {

QString letters(const QString &v)
{
    QString out;
    for (QChar c : v) {
        if (c != u' ' && c != u'\r' && c != u'\n' && c != u'|')
            out += c;
    }
    return out;
}

// Every text of a sheet as the writer keeps it: the fixed rows all, the rows it packs without the
// empty ones, in order.
QStringList texts(const ChrSheet &s)
{
    QStringList out;
    auto all = [&](const auto &values) {
        for (const QString &v : values)
            out += letters(v);
    };
    auto filled = [&](const auto &names, const auto &values) {
        for (size_t i = 0; i < names.size(); ++i) {
            if (!letters(names[i]).isEmpty())
                out << letters(names[i]) << (values ? letters((*values)[i]) : QString());
        }
    };
    all(s.TxtC);
    all(s.TxtA);
    all(s.Txt);
    for (int i = 0; i < 5; ++i)
        out += letters(s.TxtV[size_t(i)]);
    out << letters(s.TxtHst) << letters(s.picturePath);
    for (int i = 0; i < 45; ++i)
        out += letters(s.Specialties[size_t(i)]);
    filled(s.TxtS, &s.TxtS1);
    filled(s.Txtm, &s.TxtB);
    filled(s.TxtMF, static_cast<const std::array<QString, 16> *>(nullptr));
    all(s.HtmlPost);
    all(s.thaumLevels);
    all(s.necroLevels);
    all(s.cmbW);
    all(s.cmbM);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ChrReadResult read = readChrSheet(bytesOf(data, size));
    if (!read.ok)
        return 0;
    const QString text = fromFileText(bytesOf(data, size));
    require(fromFileText(toFileText(text)) == text, "the text of a sheet survives writing and reading");
    const QByteArray first = writeChrSheet(read.sheet);
    const ChrReadResult again = readChrSheet(first);
    require(again.ok, "a saved sheet opens again");
    require(again.hasKeyedLines, "a saved sheet has its keyed lines");
    require(texts(again.sheet) == texts(read.sheet), "a saved sheet gives back its letters");
    const QByteArray second = writeChrSheet(again.sheet);
    if (second == first)
        return 0;
    require(sortedLines(second) == sortedLines(first), "the second save holds the lines of the first");
    require(writeChrSheet(readChrSheet(second).sheet) == second, "the third save equals the second");
    return 0;
}
