// The five level combos of the sheet (three virtues, humanity, willpower): their start-up lists,
// how a chosen entry becomes a rating, the keys typed into them, and how ratings read from a sheet
// choose entries again.
#pragma once

#include "core/sheet/SheetFields.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

namespace vantry {

// The list a level combo gets at start-up; an empty list for an index outside 0..4.
const QStringList &levelEntries(int combo);

// The TxtV box a level combo writes: 0, 1, 2 for the virtues, 4 for humanity, 3 for willpower;
// -1 for an index outside 0..4.
int levelRatingBox(int combo);

// The rating an entry index stands for: index + 1, for humanity the index itself. With no entry
// chosen (-1) that is 0 for a virtue or the willpower and -1 for humanity.
int levelRating(int combo, int entryIndex);
// The same as the plain digits written into the rating box.
QString levelRatingText(int combo, int entryIndex);

// Label5: the willpower entry of a rating (entry rating - 1, rounded); empty when there is none.
QString willpowerEntryText(const QStringList &willpowerEntries, double rating);

// Where Enter in a level combo moves the focus.
enum class LevelFocus {
    Stay,
    VirtueTwo, // Combo1(1)
    Courage, // Combo1(2)
    Humanity, // Combo1(3)
    PathName, // TxtC(6)
    Nature, // TxtC(3)
};

struct LevelKeyResult
{
    LevelFocus focus = LevelFocus::Stay;
    bool swallowed = false;
    bool choose = false; // choose `entry` (which fires the write-back); -1 clears the choice
    int entry = -1;
};

// A character typed into a level combo: Enter moves on and is kept; every other key is swallowed.
// The virtues take "1".."5", humanity "0".."9"; any other key clears their choice. The willpower
// combo ignores typed characters.
LevelKeyResult levelKeyPress(int combo, int character);

// SetVal: the entries the ratings read from a sheet choose, and Label5.
struct LevelSelections
{
    std::array<int, kLevelComboCount> entries { -1, -1, -1, 0, -1 }; // per Combo1 index; -1 = none
    QString willpowerLabel; // Label5
};
// `ratings` are the texts of TxtV 0..4 (by box index); `willpowerLeft` is WPLeft.
LevelSelections levelSelections(const std::array<QString, 5> &ratings, int willpowerLeft,
    const QStringList &willpowerEntries = levelEntries(WillpowerLevel));

} // namespace vantry
