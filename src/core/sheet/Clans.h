// The clan list of the sheet and what follows from the clan: which of the two clan families it
// belongs to, the captions and lists of the first two virtues, and the type-ahead of the clan list.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace vantry {

// The 28 entries of the clan list, in list order; entry 0 is the blank " " (no clan).
const QStringList &clanEntries();

// True when the clan text belongs to the Sabbat family: it contains, case-sensitively, "AT",
// "Antitribu", "Lasombra", "Pander" or "Tzimisce".
bool isSabbatClan(QStringView clan);

// Caption of the third virtue; it never changes with the clan.
inline constexpr QLatin1StringView kCourageCaption { "Courage" };

struct VirtueCaptions
{
    QString first; // Label1(13)
    QString second; // Label1(14)
};

// The captions that the clan list's own events write: "Conviction" / "Instincts" for the Sabbat
// family, otherwise "Conscience" / "Self Control".
VirtueCaptions clanVirtueCaptions(QStringView clan);

// The set that opening a sheet writes: captions and the lists of the first two virtue combos.
// Note "Instinct" here where the clan events write "Instincts".
struct VirtueSet
{
    QString firstCaption;
    QStringList firstEntries;
    QString secondCaption;
    QStringList secondEntries;
};
const VirtueSet &sheetVirtueSet(QStringView clan);

// One key typed into the clan list.
struct ClanKeyResult
{
    QString typeAhead; // the new TypeAhead
    bool focusGeneration = false; // Enter: move the focus to the generation list and choose nothing
    int entry = -1; // the entry to choose (when not focusGeneration); -1 only for an empty list
    int selectionLength = 0; // characters of the chosen entry's text to select from its start
    bool swallowed = true; // the list never sees the key
};

// The type-ahead of the clan list: letters (either case), the blank and a few signs extend
// TypeAhead, Backspace shortens it, and the first entry whose trimmed text begins with TypeAhead
// (case-insensitively) is chosen, entry 0 when none does. The selection covers the entry's
// leading blanks and the typed part.
ClanKeyResult clanTypeAhead(QStringView typeAhead, int character, const QStringList &entries = clanEntries());

} // namespace vantry
