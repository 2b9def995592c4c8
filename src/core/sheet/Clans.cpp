/*
 * Holds the fixed clan list and derives the virtue wording and the keyboard choice from clan
 * texts. One substring test, isSabbatClan, decides the family for both the captions and the full
 * virtue sets, so the two cannot disagree about it. The type-ahead keeps no state: the caller
 * passes in the text typed so far and stores the one returned for the next key.
 */
#include "core/sheet/Clans.h"

#include "core/text/TextRules.h"

namespace vantry {

const QStringList &clanEntries()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The position of an entry is the index that clanTypeAhead returns.
    static const QStringList entries {
        QStringLiteral(" "),
        QStringLiteral(" Assamite"),
        QStringLiteral(" Brujah"),
        QStringLiteral(" Daughters of Cacophony"),
        QStringLiteral(" Followers of Set"),
        QStringLiteral(" Gangrel"),
        QStringLiteral(" Giovanni"),
        QStringLiteral(" Kaisyd"),
        QStringLiteral(" Lasombra"),
        QStringLiteral(" Malkavian"),
        QStringLiteral(" Nosferatu"),
        QStringLiteral(" Pander"),
        QStringLiteral(" Ravnos"),
        QStringLiteral(" Salubri"),
        QStringLiteral(" Samedi"),
        QStringLiteral(" Serpents of the Light"),
        QStringLiteral(" Toreador"),
        QStringLiteral(" Tremere"),
        QStringLiteral(" Tzimisce"),
        QStringLiteral(" Ventrue"),
        QStringLiteral("Assamite Antitribu"),
        QStringLiteral("Brujah Antitribu"),
        QStringLiteral("Gangrel Antitribu"),
        QStringLiteral("Malkavian Antitribu"),
        QStringLiteral("Ravnos Antitribu"),
        QStringLiteral("Salubri Antitribu"),
        QStringLiteral("Toreador Antitribu"),
        QStringLiteral("Ventrue Antitribu"),
    };
    return entries;
}

bool isSabbatClan(QStringView clan)
{
    static const char16_t *const marks[] = { u"AT", u"Antitribu", u"Lasombra", u"Pander", u"Tzimisce" };
    for (const char16_t *mark : marks) {
        // The marks are looked for anywhere in the text, so the leading blank of " Tzimisce" does
        // no harm and "Brujah Antitribu" is caught by its second word.
        if (containsText(clan, QStringView(mark)))
            return true;
    }
    return false;
}

VirtueCaptions clanVirtueCaptions(QStringView clan)
{
    if (isSabbatClan(clan))
        return { QStringLiteral("Conviction"), QStringLiteral("Instincts") };
    return { QStringLiteral("Conscience"), QStringLiteral("Self Control") };
}

const VirtueSet &sheetVirtueSet(QStringView clan)
{
    static const VirtueSet sabbat {
        QStringLiteral("Conviction"),
        { QStringLiteral("1 - Steady"), QStringLiteral("2 - Determined"), QStringLiteral("3 - Driven"),
            QStringLiteral("4 - Brutal"), QStringLiteral("5 - Completely Self Assured") },
        QStringLiteral("Instinct"),
        { QStringLiteral("1 - Intuitive"), QStringLiteral("2 - Feral"), QStringLiteral("3 - Bestial"),
            QStringLiteral("4 - Visceral"), QStringLiteral("5 - Primal") },
    };
    static const VirtueSet camarilla {
        QStringLiteral("Conscience"),
        { QStringLiteral("1 - Uncaring"), QStringLiteral("2 - Normal"), QStringLiteral("3 - Ethical"),
            QStringLiteral("4 - Righteous"), QStringLiteral("5 - Remorseful") },
        QStringLiteral("Self Control"),
        { QStringLiteral("1 - Unstable"), QStringLiteral("2 - Normal"), QStringLiteral("3 - Temperate"),
            QStringLiteral("4 - Hardened"), QStringLiteral("5 - Total Self-Mastery") },
    };
    return isSabbatClan(clan) ? sabbat : camarilla;
}

// Updates the typed text first, then searches the whole list again from the top. Typing "b" finds
// " Brujah" at entry 2 and selects two characters, the blank and the B. Typing "brujah" and a
// blank moves on to "Brujah Antitribu", because the trimmed "Brujah" no longer begins with the
// typed text.
ClanKeyResult clanTypeAhead(QStringView typeAhead, int character, const QStringList &entries)
{
    ClanKeyResult result;
    result.typeAhead = typeAhead.toString();
    if (character == 13) {
        // Enter leaves the typed text unchanged and the entry at -1, so the caller has to test
        // focusGeneration before using entry.
        result.focusGeneration = true;
        return result;
    }
    // Capital A and the blank are taken too, so that every clan, the two-word Antitribu names
    // included, can be reached from the keyboard.
    if (character == 32 || (character >= 65 && character <= 122))
        result.typeAhead.append(QChar(char16_t(character)));
    else if (character == 8 && !result.typeAhead.isEmpty())
        result.typeAhead.chop(1);

    if (entries.isEmpty())
        return result;
    const QString wanted = result.typeAhead.toUpper();
    // Entry 0 stands when nothing matches. The unmatched text is still returned, so longer input
    // keeps failing until Backspace shortens it; an empty text matches entry 0 at once.
    result.entry = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (trimBlanks(entries[i]).toUpper().startsWith(wanted)) {
            result.entry = int(i);
            break;
        }
    }
    const QString &chosen = entries[result.entry];
    // The search ignored the leading blanks, but the selection counts from the start of the
    // untrimmed text, so they are added back.
    const qsizetype leadingBlanks = chosen.size() - trimLeftBlanks(chosen).size();
    // The limit matters when nothing matched: two typed letters on the blank entry would give 3,
    // but its text has one character.
    result.selectionLength = int(qMin<qsizetype>(leadingBlanks + result.typeAhead.size(), chosen.size()));
    return result;
}

} // namespace vantry
