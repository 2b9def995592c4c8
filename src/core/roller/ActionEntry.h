// Reading an action entry of the action list: the name the list shows, the trait keys of the roll and
// the difficulty. An entry is the name (no hyphen in it), then each key preceded by " -", then a blank
// and the difficulty in parentheses: "Punch -Dexterity -Brawl (6)". Entries are read defensively: a
// malformed one gives empty parts, never a crash.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace vantry {

struct ActionEntry
{
    // Text before the first " -", blanks trimmed; empty when the entry has no " -" (such an entry shows
    // as an empty item of the action list).
    QString displayName;
    // The word after each " -", in order; a " -" followed by a blank gives no key.
    QStringList traitKeys;
    // Text inside the last pair of parentheses, blanks trimmed: a number ("6", "0") or "WP". Empty when
    // the entry holds no "(" with a ")" after it.
    QString difficulty;
    bool hasDifficulty = false;
};

ActionEntry readActionEntry(QStringView entry);

// Just the display name, for the list fill and the lookups by name.
QString actionDisplayName(QStringView entry);
// The same as a view into the entry, for lookups that must not allocate; valid as long as the entry.
QStringView actionDisplayNameView(QStringView entry);

} // namespace vantry
