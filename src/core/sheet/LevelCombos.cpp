/*
 * Converts both ways between the entries of the level combos and the ratings in the sheet's boxes.
 * A chosen entry becomes a text through levelRatingText, for the box levelRatingBox names;
 * levelSelections takes the box texts back to entries. Both ways must keep one offset: a virtue or
 * willpower entry is its rating less one, a humanity entry is the rating itself. Combo and box
 * numbers agree for the virtues but are crossed for humanity and willpower.
 */
#include "core/sheet/LevelCombos.h"

#include "core/text/Numbers.h"

namespace vantry {

namespace {

// An entry number from a rating as the lists take it: rounded to the nearest, halves to even.
int entryNumber(double v)
{
    return toInt16(v);
}

} // namespace

const QStringList &levelEntries(int combo)
{
    static const std::array<QStringList, kLevelComboCount> lists { {
        { QStringLiteral("1 - Uncaring"), QStringLiteral("2 - Normal"), QStringLiteral("3 - Ethical"),
            QStringLiteral("4 - Righteous"), QStringLiteral("5 - Remorseful") },
        { QStringLiteral("1 - Unstable"), QStringLiteral("2 - Normal"), QStringLiteral("3 - Temperate"),
            QStringLiteral("4 - Hardened"), QStringLiteral("5 - Self Mastery") },
        { QStringLiteral("1 - Timid"), QStringLiteral("2 - Normal"), QStringLiteral("3 - Bold"),
            QStringLiteral("4 - Resolute"), QStringLiteral("5 - Heroic") },
        { QStringLiteral("0- Monstrous"), QStringLiteral("1- Horrific"), QStringLiteral("2- Bestial"),
            QStringLiteral("3- Cold"), QStringLiteral("4- Unfeeling"), QStringLiteral("5- Distant"),
            QStringLiteral("6- Removed"), QStringLiteral("7- Normal"), QStringLiteral("8- Caring"),
            QStringLiteral("9- Compassionate"), QStringLiteral("10- Saintly") },
        { QStringLiteral("1 - Spineless"), QStringLiteral("2 - Weak"), QStringLiteral("3 - Unassertive"),
            QStringLiteral("4 - Diffident"), QStringLiteral("5 - Certain"), QStringLiteral("6 - Confident"),
            QStringLiteral("7 - Determined"), QStringLiteral("8 - Controlled"), QStringLiteral("9 - Iron-willed"),
            QStringLiteral("10 - Unshakable") },
    } };
    // Static, because the function returns a reference that must outlive the call.
    static const QStringList none;
    return combo >= 0 && combo < kLevelComboCount ? lists[std::size_t(combo)] : none;
}

int levelRatingBox(int combo)
{
    switch (combo) {
    case VirtueOneLevel:
    case VirtueTwoLevel:
    case CourageLevel:
        return combo;
    case HumanityLevel:
        return HumanityBox;
    case WillpowerLevel:
        return WillpowerBox;
    default:
        return -1;
    }
}

int levelRating(int combo, int entryIndex)
{
    return combo == HumanityLevel ? entryIndex : entryIndex + 1;
}

QString levelRatingText(int combo, int entryIndex)
{
    return plainNumber(levelRating(combo, entryIndex));
}

QString willpowerEntryText(const QStringList &willpowerEntries, double rating)
{
    // Rating 0 gives -1 and, in a list of ten, 11 gives 10, so both yield an empty text.
    const int entry = entryNumber(rating - 1.0);
    return entry >= 0 && entry < willpowerEntries.size() ? willpowerEntries[entry] : QString();
}

LevelKeyResult levelKeyPress(int combo, int character)
{
    LevelKeyResult result;
    if (character == 13) {
        static constexpr LevelFocus next[kLevelComboCount] = { LevelFocus::VirtueTwo, LevelFocus::Courage,
            LevelFocus::Humanity, LevelFocus::PathName, LevelFocus::Nature };
        // An unknown combo leaves the focus at Stay.
        if (combo >= 0 && combo < kLevelComboCount)
            result.focus = next[combo];
        return result;
    }
    result.swallowed = true;
    if (combo == WillpowerLevel)
        return result;
    result.choose = true;
    if (combo == HumanityLevel) {
        // This list starts at 0, so the digit is the index: "7" gives 7. Entry 10 has no key of
        // its own.
        if (character >= '0' && character <= '9')
            result.entry = character - '0';
    } else if (character >= '1' && character <= '5') {
        // These lists start at 1, so "3" gives index 2.
        result.entry = character - '1';
    }
    return result;
}

LevelSelections levelSelections(
    const std::array<QString, 5> &ratings, int willpowerLeft, const QStringList &willpowerEntries)
{
    LevelSelections s;
    for (int i = VirtueOneBox; i <= CourageBox; ++i) {
        const double v = val(ratings[std::size_t(i)]);
        // The range is tested before rounding: 5.4 chooses nothing, although it would round to 5,
        // while 2.5 becomes 1.5 and then entry 2.
        s.entries[std::size_t(i)] = v >= 1.0 && v <= 5.0 ? entryNumber(v - 1.0) : -1;
    }
    const double willpower = val(ratings[WillpowerBox]);
    if (willpower >= 0.0 && willpower <= 10.0) {
        // Willpower 0 passes the range test but gives -1, no entry; 10 gives 9.
        s.entries[WillpowerLevel] = qMax(-1, entryNumber(willpower - 1.0));
        // The label follows the points left, not the rating: with 3 left it is entry 2's text.
        s.willpowerLabel = willpowerEntryText(willpowerEntries, double(willpowerLeft));
    } else {
        s.entries[WillpowerLevel] = -1;
    }
    const double humanity = val(ratings[HumanityBox]);
    // Out of range falls back to entry 0, not to -1.
    s.entries[HumanityLevel] = humanity >= 1.0 && humanity <= 10.0 ? entryNumber(humanity) : 0;
    return s;
}

} // namespace vantry
